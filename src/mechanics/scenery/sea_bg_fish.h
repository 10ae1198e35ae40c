#pragma once

#include "framework/util/object_pool.h"

namespace zimblora {

// One lane of distant fish.
struct SeaBgFishHighway {
    std::string name;
    Vec2 yPosLimits{};
    Vec2 speedLimits{};  // units a second
    Vec2 scaleLimits{1};
    Vec2 distaneLimits{};  // from one fish to the next
    float zOrder = 0;

    bool isInit = false;
    float currentYpos = 0;
    float currentSpeed = 0;
    float currentScale = 0;
    float currentDistance = 0;
    float currentDirection = 0;  // +1 swims right

    void OnInit();
    // Drawn once, so that no fish overtakes another.
    float CurrentSpeed();
    // Drawn afresh each time.
    float CurrentYpos() { return currentYpos = random::Float(yPosLimits); }
    float CurrentScale() { return currentScale = random::Float(scaleLimits); }
    float CurrentDistance() { return currentDistance = random::Float(distaneLimits); }
};

// Swims across the view the way its sprite faces, over and over.
class SeaBgFish final : public ObjectPoolItem {
public:
    Ref<Sprite> selfSprite;
    float speed = 0;

    Vec3 StartPos() const { return startPos; }
    // Also puts the fish there.
    void SetStartPos(Vec3 position);
    void Move();

    HEARS(ObjectPoolItem, OnMoveComplete, OnMoveYUpdate)

private:
    // From the middle of the view to where the fish has just left it.
    float WayOut() const;
    void OnMoveComplete();
    void OnMoveYUpdate(float y) { object().SetY(y); }

    Vec3 startPos{};
};

// Fills its lanes with fish.
class SeaBgFishGeneration final : public ObjectPoolController {
public:
    using ObjectPoolController::ObjectPoolController;

    std::vector<SeaBgFishHighway> list_Highway;

    void OnBegin() override { GenerationFish(); }

private:
    void GenerationFish();
    void AddFish(SeaBgFishHighway& lane, Vec3 position);
    // Keeps the lanes to the left and to the right in balance.
    int GetDirection();

    int summHighwayDirection = 0;
};

}  // namespace zimblora
