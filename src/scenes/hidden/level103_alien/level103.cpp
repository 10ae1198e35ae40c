/*
 * Sends a saucer for each microbe touched, gives the asteroids their start and draws the microbes'
 * pictures. A touch takes a saucer from the pool, puts it beyond a random side and hands it the
 * microbe; from there the saucer steers itself.
 */
#include "scenes/hidden/level103_alien/level103.h"

#include "framework/util/text.h"

namespace zimblora {
namespace {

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
    // A smaller Z is nearer to the viewer, so the saucer passes in front of the microbe it comes
    // for.
    const Vec3 start = SidePoint(AnySide(), saucer.Size(), record.selfObj->Z() - 1);
    saucer.MoveToAlien(start, *record.selfComponent.As<Level103_Microbe>());
}

FallingItems* Level103_AsteroidController::GenerateOneItem(SceneObject& pointGO) {
    FallingItems& asteroid = *FallingHidenController::GenerateOneItem(pointGO);
    asteroid.SetStartPosition(NextSidePoint(asteroid));
    asteroid.moveEaseType = Ease::easeOutQuad;
    return &asteroid;
}

void Level103_Asteroid::ShowItem() { FallingHidenItem::ShowItem(Beside(kPeekStart)); }

void Level103_Microbe::GenerateRndItem() {
    // The upper bound is exclusive, so this draws 1 to 9.
    alienId = random::Int(1, kMicrobePictures + 1);
    if (selfSprite) selfSprite->SetImage(Numbered("alien_", alienId));
}

}  // namespace zimblora
