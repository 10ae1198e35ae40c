/*
 * Sends a bucket along or down the strokes of a letter and makes what it spills either food or
 * trash. The stroke's flag picks between the base class's own walk and an upright run that starts
 * above the view and ends below it. DropItem settles the kind of each item as it leaves the
 * bucket, and the item's OnTouch later branches on that choice.
 */
#include "scenes/catching/level6_raccoon/level6.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kFoodPictures = 5;
constexpr int kTrashPictures = 7;
constexpr float kWalkInSpeed = 200;
constexpr float kDownwardsAngle = -90;  // for the whole of a stroke that leads down, whatever its turns
constexpr Vec2 kHopOffUpright{150, 10};
constexpr float kBehindBucket = 0.1f;

}  // namespace

void Level6_BucketController::OnCreate() {
    speedStartPosition = kWalkInSpeed;
    AnimalsAnimationGeneral::OnCreate();
    bucketBottomGO->SetParent(SmoothMoviesController::GetBone(*selfAnim, "Top"));
}

bool Level6_BucketController::IsHorisontalDirection() const {
    // pathId is the index, so the letter must hold one flag for each stroke.
    return LetterPicture().Get<Level6_LettersController>()->pathArrayDirectionHorisontal[pathId];
}

void Level6_BucketController::SetStartPositionStart() {
    // Angle 0 clears the -90 that an earlier downward stroke may have left.
    if (IsHorisontalDirection()) return object().SetLocalAngle(0);
    const Vec3 start = CurrentPath().path->GetPointAt(0);
    // With bounds 200 high, y is 100 above the top edge, while x and z come from the stroke's
    // first point.
    object().SetPosition({start.x, View().top() + selfAnim->Bounds().size.y / 2, start.z});
    object().SetLocalAngle(kDownwardsAngle);
}

void Level6_BucketController::MoveAway() {
    if (IsHorisontalDirection()) return CatchingLittleAnimal::MoveAway();
    CatchingLittleAnimal::MoveAway({object().X(), View().bottom() - selfAnim->Bounds().size.y});
}

CatchingAnimalItem* Level6_BucketController::DropItem() {
    auto* item = dynamic_cast<Level6_Item*>(CatchingLittleAnimal::DropItem());
    if (!item) return nullptr;
    if (!IsHorisontalDirection()) item->dropDistance = kHopOffUpright;
    // Roughly six items in ten are food.
    item->SetIsEating(random::Percent() > 40);
    return item;
}

void Level6_BucketController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HE, CATCH_HIM, CATCH_TRASH}, .alternative = EAT_CATCH});
}

void Level6_Item::SetIsEating(bool isFood) {
    isEating = isFood;
    selfSprite->SetImage(isFood ? AnyVariant("item_eat_", kFoodPictures)
                                : AnyVariant("item_", kTrashPictures));
}

void Level6_Item::OnStartPositionComplete() {
    // A greater z lies further back, so the item ends up behind the bucket.
    object().SetZ(object().Z() + kBehindBucket);
    CatchingAnimalItem::OnStartPositionComplete();
}

void Level6_Item::OnTouch() {
    if (isEating) {
        CatchingAnimalItem::OnTouch();
        Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    } else {
        // Trash skips the base touch: it falls away and the animal droops.
        DropAsTrash(object(), selfSprite->Size());
        script_AnimalGeneral->Droop();
    }
}

}  // namespace zimblora
