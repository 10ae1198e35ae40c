/*
 * Handles what the barrel spills and how the river reacts. Each dropped item is made a stone or
 * trash by an even chance; that choice selects its picture, and later decides whether a tap counts
 * it or lets it fall away. Bubbles rise to a random height, fade there by a tween, and report the
 * end of their move when it is done.
 */
#include "scenes/catching/level27_pike/level27.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kStonePictures = 5;
constexpr int kTrashPictures = 4;
constexpr float kSpillDelay = 0.2f;
constexpr Vec2 kSpill{-50, 180};

// Heights in the river.
constexpr float kHighestWake = 250;
constexpr Vec2 kBubbleFadeHeight{200, 300};
constexpr float kAboveSurface = 330;

constexpr Vec2 kBubbleFadeTime{0.2f, 0.5f};

}  // namespace

void Level27_PikeController::GenerateStep(const Points& legs) {
    if (!selfAnim->IsPlaying("Static")) Audio().PlaySoundEffect(SOUND_TYPE::FISH);
    // The wake is left out above this height, though the sound above is not.
    if (object().Y() <= kHighestWake) SwimmingAnimal::GenerateStep(legs);
}

void Level27_BarrelController::GenerateItemType() {
    // The hollow and the point that items come from must follow the bone, or they would stay
    // behind when the animation moves the barrel.
    SceneObject* barrel = SmoothMoviesController::GetBone(*selfAnim, "Barrel");
    backImgGO->SetParent(barrel);
    pointItem->SetParent(barrel);
}

CatchingAnimalItem* Level27_BarrelController::DropItem() {
    // A null from the base class stays null through the cast, so one check covers both cases.
    auto* item = dynamic_cast<Level27_Item*>(CatchingLittleAnimal::DropItem());
    if (item) item->SetIsStone(random::Percent() < 50);
    return item;
}

void Level27_BarrelController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_SHE, CATCH_HER, CATCH_BURREL}});
}

void Level27_Item::SetIsStone(bool value) {
    isStone = value;
    // Stones and trash each remember their own last picture, shared by all items. The reference
    // stores the new id where the next draw of the same kind will look for it.
    int& picture = isStone ? prevStoneId : prevItemId;
    picture = UsefulFeatures::GenerateRndId(1, 1 + (isStone ? kStonePictures : kTrashPictures), picture);
    selfSprite->SetImage(Numbered(isStone ? "stone_" : "item_", picture));
    SpriteTexturesController::ChangeTextures(object());
}

void Level27_Item::OnBegin() {
    dropDelay = kSpillDelay;
    dropDistance = kSpill;
    SetStartPosition();
}

void Level27_Item::OnTouch() {
    // Trash too: another tap would start its fall all over again.
    DragService().RemoveWatchObject(object());
    if (isStone) {
        Audio().PlaySoundEffect(SOUND_TYPE::BELL);
        TextCounterController::instance.As<Level27_TextCounter>()->IncreaseCount(object());
    } else {
        DropAsTrash(object(), selfSprite->Size());
    }
}

void Level27_ParticlesBubble::StartMove() {
    // A finished fade leaves the bubble at zero alpha, so it would be invisible on its next rise.
    selfSprite->color = kWhite;
    topBorder = random::Float(kBubbleFadeHeight);
    SeaWaterBubble::StartMove();
    isHide = false;
}

void Level27_ParticlesBubble::OnFrame() {
    // isHide starts as true, which keeps a bubble idle here until StartMove clears it, and it also
    // lets the fade begin just once per rise.
    if (isHide || object().Y() <= topBorder) return;
    isHide = true;
    StartHide();
    if (object().Y() > kAboveSurface) OnMoveComplete();
}

void Level27_ParticlesBubble::StartHide() {
    tween::ValueTo(object(), {.from = 1,
                              .to = 0,
                              .time = random::Float(kBubbleFadeTime),
                              .onUpdate = "OnHideUpdate",
                              .onComplete = "OnMoveComplete"});
}

}  // namespace zimblora
