/*
 * Plays the main menu with taps, drags and key presses and checks what follows: levels that start,
 * the list's scrolling, the voices and music, the links behind the parent lock, and the prompt to
 * rate. Each test builds its own MenuGame, whose constructor already counts as the first arrival
 * at the menu. Tap returns at once, while Click also waits for the slide that follows, and several
 * tests depend on that difference to act while something is still moving. Tests that arrive often
 * first switch the rate prompt off, since it would cover the menu.
 */
#include <set>

#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "framework/util/useful_features.h"
#include "menu/menu_game.h"
#include "menu/scroll/ui_scroll_view.h"

namespace zimblora {
namespace {

using enum MenuGame::BUTTON_TYPE;

const Settings kLinks{.supportAddress = "help@example.org",
                      .vkUrl = "https://example.org/vk",
                      .facebookUrl = "https://example.org/fb"};
// A point on a tile of the unscrolled list, clear of the bar.
constexpr Vec2 kOnTile{-100, 100};

// How far the list has moved up from its start: 0 at the top end, growing towards the bottom.
float Scrolled() {
    return MenuGame::Find<UIScrollView>()->object().Y() -
           MenuGame::Find<UIScrollController>()->rectScrollConteiner.top();
}

// A pop-up sets the flag and stops the clock, so both are checked; either could be left behind
// when it goes.
bool IsRunning() { return !PopUp_Controller::isPopUpOpen && engine().clock.timeScale == 1; }

class MenuInBothLanguages : public testing::TestWithParam<int> {};
// With a height of 1024 these widths go from a 3:4 screen to one narrower than 1:2.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, MenuInBothLanguages, testing::Values(768, 576, 460));

TEST_P(MenuInBothLanguages, EveryTileStartsItsLevelAndTheListReopensWhereItWas) {
    MenuGame game({.screen = {GetParam(), 1024}});
    // Every level in the loop ends in another arrival, and the prompt would soon cover the tiles.
    PopUp_RateApp::SetIsRateNotShow(true);
    const auto levels = ConfigMain::GetSortListByLevelId(ConfigMain::List_GameScene());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(levels[i].SceneName());
        // The tile is looked up afresh in each round because arriving builds the menu anew. The
        // order of the active tiles must match the sorted levels.
        const MainMenu_GameButton& tile = *engine().world.FindActive<MainMenu_GameButton>().at(i);
        const int id = levels[i].LangId();
        EXPECT_EQ(tile.selfSprite->Image(), std::to_string(id) + "-" + ConfigMain::CurrentLanguage());
        // Ids below 100 count from 1 and the others from 100, so 1 and 100 both give an even
        // number and stand on the left, while 2 and 101 stand on the right.
        EXPECT_EQ(tile.object().X() < 0, (id < 100 ? id - 1 : id) % 2 == 0) << "A and 0 start a row";
        // A tile this low is near or below the lower edge, so the list is pulled up by 400 before
        // the tap.
        if (tile.object().Y() < -430) game.Drag({0, -200}, {0, 200});
        // The glide has to end first, or the offset noted here would differ from the one at the
        // tap.
        game.Run(1);
        const float scrolled = Scrolled();
        game.Tap(tile.object().Position());
        ASSERT_TRUE(game.RunUntil([&] { return engine().scenes.ActiveName() == levels[i].SceneName(); }, 8));
        game.Arrive();
        // The menu was rebuilt in between, so the offset has to be kept outside its scene.
        EXPECT_EQ(Scrolled(), scrolled);
    }
}

TEST_P(MenuInBothLanguages, TextsFitTheirPopUps) {
    MenuGame game({.screen = {GetParam(), 1024}, .settings = kLinks});
    for (const auto button : {EMAIL, RATE}) {
        game.Click(game.PlaceOf(button));
        SceneObject& popUp = game.Find<PopUp_Controller>()->object();
        for (const TextMesh* label : popUp.GetAllInTree<TextMesh>()) {
            // The label is measured against the first sprite found from its parent downwards,
            // which is the piece it is written on.
            const Sprite* under = label->object().Parent()->GetInTree<Sprite>();
            EXPECT_NE(label->text, "[NULL]");
            EXPECT_LT(label->Bounds().size.x, 0.9f * under->Bounds().size.x) << label->text;
            EXPECT_LE(under->Bounds().right(), View().right() + 1);
        }
        // The pop-up must be gone before the next round, since the bar does not answer behind it.
        game.Click(popUp.FindChild("buttonClose")->Position());
    }
    EXPECT_EQ(game.problems, std::vector<std::string>());
}

TEST(Menu, OnlyAPlainTapStartsALevel) {
    MenuGame game({.settings = kLinks});
    // The gestures run one after another in the same menu, so each begins with the list where the
    // one before left it.
    const std::pair<const char*, std::function<void()>> gestures[] = {
        {"a drag", [&] { game.Drag(kOnTile, kOnTile + Vec2(0, 60)); }},
        {"a drag to the next tile",
         [&] {
             // Press and release lie on two different tiles, and neither may start.
             game.Drag(kOnTile, {100, 100});
         }},
        {"a tap that stops a glide",
         [&] {
             // The quick drag leaves the list gliding, so the tap that follows only stops it.
             game.Drag({-100, -400}, kOnTile, 0.1f);
             game.Tap(kOnTile);
         }},
        {"a tap on the bar over a tile",
         [&] {
             game.Tap({-360, 450});
         }},
        {"a slip from the bar to a tile",
         [&] {
             // Six units is short enough to pass as a tap, so what rules it out is that it began
             // on the bar.
             game.Drag({-360, 390}, {-360, 384});
         }},
        {"a press that outlasts a pop-up",
         [&] {
             game.Click(game.PlaceOf(EMAIL));
             // 1 is never the right answer, as the smallest sum is 2, so this closes the lock
             // without opening a link. Tap does not wait, and the press below therefore lands
             // while the lock is still closing.
             game.Tap(game.PlaceOfAnswer(1));
             game.Press(kOnTile);
             game.Run(1);
             game.Release(kOnTile);
         }},
    };
    for (const auto& [name, gesture] : gestures) {
        gesture();
        // The wait would also catch a level that starts late.
        game.Run(1.5f);
        ASSERT_FALSE(MainMenu_General::isLevelLoad) << name;
    }
    // This moves by about 11 units and must still count as a tap.
    game.Drag(kOnTile, kOnTile + Vec2(8, 8), 0.1f);
    EXPECT_TRUE(MainMenu_General::isLevelLoad) << "a child's tap wobbles";
}

TEST(Menu, TheListGlidesAfterAFlingAndStaysWithinItsEnds) {
    MenuGame game;
    // The finger covers 300 units in a tenth of a second, which is fast enough to leave the list
    // gliding after release.
    game.Drag({0, -300}, {0, 0}, 0.1f);
    const float released = Scrolled();
    game.Run(2);
    EXPECT_GT(Scrolled(), released + 200);

    // Twelve flings of 600 units go well past either end: first to the bottom of the list, then
    // back to the top.
    for (const float way : {1, -1}) {
        for (int i = 0; i < 12; ++i) game.Drag({0, -300 * way}, {0, 300 * way}, 0.1f);
        game.Run(2);
        // The most the list can scroll is its full height less the part of the screen below the
        // bar.
        const float hidden =
            game.Find<UIScrollView>()->scrollViewSize.size.y - (1024 - MainMenu_General::kBarHeight);
        EXPECT_NEAR(Scrolled(), way > 0 ? hidden : 0, 1);
    }
}

TEST(Menu, GreetsOnceARunAndAsksForALetterOnEveryArrival) {
    MenuGame game;
    // Returns the phrases heard since the last call, because the exchange empties the list. Each
    // path is cut from the folder to the last underscore, so "GeneralPhrases/abc_x" counts as
    // "GeneralPhrases/abc" whichever recording was chosen.
    const auto voices = [&] {
        std::vector<std::string> heard;
        for (const std::string& path : std::exchange(game.clips, {})) {
            const auto at = path.find("GeneralPhrases/");
            if (at != path.npos) heard.push_back(path.substr(at, path.rfind('_') - at));
        }
        return heard;
    };
    EXPECT_EQ(voices(), std::vector<std::string>{"GeneralPhrases/hi"});
    game.Run(8);
    EXPECT_EQ(voices(), std::vector<std::string>{"GeneralPhrases/abc"});

    engine().scenes.Load(kMainMenuScene);
    // On a later arrival there is no greeting, and the request comes between 0.55 and 0.65 seconds
    // after the load.
    game.Run(0.55f);
    EXPECT_EQ(voices(), std::vector<std::string>());
    game.Run(0.1f);
    EXPECT_EQ(voices(), std::vector<std::string>{"GeneralPhrases/abc"});
}

TEST(Menu, TheMusicSwitchIsStoredAndWaitsForItsFade) {
    MenuGame game({.settings = kLinks});
    // Tap returns while the music is still fading, so the Click below is a second press during the
    // fade. It must be ignored: had it counted, the stored value would be 1 again.
    game.Tap(game.PlaceOf(MUSIC));
    game.Click(game.PlaceOf(MUSIC));
    EXPECT_EQ(engine().preferences.GetInt("isPlayMusic", 1), 0);
    EXPECT_FALSE(Audio().IsMusicPlayNow());
    game.Click(game.PlaceOf(EMAIL));
    game.Click(game.PlaceOf(MUSIC));
    EXPECT_FALSE(Audio().IsMusicPlayNow()) << "behind a pop-up";
    // A wrong answer closes the lock, and the switch works again.
    game.Click(game.PlaceOfAnswer(1));
    game.Click(game.PlaceOf(MUSIC));
    EXPECT_TRUE(Audio().IsMusicPlayNow());
}

TEST(ParentLock, OpensALinkThatIsSetAfterARightFirstAnswer) {
    MenuGame game({.settings = kLinks});
    auto& opened = game.backend.device.openedUrls;
    const auto solve = [&](auto button) {
        game.Click(game.PlaceOf(button));
        EXPECT_FALSE(IsRunning()) << "the lock pauses the game";
        game.Click(game.PlaceOfAnswer(game.RightAnswer()));
    };
    for (const auto button : {EMAIL, VK, FB}) solve(button);
    // Taking the list also empties it for the second half of the test.
    EXPECT_EQ(std::exchange(opened, {}),
              (std::vector<std::string>{"mailto:help@example.org?subject=Zimblora&body=", kLinks.vkUrl,
                                        kLinks.facebookUrl}));

    // The first touch is a wrong answer or the close button. Tap does not wait, so the right
    // answer is pressed while the lock is still sliding away, and it must no longer open the link.
    for (const char* first : {"1", "buttonClose"}) {
        game.Click(game.PlaceOf(VK));
        game.Tap(game.Find<PopUp_ParentLock>()->object().FindChild(first)->Position());
        game.Click(game.PlaceOfAnswer(game.RightAnswer()));
    }
    EXPECT_TRUE(opened.empty());
}

TEST(Menu, TheBarHidesALinkLeftOutOfTheSettingsAndSpreadsTheRest) {
    MenuGame game;
    PopUp_RateApp::SetIsRateNotShow(true);
    // Gives the active buttons in the order of the controller's list, which the gaps below take to
    // be from left to right.
    const auto bar = [&] {
        std::vector<const MainMenu_FunctionalButton*> shown;
        for (const auto& button : game.Find<MainMenu_ButtonsController>()->list_Buttons) {
            if (button->object().IsActive()) shown.push_back(button.get());
        }
        return shown;
    };
    const auto typesOf = [](const auto& buttons) {
        std::vector<MenuGame::BUTTON_TYPE> types;
        for (const auto* button : buttons) types.push_back(button->selfButtonType);
        return types;
    };
    EXPECT_EQ(typesOf(bar()), (std::vector{RATE, MUSIC})) << "the default settings";

    const std::pair<std::string Settings::*, MenuGame::BUTTON_TYPE> links[] = {
        {&Settings::supportAddress, EMAIL}, {&Settings::vkUrl, VK}, {&Settings::facebookUrl, FB}};
    for (const auto& [address, left] : links) {
        // The settings start complete in each round and lose one address. This comes before the
        // arrival, as the bar is laid out when the menu is built.
        engine().settings = kLinks;
        engine().settings.*address = "";
        game.Arrive();
        const auto shown = bar();
        std::vector expected{EMAIL, VK, FB, RATE, MUSIC};
        std::erase(expected, left);
        EXPECT_EQ(typesOf(shown), expected);
        std::vector<float> gaps;
        // Walks along the bar from the left edge of the view, noting the free space before each
        // button and finally the space after the last. Equal gaps mean the remaining buttons are
        // spread evenly.
        float edge = View().left();
        for (const auto* button : shown) {
            const Rect bounds = button->selfSprite->Bounds();
            gaps.push_back(bounds.left() - edge);
            edge = bounds.right();
        }
        gaps.push_back(View().right() - edge);
        EXPECT_NEAR(std::ranges::min(gaps), std::ranges::max(gaps), 0.5f);
        for (const auto* button : shown) {
            // This relies on the order of the enum, in which the links come before RATE and MUSIC.
            if (button->selfButtonType >= RATE) continue;
            game.Click(button->object().Position());
            ASSERT_TRUE(game.Find<PopUp_ParentLock>()) << "behind the lock";
            game.Click(game.Find<PopUp_ParentLock>()->object().FindChild("buttonClose")->Position());
        }
    }
    EXPECT_TRUE(game.backend.device.openedUrls.empty());
}

TEST(ParentLock, ALinkFromTheSettingsAddsNoRecipientNorHeader) {
    MenuGame game(
        {.settings = {.supportAddress = "help@example.org?cc=spy@example.org\r\nBcc: spy@example.org",
                      .vkUrl = "https://example.org/vk\r\nx",
                      .facebookUrl = "https://example.org/\x7f"}});
    for (const auto button : {EMAIL, VK, FB}) {
        game.Click(game.PlaceOf(button));
        game.Click(game.PlaceOfAnswer(game.RightAnswer()));
    }
    // In the mail address the characters ?, =, :, space and the line break are percent-encoded, so
    // the whole text stays in the recipient part and cannot begin a new field. The two web links
    // hold control characters and are not opened at all, which is why one entry is expected and
    // not three.
    EXPECT_EQ(game.backend.device.openedUrls,
              std::vector<std::string>{
                  "mailto:help@example.org%3Fcc%3Dspy@example.org%0D%0ABcc%3A%20spy@example.org"
                  "?subject=Zimblora&body="});
}

TEST(ParentLock, AsksASumFromTwoToTen) {
    MenuGame game;
    auto& bar = *game.Find<MainMenu_ButtonsController>();
    std::set<int> addends, sums;
    // The numbers are random, and a thousand locks make it practically certain that each possible
    // value turns up.
    for (int i = 0; i < 1000; ++i) {
        PopUp_ParentLock& lock = bar.prefab_PopUpParentLock.Instantiate();
        const std::string& sum = lock.sampleTxt->text;
        // stoi stops at the first character that is not a digit, so "3+4" gives 3, and the part
        // after the plus gives 4.
        const int first = std::stoi(sum), second = std::stoi(sum.substr(sum.find('+') + 1));
        addends.insert({first, second});
        sums.insert(first + second);
        lock.object().Destroy();
    }
    EXPECT_EQ(addends, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sums, (std::set{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(RatePrompt, ComesOnEveryThirdArrivalUntilItIsAnswered) {
    MenuGame game;
    // Counts the arrivals until a pop-up is open. A result of 9 means that the loop gave up and no
    // prompt came. The last second lets the prompt slide in, so its buttons can be tapped.
    const auto arrivalsUntilPrompt = [&] {
        int arrivals = 0;
        for (; arrivals < 9 && !PopUp_Controller::isPopUpOpen; ++arrivals) game.Arrive();
        game.Run(1);
        return arrivals;
    };
    // Only two more are needed, because building MenuGame was the first arrival.
    ASSERT_EQ(arrivalsUntilPrompt(), 2);
    game.Click(game.Find<PopUp_RateApp>()->remindBtn->object().Position());
    // The reminder starts the count again, so the next prompt takes three full arrivals.
    ASSERT_EQ(arrivalsUntilPrompt(), 3);
    game.Click(game.Find<PopUp_RateApp>()->rateBtn->object().Position());
    // Choosing to rate opens the parent lock first, and the store page follows only after the
    // right answer.
    EXPECT_TRUE(game.backend.device.openedUrls.empty());
    game.Click(game.PlaceOfAnswer(game.RightAnswer()));
    EXPECT_EQ(game.backend.device.openedUrls.size(), 1u);
    EXPECT_EQ(arrivalsUntilPrompt(), 9);
}

TEST(RatePrompt, TakesOnlyTheFirstAnswerAndComesBackAfterAClose) {
    MenuGame game;
    const auto arrivalsUntilPrompt = [&] {
        int arrivals = 0;
        for (; arrivals < 9 && !PopUp_Controller::isPopUpOpen; ++arrivals) game.Arrive();
        game.Run(1);
        return arrivals;
    };
    const auto place = [](const Ref<ButtonsMain>& button) { return button->object().Position(); };
    const std::pair<const char*, std::function<void(PopUp_RateApp&)>> closes[] = {
        {"remind, then rate",
         [&](PopUp_RateApp& shown) {
             game.Tap(place(shown.remindBtn));
             // The prompt is already closing, so this second answer must not open the lock.
             game.Tap(place(shown.rateBtn));
         }},
        {"the close button",
         [&](PopUp_RateApp& shown) { game.Tap(shown.object().FindChild("buttonClose")->Position()); }},
        {"the escape key",
         [&](PopUp_RateApp&) {
             engine().input.Report(Key::escape);
             game.Step();
         }},
    };
    ASSERT_EQ(arrivalsUntilPrompt(), 2);
    for (const auto& [name, close] : closes) {
        close(*game.Find<PopUp_RateApp>());
        game.Run(1.2f);
        // A lock opened by a late tap would have paused the game, so a running game shows that
        // there is none.
        EXPECT_TRUE(IsRunning()) << name;
        EXPECT_EQ(engine().preferences.GetInt("RateNotShow"), 0) << name;
        ASSERT_EQ(arrivalsUntilPrompt(), 3) << name;
    }

    // The last round of the loop has left a prompt open, and this one is declined.
    PopUp_RateApp& shown = *game.Find<PopUp_RateApp>();
    game.Tap(place(shown.declideBtn));
    game.Tap(place(shown.rateBtn));
    game.Run(1.2f);
    EXPECT_TRUE(IsRunning()) << "no lock after declining";
    EXPECT_EQ(engine().preferences.GetInt("RateNotShow"), 1);
    EXPECT_EQ(arrivalsUntilPrompt(), 9);

    game.Click(game.PlaceOf(RATE));
    EXPECT_TRUE(game.Find<PopUp_RateApp>()) << "the bar asks whenever it is told";
    std::erase_if(game.events, [](const std::string& event) { return event.starts_with("LevelStart"); });
    // Four prompts came by themselves, the first one and one after each of the three closes, and
    // the fifth came from the bar. The close button and the escape key leave no event of their
    // own, so three shows stand in a row.
    EXPECT_EQ(game.events, (std::vector<std::string>{"PopUpShow_Rate", "PopUpRate_Remind", "PopUpShow_Rate",
                                                     "PopUpShow_Rate", "PopUpShow_Rate", "PopUpRate_Declide",
                                                     "MainMenu_Rank", "PopUpShow_Rate"}));
}

TEST(PopUp, LeavesTheGameRunningHoweverEarlyItGoes) {
    MenuGame game;
    const auto open = [&](float showDelay) -> auto& {
        auto& lock = game.Find<MainMenu_ButtonsController>()->prefab_PopUpParentLock.Instantiate();
        // The delay is set before the lock's first frame. Three frames later a lock without a
        // delay has had time to open, while one with 0.3 seconds may still be waiting.
        lock.showDelay = showDelay;
        game.Step(3);
        return lock;
    };
    for (const float showDelay : {0.f, 0.3f}) {
        open(showDelay).Hide();
        game.Run(1);
        EXPECT_TRUE(IsRunning()) << "hidden, with a delay of " << showDelay;
        open(showDelay);
        // The lock goes with its scene here and Hide is never called, so the clock has to be
        // released by another way.
        engine().scenes.Load(kLoadingScene);
        game.Step();
        EXPECT_TRUE(IsRunning()) << "gone with its scene, with a delay of " << showDelay;
        engine().scenes.Load(kMainMenuScene);
        // These loads count as arrivals too, and an open prompt would stop the clock and spoil the
        // next check.
        PopUp_RateApp::SetIsRateNotShow(true);
        game.Run(1);
    }
}

}  // namespace

}  // namespace zimblora
