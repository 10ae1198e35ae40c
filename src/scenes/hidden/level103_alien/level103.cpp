#include "scenes/hidden/level103_alien/level103.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/fall_down_object.h"

namespace zimblora {
namespace {

using SIDE_POSITION = SidePositionGeneration::SIDE_POSITION;

constexpr float kAsteroidGap = 50;
constexpr Vec2 kPeekStart{0, 10};
constexpr int kMicrobePictures = 9;

}  // namespace

ObjectPoolController& Level103_General::Script_ObjectPoolController() {
    if (!script_ObjectPoolController)
        script_ObjectPoolController = object().Add<ObjectPoolController>(prefab_Ufo);
    return *script_ObjectPoolController;
}

void Level103_General::OnObjectTouch(WatchTouchableObjects& record) {
    auto& saucer = Script_ObjectPoolController().getObject<Level103_Ufo>();
    Audio().PlaySoundEffect(SOUND_TYPE::MICROB);
    const Vec3 start = SidePoint(random::Int(0, kSides), saucer.Size(), record.selfObj->Z() - 1);
    saucer.MoveToAlien(start, *record.selfComponent.As<Level103_Microbe>());
}

FallingItems* Level103_AsteroidController::GenerateOneItem(SceneObject& pointGO) {
    FallingItems& asteroid = *FallingHidenController::GenerateOneItem(pointGO);
    const auto draw = [&] {
        return SidePositionGeneration::GetRndSidePos(sideNum, asteroid.selfSprite->Size(),
                                                     asteroid.object().Z());
    };
    const auto gap = [&](Vec3 start) {
        float nearest = kAsteroidGap;
        for (const auto& other : list_Items)
            nearest = std::min(nearest, Distance(start, other->object().Position()));
        return nearest;
    };
    asteroid.SetStartPosition(DrawUntil(draw, gap, kAsteroidGap));
    asteroid.moveEaseType = Ease::easeOutQuad;
    sideNum = static_cast<SIDE_POSITION>((static_cast<int>(sideNum) + 1) % kSides);
    return &asteroid;
}

void Level103_Asteroid::FallObjectDown() {
    FallDownObject& flight = FallDownObject::Of(object()).Tossed();
    flight.OnFallDownObjectComplete = {this, &Level103_Asteroid::OnFallDownObjectComplete};
    flight.FallDown(beginPos);
}

void Level103_Asteroid::ShowItem() { FallingHidenItem::ShowItem(Beside(kPeekStart)); }

void Level103_Microbe::GenerateRndItem() {
    alienId = random::Int(1, kMicrobePictures + 1);
    selfSprite->SetImage(Numbered("alien_", alienId));
}

}  // namespace zimblora
