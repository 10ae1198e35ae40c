/*
 * Decides what a touched item does: the cannon fires, anything else flies into the chest. A shot
 * takes a bullet from the general's pool and launches it, then the cannon recoils, rolls back and
 * is ready again in OnReturnStartComplete. The bullet flies independently of that and returns to
 * the pool once it is out of view.
 */
#include "scenes/hidden/level108_lemur/level108.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kElevation = 40;  // of the barrel, in degrees
constexpr float kRecoil = 30;
constexpr float kRecoilSpeed = 80;
constexpr float kReturnSpeed = 30;
constexpr float kBulletSpeed = 400;
constexpr float kBulletStartScale = 0.8f;

}  // namespace

ObjectPoolController& Level108_General::Script_ObjectPoolBulletController() {
    if (!script_ObjectPoolBulletController)
        script_ObjectPoolBulletController = object().Add<ObjectPoolController>(prefab_Bullet);
    return *script_ObjectPoolBulletController;
}

void Level108_General::OnAnimalsStartPositionComplete() {
    FallingHidenGeneral::OnAnimalsStartPositionComplete();
    script_Level14_BoxController->ShowBox();
}

void Level108_General::OnObjectTouch(WatchTouchableObjects& record) {
    Level108_Item& item = *record.selfComponent.As<Level108_Item>();
    if (item.ItemID() == Level108_Item::kCannon) {
        // The cannon stays in play, so its record is handed back to be touched again. Treasure is
        // not handed back, and when the chest has no free slot it gets no flight and no bell.
        DragService().AddWatchObject(record);
        item.Fire();
    } else if (script_Level14_BoxController->AddItem(item.object())) {
        Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    }
}

void Level108_Item::GenerateRndItem() {
    // Draws 1 to 9, where 9 is the cannon.
    itemID = random::Int(1, kCannon + 1);
    if (selfSprite) selfSprite->SetImage(Numbered("item_", itemID));
}

void Level108_Item::Fire() {
    // Tests and clears the flag in one step. A tap during the recoil must stop here, before
    // startPos is overwritten, or the cannon would come to rest at some midway point.
    if (!std::exchange(isBulletReady, false)) return;
    startPos = object().Position();
    auto& bullet = Level<Level108_General>().Script_ObjectPoolBulletController().getObject<Level108_Bullet>();
    // Must come before Move, which works out the flight from where the bullet is.
    bullet.object().SetPosition(bulletPointGO->Position());
    bullet.Move();
    RecoilBack();
}

void Level108_Item::RecoilBack() {
    // Straight back along the barrel: at 40 degrees, a recoil of 30 is about 23 to the left and 19
    // down.
    const Vec2 back = Vec2(object().Position()) - kRecoil * UnitVector(kElevation);
    tween::MoveTo(object(), {.x = back.x,
                             .y = back.y,
                             .speed = kRecoilSpeed,
                             .ease = Ease::easeOutSine,
                             .onComplete = "ReturnStart"});
}

void Level108_Item::ReturnStart() {
    tween::MoveTo(object(), {.x = startPos.x,
                             .y = startPos.y,
                             .speed = kReturnSpeed,
                             .ease = Ease::easeInOutSine,
                             .onComplete = "OnReturnStartComplete"});
}

void Level108_Bullet::OnBegin() { SpriteTexturesController::ChangeTextures(object()); }

void Level108_Bullet::Move() {
    Audio().PlaySoundEffect(SOUND_TYPE::BURST);
    const Vec2 way = UnitVector(kElevation);
    // The length along the barrel's line that lifts the bullet's centre half its height above the
    // view. A rise of 450 needs 450 / 0.643, about 700, which takes 1.75 at a speed of 400. The
    // elevation must not be 0, as way.y is the divisor.
    const float flight = (View().top() + selfSprite->Size().y / 2 - object().Y()) / way.y;
    const Vec2 target = Vec2(object().Position()) + flight * way;
    const float time = flight / kBulletSpeed;
    // Grows from 0.8 to its own scale, over the same time as the flight.
    tween::ScaleFrom(
        object(), {.x = kBulletStartScale, .y = kBulletStartScale, .time = time, .ease = Ease::easeOutSine});
    tween::MoveTo(object(), {.x = target.x,
                             .y = target.y,
                             .time = time,
                             .ease = Ease::easeOutSine,
                             .onComplete = "OnMoveComplete"});
}

}  // namespace zimblora
