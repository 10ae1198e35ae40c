/*
 * Pushes raw SDL events into the queue of an offscreen window and checks the touches and keys that
 * come out of it. Frame polls the window into the Input, begins a frame there and writes the
 * touches as text, so one expected string states id, phase and rounded position together. Events
 * pushed before a call to Frame show up in that call or, for quick clicks, are spread over later
 * ones.
 */
#include <SDL.h>

#include "platform/sdl/window.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

// A landscape window, so that the 300x400 view lies between bars 250 wide.
class WindowInput : public testing::Test {
protected:
    WindowInput() {
        setenv("SDL_VIDEODRIVER", "offscreen", true);
        window.emplace(Window::Options{.size = glm::ivec2(800, 400)});
        window->Show({});
        Frame();
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        // SDL gives finger positions as fractions of the window, so pixels are divided by its
        // size, 800 by 400.
        Push({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x / 800, .y = y / 400}});
    }
    static void Button(Uint8 button, Uint8 state, int x, int y) {
        const Uint32 type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        Push({.button = {.type = type, .button = button, .state = state, .x = x, .y = y}});
    }
    static void Change(Uint8 change) { Push({.window = {.type = SDL_WINDOWEVENT, .event = change}}); }

    // The touches of the next frame.
    std::string Frame() {
        window->PollEvents(input);
        input.BeginFrame(window->GetScreen().size);
        constexpr const char* kPhases[] = {"began", "held", "ended", "canceled"};
        std::ostringstream text;
        for (const auto& [id, position, phase] : input.Touches()) {
            text << id << ' ' << kPhases[static_cast<int>(phase)] << ' ' << std::lround(position.x) << ','
                 << std::lround(position.y) << ';';
        }
        return text.str();
    }

    std::optional<Window> window;
    Input input;
};

TEST_F(WindowInput, ClicksQuickerThanAFrameShowEveryPhaseAndStayOnTheScreen) {
    Button(SDL_BUTTON_RIGHT, SDL_PRESSED, 400, 200);
    for (const int x : {260, 790}) {
        Button(SDL_BUTTON_LEFT, SDL_PRESSED, x, 100);
        Button(SDL_BUTTON_LEFT, SDL_RELEASED, x, 100);
    }
    // The bar takes 250 off x, and y counts from the bottom, so 260,100 shows as 10,300. 790 would
    // become 540 and is held to the view's edge, 300. The second click waits until the first has
    // shown its end.
    for (const char* expected :
         {"0 began 10,300;", "0 ended 10,300;", "0 began 300,300;", "0 ended 300,300;", ""}) {
        EXPECT_EQ(Frame(), expected);
    }
}

TEST_F(WindowInput, FingersAreToldApartAndLosingTheFocusCancelsThem) {
    // An id that needs more than 32 bits. Touches carry small numbers instead, here 1 and 2, while
    // the mouse is 0.
    constexpr SDL_FingerID kHuge = SDL_FingerID{1} << 40;
    Finger(SDL_FINGERDOWN, 0, 260, 100);
    Finger(SDL_FINGERDOWN, kHuge, 500, 300);
    EXPECT_EQ(Frame(), "1 began 10,300;2 began 250,100;");
    Finger(SDL_FINGERMOTION, kHuge, 450, 300);
    Finger(SDL_FINGERMOTION, kHuge, 400, 300);
    Finger(SDL_FINGERUP, 0, 260, 100);
    EXPECT_EQ(Frame(), "1 ended 10,300;2 held 150,100;");
    Change(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(Frame(), "2 canceled 150,100;");
    Finger(SDL_FINGERUP, kHuge, 400, 300);
    EXPECT_EQ(Frame(), "");
}

TEST_F(WindowInput, AHeldKeyIsDownForOneFrame) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        for (const Uint8 repeat : {0, 1}) {
            // No release comes between the two events, so the second, marked as a repeat, must not
            // count as a new press.
            Push({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = key}}});
            Frame();
            EXPECT_EQ(input.IsKeyDown(Key::escape), !repeat);
        }
    }
}

}  // namespace
}  // namespace zimblora
