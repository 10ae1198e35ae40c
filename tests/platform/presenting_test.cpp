/*
 * Checks that Window::Show returns true when the picture has to be presented and false when it
 * would only repeat the last one. The first test hands it a draw list directly and alters one
 * thing at a time. The second runs the real menu in an engine: Presented reports a touch, steps
 * the game, shows its draw list and counts the frames that the window presented.
 */
#include <SDL.h>

#include "menu/menu_game.h"
#include "platform/sdl/window.h"

namespace zimblora {
namespace {

using enum MenuGame::BUTTON_TYPE;

constexpr float kFrame = 1.f / 60;

std::optional<Window> OpenWindow() {
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    // Built inside the optional, so the Window does not have to be moved.
    return std::optional<Window>(std::in_place, Window::Options{.size = glm::ivec2(300, 400)});
}

void PushWindowEvent(Uint8 change) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
    SDL_PushEvent(&event);
}

TEST(Window, PresentsAFrameOnlyWhenItWouldShowSomethingElse) {
    auto window = OpenWindow();
    Input input;
    const auto texture = window->MakeTexture(64, 64);
    const std::vector<std::uint8_t> pixels(4 * 64 * 64, 200);
    // Four bytes a pixel, so 64 * 64 of them take 16384 bytes. The later write of 4 bytes changes
    // a single pixel.
    window->Write(*texture, 0, 0, 64, pixels);
    const Quad still = Quad::Of(texture.get(), {}, Rect::Around({}, {100, 100}), {{0, 0}, {1, 1}}, kWhite);
    DrawList list{{.corners = still.corners, .top = kBlack, .bottom = kBlack}, still};
    ASSERT_TRUE(window->Show(list));

    // The changes pile up, so their order matters. When the texture is written, list[1] has
    // already lost it, and it is the quad added just before that still draws it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a quad moved", [&] { list[1].corners[2].x += 0.25f; }},
        {"a colour faded", [&] { list[1].bottom.a = 0.5f; }},
        {"another part of the texture", [&] { list[1].uv.min.x = 0.5f; }},
        {"another texture", [&] { list[1].texture = nullptr; }},
        {"a quad more", [&] { list.push_back(still); }},
        {"a texture written", [&] { window->Write(*texture, 8, 8, 1, std::span(pixels).first(4)); }},
        {"an expose", [&] { PushWindowEvent(SDL_WINDOWEVENT_EXPOSED); }},
        {"a new size", [&] { PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED); }},
        {"a restore", [&] { PushWindowEvent(SDL_WINDOWEVENT_RESTORED); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // Pushed window events take effect here, so this must come between the change and Show.
        window->PollEvents(input);
        EXPECT_TRUE(window->Show(list)) << name;
        // The same list again must be skipped: a change asks for one frame, not for drawing from
        // then on.
        window->PollEvents(input);
        EXPECT_FALSE(window->Show(list)) << "after " << name;
    }
}

// The real window with the game's menu, on the headless clock and services.
class PresentedMenu : public testing::Test {
protected:
    PresentedMenu() : window(OpenWindow()), backend(window->GetScreen().size, ResourceFolder()) {
        std::vector<SceneEntry> scenes{{kMainMenuScene, BuildMainMenuScene},
                                       {kLoadingScene, BuildLoadingScene}};
        // Levels get empty builders, since these tests stay in the menu.
        for (const auto& level : LevelTable()) scenes.push_back({level.SceneName(), [] {}});
        game.emplace(backend.GetServices(&*window), std::move(scenes), 1);
        PopUp_RateApp::SetIsRateNotShow(true);
    }
    ~PresentedMenu() override { game.reset(); }

    // The frames of those given that the window presented.
    int Presented(int frames, const std::function<void(int frame)>& touch = {}) {
        int presented = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (touch) touch(frame);
            // The touch is reported before the step, so this same frame answers it.
            game->Step(kFrame);
            presented += window->Show(game->Draw());
        }
        return presented;
    }
    void Touch(Vec2 point, Touch::Phase phase) {
        game->input.Report({0, game->camera.WorldToScreen(point), phase});
    }

    // The backend is built from the window's screen size and the game from both, so the three must
    // stay in this order.
    std::optional<Window> window;
    Headless backend;
    std::optional<Engine> game;
};

TEST_F(PresentedMenu, StillPresentsNothingWhileADraggedListPresentsEveryFrame) {
    Presented(180);  // the fade-in
    EXPECT_EQ(Presented(60), 0) << "a still second";

    Vec2 finger{0, -300};
    // The step is 15 * frame, so the finger goes down at y = -300 and is at -285 in the second
    // frame. The thirty moves below take it on to 165.
    Presented(2, [&](int frame) {
        Touch(finger += Vec2(0, 15 * frame), frame == 0 ? Touch::Phase::began : Touch::Phase::held);
    });  // it counts as a drag once the finger has gone some way
    constexpr int kMoves = 30;
    EXPECT_EQ(Presented(kMoves, [&](int) { Touch(finger += Vec2(0, 15), Touch::Phase::held); }), kMoves)
        << "every frame of the drag";
    // Only reported here; the first step of the next call takes it in and the glide begins.
    Touch(finger, Touch::Phase::ended);
    Presented(300);  // the glide
    EXPECT_EQ(Presented(60), 0) << "still again";

    SceneObject& music = MenuGame::Find<MainMenu_ButtonsController>()->GetButtonByType(MUSIC)->object();
    Sprite& picture = *music.GetInTree<Sprite>();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a move", [&] { music.SetX(music.X() + 1); }},
        {"a fade", [&] { picture.color.a = 0.5f; }},
        {"a new picture", [&] { picture.SetImage("music_off"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // A single frame is run, so the change must reach the draw list in the very step that
        // follows it.
        EXPECT_EQ(Presented(1), 1) << name << " shows on the next frame";
        EXPECT_EQ(Presented(30), 0) << "still after " << name;
    }
}

}  // namespace
}  // namespace zimblora
