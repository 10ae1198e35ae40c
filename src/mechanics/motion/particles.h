#pragma once

#include "framework/util/object_pool.h"

namespace zimblora {

// A leaf, bubble or raindrop. Its motion ends with "OnMoveComplete".
class ParticlesItem : public ObjectPoolItem {
public:
    enum class SCALE_TYPE { small, middle, big, normal };

    Ref<Sprite> selfSprite;
    SCALE_TYPE selfScaleType = SCALE_TYPE::small;

    virtual void StartMove() {}
    void OnMoveComplete();

    HEARS(ObjectPoolItem, OnMoveComplete)
};

// Sends out particles in batches: the first all over the view, the rest from beyond its top or bottom.
class ParticlesGenerationController final : public ObjectPoolController {
public:
    enum class SIDE_TYPE { down, up };

    using ObjectPoolController::ObjectPoolController;

    Vec2 countParticleGenerationFirst{5, 10};
    Vec2 countParticleGeneration{1, 5};
    Vec2 timeParticleGeneration{5, 9};  // seconds between batches
    Vec2 borderKoefX{2.1f, 2.1f};       // divide the view's width into the reach to the left and to the right
    SIDE_TYPE genedationSide = SIDE_TYPE::down;

    // One batch now, and the next in its time.
    void ParticlesGeneration();
    void ParticlesGeneration(int genCount, Vec2 rndDistanceX, Vec2 rndDistanceY);
    int GetRndCoun(bool isFullScreen) const;
    Vec2 GetRndDistX(bool isFullScreen) const;
    Vec2 GetRndDistY(bool isFullScreen) const;
    // Pushes the item outwards until it is clear of the rest of its batch.
    void CheckPosition(const std::vector<ParticlesItem*>& batch, ParticlesItem& item) const;

    void OnBegin() override { ParticlesGeneration(); }
    HEARS(ObjectPoolController, ParticlesGeneration)

private:
    float Outwards() const { return genedationSide == SIDE_TYPE::up ? 1 : -1; }

    bool isFirstGen = true;
};

}  // namespace zimblora
