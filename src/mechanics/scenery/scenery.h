#pragma once

#include "framework/level/depths.h"
#include "mechanics/motion/particles.h"

namespace zimblora {

// What moves in a scene's background, one call for each thing. A layout makes them once its level and
// background exist. Places are those of the background's drawing: 768 by 1024, with y down.
// A picture shows at the size it was drawn, times `scale`.

// The point of the world that shows that point of the background's drawing.
Vec3 OnBackground(Vec2 at, float depth);

struct PropOptions {
    std::string image;
    Vec2 at{};  // of its pivot
    float depth = depth::kScenery;
    float scale = 1;
    bool isMirrored = false;
};

struct SwayOptions {
    Vec2 angle{3, 5};    // degrees to each side
    Vec2 time{2.5f, 4};  // seconds from side to side
};

Sprite& AddProp(const PropOptions& options);
Sprite& AddSwayingProp(const PropOptions& options, const SwayOptions& sway = {});
// Clockwise.
Sprite& AddTurningProp(const PropOptions& options, float secondsPerTurn = 14);
Sprite& AddFloatingProp(const PropOptions& options);

struct CloudOptions {
    std::vector<std::string> images{"cloud_1", "cloud_2", "cloud_3"};  // one cloud of each
    Vec2 heights{70, 230};                                             // the y of the first and of the last
    Vec2 speed{0.08f, 0.22f};                                          // units a frame
    float depth = 9;
    float scale = 1;
    Color color = kWhite;
};

void AddClouds(const CloudOptions& options = {});

struct ParticleOptions {
    std::string image;
    float zoom = 1;  // makes up for a class that sets its sprite's scale: 2.5 where that is about 0.4
    ParticlesGenerationController::SIDE_TYPE from = ParticlesGenerationController::SIDE_TYPE::up;
    Vec2 firstCount{5, 10};
    Vec2 count{1, 5};         // in each later batch
    Vec2 interval{5, 9};      // seconds
    Vec2 border{2.1f, 2.1f};  // the view's width over the reach to the left and to the right
    float depth = 6;
};

// `addParticle` puts the particle's behaviour on an object that has its sprite.
ParticlesGenerationController& AddParticles(const ParticleOptions& options,
                                            std::function<ParticlesItem&(SceneObject&)> addParticle);

template <std::derived_from<ParticlesItem> Particle>
ParticlesGenerationController& AddParticles(const ParticleOptions& options) {
    return AddParticles(options, [](SceneObject& root) -> ParticlesItem& { return root.Add<Particle>(); });
}

struct LeafOptions {
    int pictures = 2;  // "leaf_1" to this
    float scale = 1;
    float depth = 6;
};

void AddFallingLeaves(const LeafOptions& options = {});
void AddBubbles(const std::string& image = "bubble");

struct FishOptions {
    std::string image;         // facing right
    std::vector<float> lanes;  // the y of each
    Vec2 speed{18, 34};        // units a second
    Vec2 scale{0.8f, 1};
    Vec2 gap{220, 380};
    float depth = 8;
};

void AddFishLanes(const FishOptions& options);

struct CrossingOptions {
    std::vector<std::string>
        rigs;  // drawn head up, with a looping "Move"; "butterfly" or "dragonfly" by default
    float scale = 0.45f;
    Vec2 speed{70, 120};  // units a second
    Vec2 delay{3, 7};     // seconds before each crossing
    float depth = 5;
};

void AddButterfly(const CrossingOptions& options = {});
void AddDragonfly(const CrossingOptions& options = {});

struct FlyerOptions {
    std::string image;  // facing right
    int count = 1;
    float scale = 1;
    Vec2 speed{50, 80};  // units a second
    float depth = 5;
};

// Birds that cross the view now and then.
void AddCrossingFlyers(const FlyerOptions& options);
// Bees and fireflies that never leave it.
void AddWanderingFlyers(const FlyerOptions& options);

}  // namespace zimblora
