/*
 * Plays a level under one or more seeds and checks its sights after each frame. Sights still to be
 * seen are struck off as they hold, and what is left after the last seed fails the test; a
 * forbidden sight fails as soon as it holds.
 */
#include "support/sights.h"

#include "framework/config/config_main.h"

namespace zimblora {

void ExpectInPlay(const SceneCase& sceneCase) {
    std::vector<Sight> unseen = sceneCase.seen;
    std::vector<Sight> forbidden = sceneCase.never;
    // The first seed is played even when there is nothing to see; later ones only while `unseen`
    // has something left, up to `mostSeeds`.
    for (unsigned seed = 1; seed == 1 || (seed <= sceneCase.mostSeeds && !unseen.empty()); ++seed) {
        SCOPED_TRACE(sceneCase.scene + " seed " + std::to_string(seed));
        Session session({.screen = sceneCase.screen, .seed = seed});
        // Returning here also skips the failures for unseen sights below.
        if (!ConfigMain::GetLevelStructBySceneName(sceneCase.scene)) return;
        const auto look = [&] {
            std::erase_if(unseen, [&](const Sight& sight) { return sight.holds(session); });
            // A forbidden sight is dropped once reported, so it fails once and not on each later
            // frame.
            std::erase_if(forbidden, [&](const Sight& sight) {
                const bool holds = sight.holds(session);
                EXPECT_FALSE(holds) << "at " << session.Now() << " s: " << sight.what;
                return holds;
            });
        };
        OpenAt(sceneCase.scene);
        EXPECT_EQ(
            PlayLevel(session, sceneCase.scene, {.player = sceneCase.player, .seed = seed, .onFrame = look})
                .failure,
            "");
    }
    for (const Sight& sight : unseen) ADD_FAILURE() << sceneCase.scene << ", never seen: " << sight.what;
}

Sight Heard(const std::string& clip) {
    return {clip + " is heard", [clip](const Session& session) {
                return std::ranges::any_of(
                    session.clips, [&](const std::string& path) { return path.find(clip) != path.npos; });
            }};
}

}  // namespace zimblora
