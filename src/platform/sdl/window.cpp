#include "platform/sdl/window.h"

#include <SDL.h>

namespace zimblora {
namespace {

using Phase = Touch::Phase;

constexpr float kNarrowestAspect = 0.45f;
constexpr float kWidestAspect = 0.75f;
constexpr int kTitleBarRoom = 48;
constexpr int kMouseFinger = 0;

// Left to itself, SDL on Linux would fall back on a window that nobody can see.
const char* VideoDrivers() {
    if (SDL_GetPlatform() != std::string_view("Linux")) return "";
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11,kmsdrm";
}

glm::ivec2 WindowSize(const Window::Options& options) {
    SDL_Rect room{0, 0, 768, 1024};
    if (options.isFullscreen) {
        SDL_GetDisplayBounds(0, &room);
        return {room.w, room.h};
    }
    if (options.size) return *options.size;
    SDL_GetDisplayUsableBounds(0, &room);
    return glm::ivec2(3, 4) * std::min(room.w / 3, (room.h - kTitleBarRoom) / 4);
}

bool IsSame(const Quad& a, const Quad& b) {
    return a.texture == b.texture && a.corners == b.corners && a.uv.min == b.uv.min &&
           a.uv.size == b.uv.size && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

Window::Window(const Options& options) : SdlGraphics(VideoDrivers()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    Open("Zimblora", WindowSize(options),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_StopTextInput();

    const Vec2 pixels = PixelSize();
    const float aspect = std::clamp(pixels.x / pixels.y, kNarrowestAspect, kWidestAspect);
    screen_ = {Viewport({{}, {aspect, 1}}).size};
}

void Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

bool Window::Show(DrawList list) {
    const Rect viewport = Viewport(View());
    if (shown_ && shown_->textureChanges == TextureChanges() && shown_->viewport.min == viewport.min &&
        shown_->viewport.size == viewport.size && std::ranges::equal(list, shown_->list, IsSame)) {
        return false;
    }
    Draw(list, View());
    SDL_RenderPresent(renderer_.get());
    shown_ = {std::move(list), viewport, TextureChanges()};
    return true;
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event, input); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: shown_.reset(); break;
        case SDL_FINGERDOWN: ReportFinger(event, Phase::began, input); break;
        case SDL_FINGERMOTION: ReportFinger(event, Phase::held, input); break;
        case SDL_FINGERUP: ReportFinger(event, Phase::ended, input); break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                ReportMouse({event.motion.x, event.motion.y}, Phase::held, input);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Phase phase = event.button.state == SDL_PRESSED ? Phase::began : Phase::ended;
                ReportMouse({event.button.x, event.button.y}, phase, input);
            }
            break;
        case SDL_KEYDOWN: {
            if (event.key.repeat) break;
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.Report(Key::escape);
            if (key == SDLK_MENU || key == SDLK_APPLICATION) input.Report(Key::menu);
            break;
        }
    }
}

void Window::HandleWindowChange(int change, Input& input) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised_ = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: CancelTouches(input); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: shown_.reset(); [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_GAINED: isMinimised_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.reset(); break;
    }
}

void Window::ReportFinger(const SDL_Event& event, Phase phase, Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers are not on the screen: it moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const std::pair key(touch.touchId, touch.fingerId);
    if (phase == Phase::began && !fingers_.contains(key)) fingers_[key] = ++latestFinger_;
    const auto finger = fingers_.find(key);
    if (finger == fingers_.end()) return;
    input.Report({finger->second, ToScreen({touch.x, touch.y}), phase});
    if (phase == Phase::ended) fingers_.erase(finger);
}

void Window::ReportMouse(Vec2 point, Phase phase, Input& input) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    input.Report({kMouseFinger, ToScreen(point / Vec2(glm::max(size, 1))), phase});
}

void Window::CancelTouches(Input& input) {
    fingers_.clear();
    input.CancelTouches();
}

Vec2 Window::ToScreen(Vec2 fractionOfWindow) const {
    const Rect viewport = Viewport(View());
    const Vec2 fraction = (fractionOfWindow * Vec2(PixelSize()) - viewport.min) / viewport.size;
    return Vec2(fraction.x, 1 - fraction.y) * screen_.size;
}

}  // namespace zimblora
