/*
 * Splits dropped honey into combs, which keep the base class's touch, and jars, which fly into the
 * swaying hive. SetStartPosition settles the kind, and a touched jar goes to AddHoney, which moves
 * it to the door. The tweens then call the hive's handlers by name with the jar as argument: the
 * first carries it inside, the last destroys it.
 */
#include "scenes/drops/level104_queen_bee/honey.h"

#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/object_rotation.h"

namespace zimblora {
namespace {

constexpr float kJarSpeed = 300;
constexpr float kJarScaleAtDoor = 0.12f;
constexpr float kStoreroomX = 100;  // from the hive's origin
constexpr float kInFront = 0.001f;
constexpr Vec2 kTilt{5, 8};  // degrees

}  // namespace

void Level104_HoneyItem::SetStartPosition() {
    // About half become jars; a comb keeps the picture it was made with.
    isHoneyButtle = random::Percent() > 50;
    if (isHoneyButtle) selfSprite->SetImage("honey_4");
    CatchingAnimalItem::SetStartPosition();
}

void Level104_HoneyItem::OnStartPositionComplete() {
    // Watching starts only here, so a tap does not count while the item is still on its way.
    DragService().AddWatchObject(selfSprite->object(),
                                 {.component = this, .kind = touchType::touchTestBy_objectSizeGetter});
}

void Level104_HoneyItem::OnTouch() {
    if (!isHoneyButtle) return CatchingAnimalItem::OnTouch();
    Level104_BeeHouse::instance->AddHoney(*this);
    // A jar skips the base OnTouch, so it asks for its sound itself.
    OnTouchAudioEffect();
}

void Level104_HoneyItem::OnTouchAudioEffect() { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }

void Level104_BeeHouse::OnBegin() {
    const float size = random::Float(kTilt);
    const float tilt = size * UsefulFeatures::GetSign();
    Sway(object(), tilt, random::Whole(8, 12));
}

void Level104_BeeHouse::AddHoney(Level104_HoneyItem& item) {
    const Vec2 door = pointDoor->Position();
    // Both tweens share this time, so the jar is smallest just as it arrives: 600 units at 300
    // take 2 seconds.
    const float time = Distance(item.object().Position(), door) / kJarSpeed;
    tween::MoveTo(item.object(), {.x = door.x,
                                  .y = door.y,
                                  .time = time,
                                  .ease = Ease::linear,
                                  .onComplete = "OnFirstMoveComplete",
                                  .listener = object(),
                                  .argument = item});
    tween::ScaleTo(item.object(),
                   {.x = kJarScaleAtDoor, .y = kJarScaleAtDoor, .time = time, .ease = Ease::easeInExpo});
}

void Level104_BeeHouse::OnFirstMoveComplete(Level104_HoneyItem& item) {
    // The door lies 0.1 behind the hive, so the jar lands at 0.099 behind it: in front of the
    // door, yet hidden by the wall.
    item.object().SetZ(pointDoor->Z() - kInFront);
    tween::MoveTo(item.object(), {.x = object().X() + kStoreroomX,
                                  .speed = kJarSpeed,
                                  .ease = Ease::linear,
                                  .onComplete = "OnLastMoveComplete",
                                  .listener = object(),
                                  .argument = item});
}

}  // namespace zimblora
