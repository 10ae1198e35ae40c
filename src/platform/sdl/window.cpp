/*
 * Turns SDL's events into touches, keys and window state, and shows a draw list only when the
 * window does not show it yet. PollEvents hands each event to Handle, and positions become
 * fractions of the window before the letterbox maps them to the screen. Events that may have
 * spoiled or resized the picture make shown_ forget it, so that the next Show draws again.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

#include "platform/media/image_file.h"

namespace zimblora {
namespace {

using Phase = Touch::Phase;

// Width over height. A window of 1920 by 1080 has about 1.78, is held to 0.75 and so gets bars at
// its sides.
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
    // These bounds stand in when SDL cannot tell the display's.
    SDL_Rect room{0, 0, 768, 1024};
    if (options.isFullscreen) {
        SDL_GetDisplayBounds(0, &room);
        return {room.w, room.h};
    }
    if (options.size) return *options.size;
    SDL_GetDisplayUsableBounds(0, &room);
    // Whole units keep the shape exactly 3:4. A usable area of 1920 by 1040 gives min(640, 992 / 4
    // = 248), so a window of 744 by 992.
    return glm::ivec2(3, 4) * std::min(room.w / 3, (room.h - kTitleBarRoom) / 4);
}

}  // namespace

Window::Window(const Options& options) : SdlGraphics(VideoDrivers()) {
    // SDL can make mouse events out of touches and touches out of mouse events. With either on,
    // one press could be reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The back button then arrives as SDLK_AC_BACK, which Handle reports as escape.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL reads this hint while it creates the renderer, so it must be set before Open.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    Open("Zimblora", WindowSize(options),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
             (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_StopTextInput();
    if (const auto icon = DecodeImage(options.icon)) {
        // The surface only borrows the icon's pixels, so it must not outlive the icon.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon->pixels.data()), icon->width,
                                               icon->height, 32, 4 * icon->width, SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
        SDL_FreeSurface(surface);
    }

    const Vec2 pixels = PixelSize();
    // The aspect is settled once, here. A later resize changes the scale and the bars, but not the
    // part of the world in view.
    const float aspect = std::clamp(pixels.x / pixels.y, kNarrowestAspect, kWidestAspect);
    screen_ = {LetterboxOf({{}, {aspect, 1}}).Viewport().size};
}

void Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
}

// Given null, SDL leaves the event in the queue, where PollEvents will find it.
void Window::WaitForEvent() { SDL_WaitEvent(nullptr); }

bool Window::Show(DrawList list) {
    if (!shown_.Update(list, LetterboxOf(View()).Viewport())) return false;
    Draw(list, View());
    SDL_RenderPresent(renderer_.get());
    return true;
}

void Window::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event, input); break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: shown_.Forget(); break;
        case SDL_FINGERDOWN: ReportFinger(event, Phase::began, input); break;
        case SDL_FINGERMOTION: ReportFinger(event, Phase::held, input); break;
        case SDL_FINGERUP: ReportFinger(event, Phase::ended, input); break;
        case SDL_MOUSEMOTION:
            // Moving the mouse counts as a touch only while the left button is down.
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
        // The release of a finger may never reach a window that is hidden or out of focus, so
        // touches under way are cancelled.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: isMinimised_ = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.Cancel(input); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: shown_.Forget(); [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_GAINED: isMinimised_ = false; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: shown_.Forget(); break;
    }
}

// SDL numbers the indirect devices above the direct one and an invalid one below it, so fingers of
// a device that SDL does not know still pass.
void Window::ReportFinger(const SDL_Event& event, Phase phase, Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // A touch pad's fingers are not on the screen: it moves the mouse.
    if (SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    fingers_.Report({touch.touchId, touch.fingerId}, ToScreen({touch.x, touch.y}), phase, input);
}

// SDL gives the mouse in window units, which differ from pixels on a dense display, so the
// window's size is the divisor and not PixelSize. In a window of 800 by 600, (400, 300) becomes
// (0.5, 0.5). A size of zero counts as one, to avoid dividing by it.
void Window::ReportMouse(Vec2 point, Phase phase, Input& input) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    input.Report({kMouseFinger, ToScreen(point / Vec2(glm::max(size, 1))), phase});
}

}  // namespace zimblora
