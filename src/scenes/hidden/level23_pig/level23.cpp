/*
 * Makes mud splash where other covers would fall. The patch lays two spots around itself and
 * fades, and the end of the fade reports the fall as complete. Each spot then lives by itself
 * through a chain of tween messages: it grows, stays, fades and destroys itself. A vegetable draws
 * its type when it is generated and is fed to the animal on a tap, with garlic refused.
 */
#include "scenes/hidden/level23_pig/level23.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {
namespace {

constexpr int kSpots = 2;
constexpr Vec2 kSplashReach{50, 175};
constexpr float kLeastSpread = 60;    // degrees between the two spots
constexpr float kSpotSetBack = 1.1f;  // behind the patch, and so behind what it hid
constexpr Vec2 kSpotScale{0.25f, 0.5f};
constexpr float kSpotGrowTime = 0.5f;
constexpr float kSpotStayTime = 7;
constexpr float kSpotDryTime = 3;
constexpr float kPatchFadeTime = 0.25f;
constexpr float kRefusedScale = 0.8f;

}  // namespace

void Level23_DirtySpot::OnBegin() {
    selfSprite->SetImage(Numbered("dirt_", random::Int(4, 6)));
    // Keeps the spot out of sight until the tween in ShowSpot gives it a size.
    selfSprite->scale = Vec2(0);
    SpriteTexturesController::ChangeTextures(object());
}

void Level23_DirtySpot::ShowSpot(Vec3 pos, float time) {
    object().SetPosition(pos);
    tween::ValueTo(object(), {.from = 0,
                              .to = random::Float(kSpotScale),
                              .time = time,
                              .onUpdate = "OnScaleUpdate",
                              .onComplete = "OnScaleComplete"});
}

void Level23_DirtySpot::OnScaleComplete() {
    // The stay is simply the delay of the fade: 0.5 seconds of growth, 7 of delay and 3 of drying
    // give a spot about 10.5 seconds before OnColorComplete destroys it.
    tween::ValueTo(object(), {.from = 1,
                              .to = 0,
                              .time = kSpotDryTime,
                              .delay = kSpotStayTime,
                              .onUpdate = "OnColorUpdate",
                              .onComplete = "OnColorComplete"});
}

void Level23_Dirty::GenerateRnd() { selfSprite->SetImage(AnyVariant("dirt_", 3)); }

void Level23_Dirty::FallObjectDown() {
    GenerateDirtySpot(kSpotGrowTime);
    // The patch is gone after 0.25 seconds, while its spots are still growing for 0.5.
    tween::ValueTo(object(), {.from = 1,
                              .to = 0,
                              .time = kPatchFadeTime,
                              .onUpdate = "OnFadeUpdate",
                              .onComplete = "OnFallDownObjectComplete"});
}

void Level23_Dirty::GenerateDirtySpot(float time) {
    Audio().PlaySoundEffect(SOUND_TYPE::WATER);
    const auto anyAngle = [] { return random::Float(0, 360); };
    float angle = 0;
    for (int i = 0; i < kSpots; ++i) {
        const float distance = random::Float(kSplashReach);
        // The capture copies the first angle here, since the next line overwrites angle with the
        // second.
        const auto spread = [first = angle](float second) { return std::abs(second - first); };
        angle = i == 0 ? anyAngle() : DrawUntil(anyAngle, spread, kLeastSpread);

        // The depths are 1.1 and 1.101, so that two overlapping spots never share one.
        const Vec3 offset(distance * UnitVector(angle), kSpotSetBack + static_cast<float>(i) / 1000);
        Level23_DirtySpot& spot = prefab_DirtySpot.Instantiate();
        spot.ShowSpot(object().Position() + offset, time);
        // The spot belongs to the letter picture and not to the patch, so it does not fade or go
        // away with the patch.
        spot.object().SetParent(&LetterPicture());
    }
}

void Level23_Vegitables::GenerateRndItem() {
    // The type is kept as well as the image, because OnTap has to tell garlic from the rest.
    curType = FoodTypes::FoodTypeByCategory(FOOD_CATEGORY::VEGGIES);
    selfSprite->SetImage(FoodTypes::FoodTypeToString(curType));
}

void Level23_Vegitables::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    FeedMainAnimal(object(), {.isRefused = curType == FOOD_TYPE::garlic}).fallDownScale = Vec2(kRefusedScale);
}

}  // namespace zimblora
