/*
 * Drives the chased animal through the strokes of a letter, one after another. For each stroke it
 * waits out of view, walks to the start, is moved along by contacts until pathProgress reaches 1,
 * then runs off to the right. pathProgress and pathId place it on the curve and also steer the
 * pattern cleaners, so position and painting advance together. Its collider is enabled only while
 * it is on a stroke, and IsOnPath reads that as the state. Tweens and timers call the next step by
 * name.
 */
#include "mechanics/catching/catching_little_animal.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/layers.h"
#include "mechanics/patterns/pattern.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {
namespace {

constexpr float kPushesPerJump = 75;
constexpr float kRunOffSpeed = 300;
constexpr float kPauseBetweenStrokes = 2;

}  // namespace

void CatchingLittleAnimal::OnBegin() {
    AnimalsAnimationGeneral::OnBegin();
    GenerateItemType();
}

const std::vector<LetterBezierStruct>& CatchingLittleAnimal::PathMoveArr() const {
    // Filled on demand because OnCreate already needs the first stroke. The cast throws if the
    // level's letters controller is of another kind.
    if (pathMoveArr.empty())
        pathMoveArr = dynamic_cast<LetterBezierCurveController&>(*Level().GetLettersController()).pathMoveArr;
    return pathMoveArr;
}

void CatchingLittleAnimal::StartPos() {
    SetOnPath(false);
    const Vec3 start = CurrentPath().path->GetPointAt(0);
    // Measured to its farther side, so that no tail shows whichever way it faces.
    const Rect bounds = selfAnim->Bounds();
    // With bounds reaching 60 to the right of the object and 90 to the left, reach is 90 on either
    // side.
    const float reach = std::max(bounds.right() - object().X(), object().X() - bounds.left());
    SetPos({start.x < View().center().x ? View().left() - reach : View().right() + reach, start.y, start.z});
}

void CatchingLittleAnimal::SetStartPosition() {
    const float cycle =
        selfAnim->HasClip("Move") ? SmoothMoviesController::GetAnimationTime(*selfAnim, "Move") : 1;
    const Vec2 start = CurrentPath().path->GetPointAt(0);
    // Rounded down to whole cycles so that the walk ends as the clip does. For a distance of 450
    // at speed 100 and a cycle of 0.8, 5.6 becomes 5 cycles, a walk of 4 seconds.
    const float cycles = std::trunc(Distance(object().Position(), start) / speedStartPosition / cycle);
    tween::MoveTo(object(), {.x = start.x,
                             .y = start.y,
                             .time = cycle * cycles,
                             .ease = Ease::linear,
                             .onStart = "SetStartPositionStart",
                             .onUpdate = "OnSetPositionUpdate",
                             .onComplete = "SetStartPositionComplete"});
}

void CatchingLittleAnimal::SetStartPositionComplete() {
    if (PatternCleanerController::instance) PatternCleanerController::instance->ActivatePath(pathId);
    // Progress is reset before the collider goes on, so the first contact counts from the start of
    // the stroke.
    pathProgress = 0;
    SetOnPath(true);
    StartTongueTimer();
    OnCatchingLittleAnimalStartPositionComplete();
}

bool CatchingLittleAnimal::Move() {
    // The walk must not replace the jump clip while that plays.
    if (!isJump) AnimalsAnimationGeneral::Move();
    return true;
}

void CatchingLittleAnimal::OnContactBegin(Collider& other) {
    // Contacts during a jump are ignored, so one catch gives one jump and one drop. OnContactStay
    // comes here too, so a lasting touch keeps pushing.
    if (isJump || other.object().layer != kAnimalLayer) return;
    if (&other.object() == &MainAnimal().selfAnim->object()) {
        pathProgress += CurrentPath().speed;
        Move();
    } else {
        Jump();
    }
    SetPos(CurrentPath().path->GetPointAt(pathProgress));
    OnContactBegin();
}

void CatchingLittleAnimal::SetPos(Vec3 position) {
    object().SetPosition(position);
    if (PatternController::instance) PatternController::instance->ActivatePattern(position);
    if (const auto cleaners = PatternCleanerController::instance) {
        // These take the current progress and stroke, so both fields must be up to date before
        // SetPos is called.
        cleaners->SetBorder(pathProgress, pathId);
        cleaners->MoveTo(pathProgress, pathId);
    }
}

void CatchingLittleAnimal::Jump() {
    isJump = true;
    const float length = SmoothMoviesController::PlayAnimation(*selfAnim, "Jump");
    // The leap fills the middle of the clip: with a length of 1 second it starts at 0.1 and ends
    // at 0.9. isJump holds until then.
    tween::ValueTo(object(), {.from = pathProgress,
                              .to = pathProgress + kPushesPerJump * CurrentPath().speed,
                              .time = 0.8f * length,
                              .delay = length / 10,
                              .onUpdate = "OnByPathMoveUpdate",
                              .onComplete = "OnJumpComplete"});
    VoiceCatchPlay();
    Smile();
    DropItem();
}

void CatchingLittleAnimal::OnByPathMoveUpdate(float progress) {
    // A jump can pass the end of the stroke while its tween still runs. OnFrame has then turned
    // the collider off, and this keeps late updates from pulling the animal back from its run.
    if (!IsOnPath()) return;
    pathProgress = progress;
    SetPos(CurrentPath().path->GetPointAt(progress));
}

void CatchingLittleAnimal::VoiceCatchPlay() {
    if (Audio().IsVoicePlayNow()) return;
    Audio().FadeOut(VOICE_TYPE::ALL);
    // A roll of up to 50 goes to VoiceFullCatchPlay, which is empty in this class, so such a catch
    // stays silent unless a subclass overrides it.
    if (random::Percent() <= 50) return VoiceFullCatchPlay();
    Audio().PlayVoice(VOICE_TYPE::CATCH);
}

CatchingAnimalItem* CatchingLittleAnimal::DropItem() {
    if (prefab_ItemsList.empty()) return nullptr;
    prevItemsPrefabId =
        UsefulFeatures::GenerateRndId(0, static_cast<int>(prefab_ItemsList.size()), prevItemsPrefabId);
    // Linked and placed at pointItem, from where the item begins its hop. The parent link is what
    // lets its landing be reported.
    CatchingAnimalItem& item = prefab_ItemsList[prevItemsPrefabId].Instantiate();
    item.parent = this;
    item.script_AnimalGeneral = MainAnimal();
    item.object().SetPosition(pointItem->Position());
    return &item;
}

void CatchingLittleAnimal::OnFrame() {
    AnimalsAnimationGeneral::OnFrame();
    // Progress stays at 1 or more during the run, so isMoveAway is needed to keep it from starting
    // again every frame.
    if (isMoveAway || pathProgress < 1) return;
    SetOnPath(false);
    MoveAway();
}

void CatchingLittleAnimal::MoveAway() {
    MoveAway({View().right() + selfAnim->Bounds().size.x, object().Y()});
}

void CatchingLittleAnimal::MoveAway(Vec2 pos) {
    isMoveAway = true;
    OnCatchingLittleAnimalOnePathComplete();
    // Progress may have overshot, say to 1.03, so the cleaner is sent to exactly 1 to finish the
    // stroke.
    if (PatternCleanerController::instance) PatternCleanerController::instance->MoveTo(1, pathId);
    tween::MoveTo(object(), {.x = pos.x,
                             .y = pos.y,
                             .speed = kRunOffSpeed,
                             .ease = Ease::linear,
                             .onUpdate = "OnSetPositionUpdate",
                             .onComplete = "OnMoveAwayComplete"});
}

void CatchingLittleAnimal::OnMoveAwayComplete() {
    // After the last stroke isMoveAway stays set, which keeps OnFrame from starting another run.
    if (pathId + 1 == std::ssize(PathMoveArr())) return OnCatchingLittleAnimalAllPathComplete();
    ++pathId;
    isMoveAway = false;
    // Stroke and progress change before StartPos, which hands both to the cleaners.
    pathProgress = 0;
    StartPos();
    Invoke("SetStartPosition", kPauseBetweenStrokes);
}

void CatchingLittleAnimal::ShowAnimalTongue() {
    ShowTongue();
    HideTongue(0.8f);
    // Sets itself again, so the teasing repeats until StopTongueTimer cancels it.
    StartTongueTimer();
}

CatchingAnimalItem* CatchingLittleAnimalWithFood::DropItem() {
    CatchingAnimalItem* item = CatchingLittleAnimal::DropItem();
    // The item gets the food shown until now, and only then is the next one chosen. With nothing
    // dropped the cast gives null and is skipped.
    if (auto* food = dynamic_cast<CatchingAnimalItemFood*>(item)) food->SetSelfFoodType(foodType);
    GenerateItemType();
    return item;
}

void CatchingLittleAnimalWithFood::GenerateItemType() {
    AvailableFoodType();
    foodType = prevFoodType = DrawUntil([this] { return GetRndFoodType(); },
                                        [this](FOOD_TYPE type) { return type != prevFoodType; }, 1);
    // The exchange below starts from the cheese picture, so the bone first gets its own images
    // back.
    selfAnim->RestoreImages("Item");
    SmoothMoviesController::SetBoneVisible(*selfAnim, "Item", true);
    SmoothMoviesController::ChangeImages(*selfAnim, "Item", FoodTypes::FoodTypeToString(FOOD_TYPE::cheese),
                                         CatchingAnimalItemFood::CarriedImage(foodType));
}

void CatchingLittleAnimalWithFood::AvailableFoodType() {
    using enum FOOD_TYPE;
    // A list filled beforehand is kept as it is.
    if (availableFoodType.empty()) availableFoodType = {cheese, chiken, egg, fish, sausage};
}

}  // namespace zimblora
