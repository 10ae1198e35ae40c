/*
 * Plays the menu with seeded random gestures through stretches of game time and fails when it
 * hangs, when a link opens without a right first answer, or when the menu no longer responds.
 * Child makes the gestures, LockWatch listens in on the parental locks, and the test's loop ties
 * them together. Its order counts: a lock is watched before the next gesture, opened links are
 * judged right after that gesture, and the answer is forgotten last. A probe now and then proves
 * that a pop-up and a level still open.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "framework/util/useful_features.h"
#include "menu/menu_game.h"
#include "menu/promotion/ads_controller.h"
#include "menu/scroll/ui_scroll_view.h"
#include "platform/media/image_file.h"

namespace zimblora {
namespace {

using enum MenuGame::BUTTON_TYPE;

const Settings kLinks{.supportAddress = "help@example.org",
                      .vkUrl = "https://example.org/vk",
                      .facebookUrl = "https://example.org/fb"};
// The seed picks the shape by its remainder, so the default seeds 1, 2 and 3 take entries 1, 2 and
// 0 and cover all three.
constexpr Vec2 kScreens[] = {{768, 1024}, {460, 1024}, {576, 1024}};
constexpr double kLongestStuck = 60;  // seconds of game time
constexpr double kProbeEvery = 300;

// A long run sets MENU_TAPS_MINUTES and MENU_TAPS_SEEDS ("1,2,3"). By default it is ten minutes on each shape
// of screen.
double Minutes() {
    // Fractions work: "0.5" gives thirty seconds of game time for each seed.
    const char* text = std::getenv("MENU_TAPS_MINUTES");
    return text ? std::atof(text) : 10;
}

std::vector<unsigned> Seeds() {
    const char* text = std::getenv("MENU_TAPS_SEEDS");
    std::vector<unsigned> seeds;
    std::istringstream list(text ? text : "1,2,3");
    // std::stoul throws on a piece that does not start with a number, so "1,,2" ends the test with
    // an exception. A variable set to nothing yields no seeds at all.
    for (std::string seed; std::getline(list, seed, ',');) seeds.push_back(std::stoul(seed));
    return seeds;
}

// No pop-up, no fade and no level on its way.
bool IsFree() {
    return PopUp_Controller::CanOpen() && engine().clock.timeScale == 1 && !MainMenu_General::isLevelLoad &&
           engine().scenes.ActiveName() == kMainMenuScene;
}

// Makes an opaque white picture and returns its PNG bytes. SavePng writes to a path, so the bytes
// go through a temporary file, and the process id in its name keeps runs side by side from sharing
// one.
std::string BannerImage() {
    const auto file = std::filesystem::temp_directory_path() / ("taps-" + std::to_string(getpid()) + ".png");
    SavePng({200, 100, std::vector<std::uint8_t>(4 * 200 * 100, 255)}, file);
    std::ifstream stream(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::filesystem::remove(file);
    return bytes;
}

// A child at the menu: taps, drags, two fingers at once and the back key, anywhere, at any pace.
class Child {
public:
    Child(MenuGame& game, unsigned seed, std::function<void()> onBackKey)
        : game_(game), hand_(seed), onBackKey_(std::move(onBackKey)) {}

    // One roll picks the gesture: 20% drags, 5% two fingers, 3% the back key, 72% taps. A roll of
    // 0.22, say, presses two fingers. The point is drawn before the choice, even for the back key,
    // so adding or moving a draw changes what every seed plays from there on.
    void Play() {
        const float roll = Between(0, 1);
        const Vec2 point = Anywhere();
        if (roll < 0.2f) {
            game_.Drag(point, Anywhere(), Between(0, 0.4f));
        } else if (roll < 0.25f) {
            const Vec2 other = Anywhere();
            game_.Press(point);
            game_.Press(other, 1);
            // The first finger lifts while the second is still down, so the game sees a release
            // that does not end the touch.
            game_.Release(point);
            game_.Release(other, 1);
        } else if (roll < 0.28f) {
            BackKey();
        } else {
            game_.Tap(point);
        }
        // Faster when something new has come up.
        game_.Run(Between(0, PopUp_Controller::isPopUpOpen ? 0.1f : 0.4f));
    }

    void BackKey() {
        // The callback runs before the key is reported. The key may close the lock, and LockWatch
        // takes an answer only while the lock exists.
        onBackKey_();
        engine().input.Report(Key::escape);
        game_.Step();
    }

private:
    float Between(float low, float high) { return std::uniform_real_distribution(low, high)(hand_); }
    // Often on the bar and the banner's corner, where most can go wrong.
    Vec2 Anywhere() {
        const Rect view = View();
        // Rolls below 0.3 land in the top 130 units, those up to 0.45 in the bottom 130, and the
        // rest at any height, which may be in those strips too.
        const float roll = Between(0, 1);
        const float y = roll < 0.3f    ? Between(view.top() - 130, view.top())
                        : roll < 0.45f ? Between(view.bottom(), view.bottom() + 130)
                                       : Between(view.bottom(), view.top());
        return {Between(view.left(), view.right()), y};
    }

    MenuGame& game_;
    std::mt19937 hand_;
    std::function<void()> onBackKey_;
};

// Remembers the first answer given to every parental lock.
class LockWatch {
public:
    void Look() {
        PopUp_ParentLock* lock = MenuGame::Find<PopUp_ParentLock>();
        // A lock already watched is left alone; otherwise its buttons would be wrapped again and
        // the lock counted twice.
        if (!lock || watched_.Is(lock->object())) return;
        watched_ = lock->object();
        isAnswered_ = isRight_ = false;
        ++locks;
        const std::string right = std::to_string(MenuGame::RightAnswer());
        for (ButtonsMain* button : lock->object().GetAllInTree<ButtonsMain>()) {
            // The old handler is copied into the new one, which records the answer first and then
            // passes the click on. That order matters because the click itself may close the lock
            // or open the link.
            button->OnButtonClick = {lock, [this, isRight = button->object().name == right,
                                            click = button->OnButtonClick](ButtonsMain& clicked) {
                                         Answer(isRight);
                                         click(clicked);
                                     }};
        }
    }
    void Answer(bool isRight) {
        // std::exchange lets just the first answer count: after a wrong one, a right one leaves
        // isRight_ false and rightAnswers as it was. Without a lock the exchange is not reached,
        // so nothing is recorded.
        if (watched_ && !std::exchange(isAnswered_, true)) {
            isRight_ = isRight;
            rightAnswers += isRight;
        }
    }
    // A link may only leave the game through a lock whose first answer was right.
    bool IsLinkAllowed() const { return isAnswered_ && isRight_; }
    // Once its lock has gone, an answer allows nothing more.
    void Forget() {
        if (!watched_) isAnswered_ = isRight_ = false;
    }

    int locks = 0;
    int rightAnswers = 0;

private:
    Ref<SceneObject> watched_;
    bool isAnswered_ = false;
    bool isRight_ = false;
};

// What a child can see change; the game is stuck when it stays the same, and not free, for a minute.
auto Sight() {
    // The tuple holds its own values, so an earlier sight does not change along with the game.
    return std::tuple(engine().scenes.ActiveName(), PopUp_Controller::isPopUpOpen,
                      MainMenu_General::isLevelLoad, PopUp_Controller::CanOpen());
}

bool IsInLevel() {
    const std::string& scene = engine().scenes.ActiveName();
    return scene != kMainMenuScene && scene != kLoadingScene;
}

// Waits for the menu to be free, closing what is open, then asks the bar for the rate prompt, closes it, and
// starts a level.
void ProbeThatTheMenuAnswers(MenuGame& game, Child& child, const std::function<void()>& arrive) {
    // Each round runs one second, so the limit works as a count of 60 rounds. A level the child
    // had already started is left for the menu first, since the menu cannot become free from
    // there.
    for (double waited = 0; !IsFree() && waited < kLongestStuck; ++waited) {
        if (IsInLevel()) arrive();
        if (PopUp_Controller::isPopUpOpen) child.BackKey();
        game.Run(1);
    }
    ASSERT_TRUE(IsFree()) << "stuck in " << engine().scenes.ActiveName() << " at " << engine().clock.realTime;
    game.Click(game.PlaceOf(RATE));
    PopUp_RateApp* prompt = game.Find<PopUp_RateApp>();
    ASSERT_TRUE(prompt) << "the bar did not answer";
    game.Click(prompt->object().FindChild("buttonClose")->Position());
    ASSERT_TRUE(game.RunUntil(IsFree, 2)) << "the prompt did not close";

    const Rect reach = game.Find<UIScrollController>()->RectScrollTouch();
    const auto tiles = engine().world.FindActive<MainMenu_GameButton>();
    const auto tile = std::ranges::find_if(tiles, [&](const MainMenu_GameButton* each) {
        const Vec2 place = each->object().Position();
        // Takes a tile whose centre has at least 60 units of touch area above and below it. If the
        // area ends at y = 300, a tile at 250 is passed over, because 310 lies outside and the tap
        // could miss.
        return place.x < 0 && reach.Contains(place + Vec2(0, 60)) && reach.Contains(place - Vec2(0, 60));
    });
    ASSERT_NE(tile, tiles.end());
    game.Tap((*tile)->object().Position());
    ASSERT_TRUE(game.RunUntil([] { return engine().scenes.ActiveName() != kMainMenuScene; }, 10))
        << "the tile did not start its level";
}

TEST(RandomTapsInBothLanguages, NeverLeaveTheMenuStuckNorLetALinkOutWithoutTheRightSum) {
    const std::string image = BannerImage();
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MenuGame game({.screen = kScreens[seed % std::size(kScreens)], .seed = seed, .settings = kLinks});
        LockWatch watch;
        Child child(game, seed, [&] { watch.Answer(false); });
        const auto arrive = [&] {
            // The step lets the loaded menu come up before its AdsController is looked for. The
            // banner gives the random taps a link to try.
            engine().scenes.Load(kMainMenuScene);
            game.Step();
            game.Find<AdsController>()->Show(AdsStruct(image, "https://example.org/promo"));
        };
        arrive();

        int levels = 0;
        double lastChange = 0, nextProbe = kProbeEvery;
        auto seen = Sight();
        // Counts the links already judged, so each is held against the lock of the gesture that
        // opened it and not against a later one.
        std::size_t links = 0;
        const double end = Minutes() * 60;
        while (engine().clock.realTime < end) {
            if (IsInLevel()) {
                ++levels;
                arrive();
            }
            watch.Look();
            child.Play();
            const auto now = Sight();
            // A free menu counts as a change, so one that merely rests is not taken for stuck.
            if (IsFree() || now != seen) lastChange = engine().clock.realTime;
            seen = now;
            ASSERT_LT(engine().clock.realTime - lastChange, kLongestStuck)
                << "stuck in " << std::get<0>(seen) << " at " << engine().clock.realTime;
            for (; links < game.backend.device.openedUrls.size(); ++links)
                ASSERT_TRUE(watch.IsLinkAllowed()) << game.backend.device.openedUrls[links];
            watch.Forget();
            // The second condition gives a short run its probe: with one minute, the end comes at
            // 60 and the first regular probe would be due after 300.
            if (engine().clock.realTime > nextProbe || engine().clock.realTime >= end) {
                nextProbe += kProbeEvery;
                ProbeThatTheMenuAnswers(game, child, arrive);
                // A failed ASSERT in the helper returns from the helper alone, so the test has to
                // stop itself here.
                if (HasFatalFailure()) return;
            }
        }
        EXPECT_EQ(game.problems, std::vector<std::string>());
        std::printf(
            "seed %u: %.0f s of game time, %d levels started, %d locks, %d right first answers, "
            "%zu links opened\n",
            seed, engine().clock.realTime, levels, watch.locks, watch.rightAnswers, links);
    }
}

}  // namespace
}  // namespace zimblora
