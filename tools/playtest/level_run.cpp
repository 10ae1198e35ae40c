/*
 * PlayLevel waits for the scene, hangs an Umpire on the session's frame callback and lets a player
 * act until the session stops. The Umpire measures the level on each frame and is what stops the
 * session when the level ends or lasts too long. Verdict then turns the result and the problems
 * logged meanwhile into one failure text, or an empty one.
 */
#include "playtest/level_run.h"

#include <cstdio>
#include <set>

#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/patterns/letter_cover.h"
#include "mechanics/thief/thief_little_animal.h"
#include "playtest/careful_player.h"
#include "playtest/toddler.h"

namespace zimblora {
namespace {

constexpr double kLongestLevel = 900;
constexpr double kToddlerTime = 120;
constexpr double kGreetingMoment = 2.3;  // the name is up and the animal waves
constexpr double kPaintedMoment = 3;     // after the level is complete
constexpr double kHandMoment = 1.8;      // the help hand is on its way
constexpr double kBonusMoment = 6;
constexpr double kThiefGone = 4;  // seconds into the bonus stage: a thief still leaving as it began has gone

// Follows one level frame by frame, and stops the session once the level has ended or taken too long.
class Umpire {
public:
    // Looks the cover up at once, so the level's scene must be open by now. Options and result are
    // kept by reference and must outlive the umpire.
    Umpire(Session& session, const LevelRunOptions& options, LevelResult& result)
        : session_(session),
          options_(options),
          result_(result),
          start_(session.Now()),
          cover_(LetterPicture().GetInTree<LetterCover>()) {}

    void Watch() {
        result_.seconds = session_.Now() - start_;
        // A change of the active scene is the normal end; Verdict decides whether it was the right
        // one.
        if (engine().scenes.ActiveName() != result_.scene || result_.seconds > kLongestLevel)
            return session_.Stop();
        if (options_.onFrame) options_.onFrame();

        if (!Level().IsLevelComplete()) {
            // Moves along with the clock until the level is complete, and so ends up holding the
            // last moment before that. bonusBegan_ and handCame_ work the same way.
            completed_ = session_.Now();
            // The cast cuts off the fraction: 0.996 becomes 99, which Verdict still calls
            // unpainted.
            if (cover_) result_.painted = static_cast<int>(100 * cover_->Painted());
        }
        if (LetterPicture().IsActive()) bonusBegan_ = session_.Now();
        if (session_.Now() > bonusBegan_ + kThiefGone && IsThiefInView())
            result_.failure = "a thief stays in view through the bonus stage";

        if (options_.onMoment) AnnounceMoments();
    }

private:
    static bool IsThiefInView() {
        const Rect view = View();
        return std::ranges::any_of(engine().world.FindActive<ThiefLittleAnimal>(),
                                   [&](ThiefLittleAnimal* thief) {
                                       const Rect body = thief->selfAnim->Bounds();
                                       // The two rectangles must overlap on both axes; bodies that
                                       // merely touch the view's edge are out of it.
                                       return body.left() < view.right() && view.left() < body.right() &&
                                              body.bottom() < view.top() && view.bottom() < body.top();
                                   });
    }

    void AnnounceMoments() {
        if (engine().world.FindActive<TutorialObject>().empty()) handCame_ = session_.Now();
        Moment("1-greeting", result_.seconds > kGreetingMoment);
        Moment("2-early", session_.Now() > handCame_ + kHandMoment || result_.painted > 0);
        Moment("3-mid", result_.painted >= 50);
        // A level that leaves sooner than three seconds after completion still gets its moment.
        Moment("4-painted", session_.Now() > completed_ + kPaintedMoment || Level().IsLeaving());
        Moment("5-bonus", session_.Now() > bonusBegan_ + kBonusMoment);
    }

    void Moment(const char* name, bool hasCome) {
        // hasCome is tested first, so a name is marked as seen only when its moment is announced.
        // The set stores views, so the names must outlive it, as literals do.
        if (hasCome && seen_.insert(name).second) options_.onMoment(name);
    }

    Session& session_;
    const LevelRunOptions& options_;
    LevelResult& result_;
    double start_;
    double completed_ = 0;
    double bonusBegan_ = 0;
    double handCame_ = 0;
    Ref<LetterCover> cover_;
    std::set<std::string_view> seen_;
};

// The toddler gets its two minutes and lets go, and then the careful player finishes the level.
// The last loop ends only when the session is stopped.
void Play(Session& session, const LevelRunOptions& options) {
    if (options.player == Player::toddler) {
        Toddler toddler(session, options.seed);
        for (const double end = session.Now() + kToddlerTime; session.Now() < end && !session.IsStopped();)
            toddler.Act();
        toddler.LetGo();
    }
    for (CarefulPlayer player(session); !session.IsStopped();) player.Act();
}

// The first cause found wins: the umpire's own, then the earliest problem, then a wrong
// destination, then the paint. A level stopped for lasting over 900 seconds still has its own
// scene active, and so counts as not having reached the next.
std::string Verdict(const LevelResult& result, std::span<const std::string> problems) {
    if (!result.failure.empty()) return result.failure;
    if (!problems.empty()) return problems.front();
    if (engine().scenes.ActiveName() != kLoadingScene ||
        Loading_General::sceneToLoad != ConfigMain::GetNextGameSceneName(result.scene))
        return "the next level was not reached";
    return result.painted < 100 ? "the letter was left unpainted" : "";
}

}  // namespace

std::string LevelResult::Line() const {
    char figures[80];
    std::snprintf(figures, sizeof figures, " game_s=%.1f painted=%d errors=%zu", seconds, painted, errors);
    return failure.empty() ? scene + " ok" + figures : scene + " FAIL" + figures + ": " + failure;
}

void OpenAt(const std::string& scene) { Loading_General::sceneToLoad = scene; }

LevelResult PlayLevel(Session& session, const std::string& scene, const LevelRunOptions& options) {
    LevelResult result{.scene = scene};
    // Problems pile up over the whole session. Counting them before the scene opens charges this
    // level with those of its opening, but not with those of earlier levels.
    const std::size_t earlierProblems = session.problems.size();
    if (!session.WaitForScene(scene)) return {.scene = scene, .failure = "the scene did not open"};

    Umpire umpire(session, options, result);
    session.onFrame = [&] { umpire.Watch(); };
    Play(session, options);
    // The callback refers to the local umpire, so it must be gone before this returns.
    session.onFrame = {};
    // Undoes the umpire's stop; otherwise the next level of the same session would end at once.
    session.Resume();
    engine().input.CancelTouches();  // those still down, and any reported after the stop

    // A view into the session's own list, so nothing may be added there until Verdict has read it.
    const auto problems = std::span(session.problems).subspan(earlierProblems);
    result.errors = problems.size();
    result.failure = Verdict(result, problems);
    return result;
}

}  // namespace zimblora
