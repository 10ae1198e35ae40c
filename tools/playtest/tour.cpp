/*
 * Plays the game through by touch, from the menu over the levels and back, and turns what happens
 * into results. Each stage waits for the scene that the one before should have led to, so the
 * first that does not come ends the journey with a sentence saying where. PlayTour() wraps that
 * journey and sums it up in a result of its own.
 */
#include "playtest/tour.h"

#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "framework/level/games_general.h"
#include "framework/popups/popup_rate_app.h"
#include "menu/main_menu_game_button.h"

namespace zimblora {
namespace {

constexpr float kTimeToSettle = 2;  // a fade or a pop-up's slide

}  // namespace

bool ArriveAtMenu(Session& session, Finger& finger) {
    if (!session.WaitForScene(kMainMenuScene)) return false;
    // The prompt is looked for only after this pause, so that it has had time to appear.
    session.Wait(kTimeToSettle);
    if (const auto prompts = engine().world.FindActive<PopUp_RateApp>(); !prompts.empty()) {
        finger.Tap(prompts.front()->remindBtn->object().Position());
        session.Wait(kTimeToSettle);
    }
    // Any pop-up still open, not just the rate prompt, means that the menu cannot be used.
    return !PopUp_Controller::isPopUpOpen;
}

void TapFirstTile(Finger& finger) {
    const auto tiles = engine().world.FindActive<MainMenu_GameButton>();
    const auto first = std::ranges::min_element(tiles, {}, &MainMenu_GameButton::ButtonId);
    // Without tiles nothing is tapped, and the failure shows later, when no level opens.
    if (first != tiles.end()) finger.Tap((*first)->selfSprite->Bounds().center());
}

namespace {

// Returns what went wrong, or "".
std::string Travel(Session& session, const LevelRunOptions& options,
                   const std::function<void(const LevelResult&)>& report) {
    Finger finger(session, 0);
    if (!ArriveAtMenu(session, finger)) return "the menu did not open";
    TapFirstTile(finger);

    const std::vector<std::string> levels = LevelsInOrder();
    for (const std::string& level : levels) {
        // The report comes before the check, so the level at which the tour ends is reported too.
        report(PlayLevel(session, level, options));
        if (engine().scenes.ActiveName() != kLoadingScene) return "it got no further than " + level;
    }

    if (!session.WaitForScene(levels.front())) return "the first level did not follow the last";
    session.Wait(kTimeToSettle);
    finger.Tap(Level().BtnMainMenu()->ButtonMesh().Bounds().center());
    if (!ArriveAtMenu(session, finger)) return "the menu button did not lead to the menu";
    // Even a journey that reached its end fails if the session noted a problem, and the first one
    // is given.
    return session.problems.empty() ? "" : session.problems.front();
}

}  // namespace

std::vector<std::string> LevelsInOrder() {
    std::vector<std::string> names;
    for (const auto& level : ConfigMain::GetSortListByLevelId(ConfigMain::List_GameScene()))
        names.push_back(level.SceneName());
    return names;
}

void PlayTour(Session& session, const LevelRunOptions& options,
              const std::function<void(const LevelResult&)>& report) {
    // Starts at 100 so that the lowest level decides: levels at 100, 97 and 99 make the tour 97.
    LevelResult tour{.scene = "tour", .painted = 100};
    tour.failure = Travel(session, options, [&](const LevelResult& level) {
        tour.painted = std::min(tour.painted, level.painted);
        report(level);
    });
    tour.seconds = session.Now();
    tour.errors = session.problems.size();
    report(tour);
}

}  // namespace zimblora
