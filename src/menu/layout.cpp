/*
 * Builds the main menu's scene: the level list, the top bar, the wallpaper and the promotion.
 * BuildMainMenuScene creates the menu object first, then hands it the scroll list and the bar that
 * the helpers return by reference. Behaviours are added first and filled afterwards, so this
 * wiring has to be finished before their OnBegin runs, which reads the button list, the scroll
 * list and the templates. Pop-ups, tiles and the banner are passed as builder functions and are
 * made only when something instantiates them.
 */
#include "menu/layout.h"

#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "framework/level/depths.h"
#include "framework/util/useful_features.h"
#include "menu/main_menu_general.h"
#include "menu/popup_layouts.h"
#include "menu/promotion/ads_controller.h"
#include "menu/scroll/ui_scroll_view.h"

namespace zimblora {
namespace {

using BUTTON_TYPE = MainMenu_FunctionalButton::BUTTON_TYPE;

// The order here is the order on screen, since the bar lays its list out from left to right. The
// text serves as both the child's name and its picture.
constexpr std::pair<BUTTON_TYPE, const char*> kBarButtons[] = {
    {BUTTON_TYPE::APP, "app"}, {BUTTON_TYPE::EMAIL, "email"}, {BUTTON_TYPE::VK, "vk"},
    {BUTTON_TYPE::FB, "fb"},   {BUTTON_TYPE::RATE, "rate"},   {BUTTON_TYPE::MUSIC, "music_on"},
};
constexpr float kBarDepth = -5;
constexpr Vec3 kBarButtonPlace{0, -56, -1};  // from the middle of the view's top edge
constexpr float kOverscroll = 70;

// Stretches the sprite sideways to the view but never shrinks it: a picture 512 wide in a view of
// 768 gets a scale of 1.5, and one 1000 wide keeps 1.
void AddFullWidthSprite(SceneObject& object, Sprite::Options options) {
    auto& sprite = object.Add<Sprite>(std::move(options));
    sprite.scale.x = std::max(View().size.x / sprite.Size().x, 1.f);
}

UIScrollController& AddList() {
    SceneObject& root = NewObject("Levels");
    auto& list = root.Add<UIScrollController>();
    list.scrollName = "MainMenuLevels";
    list.isSavePosition = true;
    list.borderScrollSize = {0, kOverscroll};
    list.UIScrollView = root.AddChild("Content").Add<UIScrollView>();
    list.prefab_ScrollItem = [](SceneObject & cell) -> auto& { return cell.Add<UIScrollItem>(); };
    return list;
}

MainMenu_ButtonsController& AddTopBar() {
    // Hung from the view's top edge; the bar's OnBegin lowers it further by the safe area's inset.
    SceneObject& root = NewObject("TopBar", {0, View().top(), kBarDepth});
    auto& bar = root.Add<MainMenu_ButtonsController>();
    bar.prefab_PopUpRate = BuildRatePrompt;
    bar.prefab_PopUpParentLock = BuildParentLock;
    AddFullWidthSprite(root.AddChild("Line"),
                       {.image = "line", .atlas = engine().atlases.Get("MainMenu_Line")});

    // Each button takes the bar's whole height. On a narrow screen the shown ones share its width.
    constexpr float kHeight = MainMenu_General::kBarHeight;
    // The divisor is one less than the six entries because APP is never shown. In a view 768 wide
    // a button gets at most 768 / 5 = 153.6.
    const float width = std::min(kSmallestTouchArea, View().size.x / (std::size(kBarButtons) - 1));
    // Relative to the button, which sits 56 below the edge: the centre is -62.5 + 56 = -6.5, so a
    // height of 125 spans exactly the bar.
    const Rect area = Rect::Around({0, -kHeight / 2 - kBarButtonPlace.y}, {width, kHeight});
    for (const auto& [type, image] : kBarButtons) {
        SceneObject& object = root.AddChild(image, kBarButtonPlace);
        auto& button = object.Add<MainMenu_FunctionalButton>();
        button.selfButtonType = type;
        button.selfSprite = object.Add<Sprite>(Sprite::Options{.image = image});
        button.useTouchBy = touchType::touchTestBy_collider;
        object.Add<Collider>(area);
        bar.list_Buttons.emplace_back(button);
    }
    return bar;
}

void AddPromotion() {
    auto& promotion = NewObject("Promotion").Add<AdsController>();
    // In this corner a vertical banner slides in over the bottom edge.
    promotion.adsPos = AdsController::ADS_POSITION::BOTTOM_RIGHT;
    promotion.adsShow = AdsController::ADS_SHOW::VERTICAL;
    promotion.prefab_PopUpParentLock = BuildParentLock;
    promotion.prefab_Ads = [](SceneObject & root) -> auto& {
        root.Add<Plane>();
        auto& banner = root.Add<AdsObject>();
        banner.useTouchBy = touchType::touchTestBy_collider;
        return banner;
    };
}

}  // namespace

void BuildMainMenuScene() {
    const std::string suffix = "-" + ConfigMain::CurrentLanguage();
    engine().atlases.SetOfScene("MainMenu_General");
    auto& menu = NewObject(kMainMenuScene).Add<MainMenu_General>();
    menu.atlasArr = {engine().atlases.Get("MainMenu_GameButtons01" + suffix),
                     engine().atlases.Get("MainMenu_GameButtons02" + suffix)};
    menu.prefab_Button = [ suffix, atlas = menu.atlasArr.front() ](SceneObject & root) -> auto& {
        auto& tile = root.Add<MainMenu_GameButton>();
        tile.useTouchBy = touchType::touchTestBy_mesh;
        tile.selfSprite = root.Add<Sprite>(
            Sprite::Options{.image = "1" + suffix, .zoom = 1 / MainMenu_General::kTileScale, .atlas = atlas});
        // Cancels the zoom of 1 / 0.5 = 2. AddTile later replaces this scale with one that fits
        // the view.
        tile.selfSprite->scale = Vec2(MainMenu_General::kTileScale);
        return tile;
    };
    menu.script_ScrollController = AddList();
    menu.script_MainMenu_ButtonsController = AddTopBar();
    AddFullWidthSprite(NewObject("Wallpaper", {0, 0, depth::kBackground}), {.image = "wallpaper"});
    AddPromotion();
}

}  // namespace zimblora
