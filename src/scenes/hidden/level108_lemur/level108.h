#pragma once

#include "framework/util/object_pool.h"
#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "scenes/hidden/level108_lemur/box.h"

namespace zimblora {

// On an island, the lemur finds treasure under maps and fills a chest with it. One find is a cannon.

class Level108_Bullet final : public ObjectPoolItem {
public:
    Ref<Sprite> selfSprite;

    // Up and to the right, out of the top of the view.
    void Move();

    void OnBegin() override;
    HEARS(ObjectPoolItem, OnMoveComplete)

private:
    void OnMoveComplete() { ReturnToPool(); }
};

class Level108_General final : public FallingHidenGeneral {
public:
    Ref<Level108_BoxController> script_Level14_BoxController;
    Template<Level108_Bullet> prefab_Bullet;

    ObjectPoolController& Script_ObjectPoolBulletController();

private:
    void OnAnimalsStartPositionComplete() override;
    void OnObjectTouch(WatchTouchableObjects& record) override;

    Ref<ObjectPoolController> script_ObjectPoolBulletController;
};

class Level108_LemurController final : public AnimalsAnimationGeneral {};
class Level108_MapController final : public FallingHidenController {};
class Level108_Map final : public FallingHidenItem {};

// A piece of treasure, or the cannon.
class Level108_Item final : public FallingHidenObjectStatic {
public:
    static constexpr int kCannon = 9;  // the last picture

    Ref<SceneObject> bulletPointGO;

    int ItemID() const { return itemID; }
    // Nothing until it has rolled back from the last shot.
    void Fire();

    HEARS(FallingHidenObjectStatic, ReturnStart, OnReturnStartComplete)

private:
    void GenerateRndItem() override;
    void RecoilBack();
    void ReturnStart();
    void OnReturnStartComplete() { isBulletReady = true; }

    int itemID = 0;
    bool isBulletReady = true;
    Vec3 startPos{};
};

}  // namespace zimblora
