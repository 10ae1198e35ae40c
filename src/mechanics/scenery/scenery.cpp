/*
 * Builds the moving background of a scene out of small objects, each with a sprite and a behaviour
 * that moves it. The prop calls all go through AddProp, which turns a point of the drawing into a
 * point of the world, and then add one kind of motion. Clouds are props too, but a single
 * SkyMoving object moves them and needs the background to exist first. Particles, fish and insects
 * are made later, so they are handed over as functions that build one on an empty object. Those
 * functions keep copies of what they need, because the options are gone by the time they run.
 */
#include "mechanics/scenery/scenery.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/move_random_traectory.h"
#include "mechanics/motion/object_rotation.h"
#include "mechanics/scenery/flyers.h"
#include "mechanics/scenery/leaves_and_snow.h"
#include "mechanics/scenery/sea_bg_fish.h"
#include "mechanics/scenery/sea_water_bubble.h"
#include "mechanics/scenery/sky_moving.h"

namespace zimblora {
namespace {

constexpr Vec2 kDrawingSize{768, 1024};
constexpr float kLaneSpread = 20;  // up and down

float Middle(Vec2 range) { return (range.x + range.y) / 2; }

Sprite& AddPicture(SceneObject& object, const std::string& image, float zoom = 1) {
    object.Add<SpriteTexturesController>();
    return object.Add<Sprite>(Sprite::Options{.image = image, .zoom = zoom});
}

// Gives null when no root has that name. SkyMoving reads its background through this pointer
// without testing it, so the background has to be made before the clouds.
PlaneTextureController* FindBackground() {
    const auto roots = engine().world.Roots();
    const auto found = std::ranges::find(roots, "Background", &SceneObject::name);
    return found == roots.end() ? nullptr : (*found)->Get<PlaneTextureController>();
}

// A flyer drawn from the side would be on its back whenever it heads left.
class BackUp final : public Behaviour {
public:
    // At an angle of 180 degrees the x of the unit vector is -1, so the picture is mirrored across
    // its own length and its feet point down again. At 0 degrees x is 1 and nothing changes.
    void OnFrame() override { object().SetScaleY(Sign(UnitVector(object().Angle()).x)); }
};

// The picture is a child so that the angle correction and the flip of BackUp stay apart from the
// flyer's own angle and scale, which belong to its movement.
Sprite& AddSideView(SceneObject& flyer, const std::string& image, float zoom, float angleError) {
    SceneObject& picture = flyer.AddChild("Picture");
    picture.SetLocalAngle(angleError);
    picture.Add<BackUp>();
    return AddPicture(picture, image, zoom);
}

// Each rig becomes one entry in the insect's list of prefabs. The usual rig names the object in
// any case, but is drawn only when the options list no rigs.
template <class Insect>
void AddInsect(const CrossingOptions& options, const std::string& usualRig, float zoom) {
    auto& insect = NewObject(usualRig, {0, 0, options.depth}).Add<Insect>();
    insect.speed = options.speed;
    insect.delay = options.delay;
    insect.angleError = 0;
    for (const std::string& rig : options.rigs.empty() ? std::vector{usualRig} : options.rigs) {
        // The rig and the zoom are captured by value: the list being looped over may be a
        // temporary that ends with the loop.
        insect.prefab_Buterfly.emplace_back(
            [rig, zoom = zoom * options.scale](SceneObject& root) -> BoneAnimation& {
                return BoneAnimation::AddTo(root, {.rig = rig, .zoom = zoom});
            });
    }
}

}  // namespace

// The drawing's centre becomes the world's origin and y is turned to point up. The corner {0, 0}
// gives (-384, 512), and {384, 512} gives (0, 0).
Vec3 OnBackground(Vec2 at, float depth) { return {(at - kDrawingSize / 2.f) * Vec2(1, -1), depth}; }

Sprite& AddProp(const PropOptions& options) {
    Sprite& sprite =
        AddPicture(NewObject(options.image, OnBackground(options.at, options.depth)), options.image);
    // Only x takes the minus sign, so a mirrored prop is flipped left to right and keeps its
    // height.
    sprite.scale = options.scale * Vec2(options.isMirrored ? -1 : 1, 1);
    return sprite;
}

Sprite& AddSwayingProp(const PropOptions& options, const SwayOptions& sway) {
    Sprite& sprite = AddProp(options);
    auto& rotation = sprite.object().Add<ObjectRotation>();
    rotation.angleRange = sway.angle;
    rotation.timeRange = sway.time;
    return sprite;
}

Sprite& AddTurningProp(const PropOptions& options, float secondsPerTurn) {
    Sprite& sprite = AddProp(options);
    // One whole turn, negative for clockwise, is repeated without end. Linear easing keeps the
    // speed even where one turn runs into the next.
    tween::RotateBy(sprite.object(),
                    {.z = -1, .time = secondsPerTurn, .ease = Ease::linear, .loop = Loop::loop});
    return sprite;
}

// The leaf behaviour drifts about the place where it finds itself, so AddProp has to position the
// object first.
Sprite& AddFloatingProp(const PropOptions& options) {
    Sprite& sprite = AddProp(options);
    sprite.object().Add<FloatingLeaf>();
    return sprite;
}

void AddClouds(const CloudOptions& options) {
    auto& sky = NewObject("Sky").Add<SkyMoving>();
    sky.script_PlaneTextureController = FindBackground();
    const int count = static_cast<int>(options.images.size());
    // Each starts in a column of its own, so that the sky is never empty on one side.
    const std::vector<int> columns = UsefulFeatures::GenerateRandomList(0, count, count);
    for (int i = 0; i < count; ++i) {
        // With three clouds, column 1 and an offset of 0.5 give 1.5 / 3 * 768 = 384. Offsets from
        // 0.25 to 0.75 keep neighbours at least half a column apart, and the cast-free division is
        // in floats because the sum is one.
        const float x = (columns[i] + random::Float(0.25f, 0.75f)) / count * kDrawingSize.x;
        // The default heights give three clouds 70, 150 and 230. The lower bound of 1 avoids 0 / 0
        // for a single cloud, which then takes the first height.
        const float y = std::lerp(options.heights.x, options.heights.y, i / std::max(count - 1.f, 1.f));
        Sprite& cloud = AddProp(
            {.image = options.images[i], .at = {x, y}, .depth = options.depth, .scale = options.scale});
        cloud.color = options.color;
        // The speed is left at 0 here, which tells SkyMoving to draw one on its first frame.
        sky.list_Skys.push_back({.name = options.images[i], .skySprite = cloud, .speedRange = options.speed});
    }
}

ParticlesGenerationController& AddParticles(const ParticleOptions& options,
                                            std::function<ParticlesItem&(SceneObject&)> addParticle) {
    auto& source = NewObject("Particles", {0, 0, options.depth}).Add<ParticlesGenerationController>();
    // Runs whenever a new particle has to be built, long after this call has returned, so both the
    // options and the function are copied in.
    source.prefabObject = [options, addParticle](SceneObject& root) -> ParticlesItem& {
        auto& sprite = root.Add<Sprite>(Sprite::Options{.image = options.image, .zoom = options.zoom});
        // A zoom of 2.5 gives a scale of 0.4, and the two cancel to the drawn size until the
        // particle sets a scale of its own. The zoom must not be 0.
        sprite.scale = Vec2(1 / options.zoom);  // batches are spaced by the size that is seen
        ParticlesItem& particle = addParticle(root);
        particle.selfSprite = sprite;
        return particle;
    };
    source.genedationSide = options.from;
    source.countParticleGenerationFirst = options.firstCount;
    source.countParticleGeneration = options.count;
    source.timeParticleGeneration = options.interval;
    source.borderKoefX = options.border;
    return source;
}

void AddFallingLeaves(const LeafOptions& options) {
    // The default leaf scales of 0.1 to 0.2 have a middle of 0.15, so a scale of 1 needs a zoom of
    // about 6.67. Single leaves then show at about 0.67 to 1.33 of their drawn size.
    const float zoom = options.scale / Middle(SmallLeaf().scaleRange);
    AddParticles({.image = "leaf_1", .zoom = zoom, .depth = options.depth},
                 [options](SceneObject& root) -> ParticlesItem& {
                     auto& leaf = root.Add<SmallLeaf>();
                     leaf.rndLeaf = options.pictures;
                     return leaf;
                 });
}

void AddBubbles(const std::string& image) {
    AddParticles<SeaWaterBubble>({.image = image, .from = ParticlesGenerationController::SIDE_TYPE::down});
}

void AddFishLanes(const FishOptions& options) {
    auto& school = NewObject("Fish").Add<SeaBgFishGeneration>();
    school.prefabObject = [image = options.image](SceneObject& root) -> SeaBgFish& {
        auto& fish = root.Add<SeaBgFish>();
        fish.selfSprite = root.Add<Sprite>(Sprite::Options{.image = image});
        return fish;
    };
    for (const float lane : options.lanes) {
        // Only the height matters here, so x is 0. A lane at 600 in the drawing lies at -88 in the
        // world, and its fish get heights from -108 to -68.
        const float y = OnBackground({0, lane}, options.depth).y;
        school.list_Highway.push_back({.yPosLimits = {y - kLaneSpread, y + kLaneSpread},
                                       .speedLimits = options.speed,
                                       .scaleLimits = options.scale,
                                       .distaneLimits = options.gap,
                                       .zOrder = options.depth});
    }
}

void AddButterfly(const CrossingOptions& options) { AddInsect<SmallButterfly>(options, "butterfly", 1); }

void AddDragonfly(const CrossingOptions& options) {
    // The zoom makes up for the scale that the dragonfly class works with, so that `scale` means
    // the same as for the butterfly.
    AddInsect<SmallDragonfly>(options, "dragonfly", 1 / Middle(SmallDragonfly::kScale));
}

void AddCrossingFlyers(const FlyerOptions& options) {
    for (int i = 0; i < options.count; ++i) {
        auto& flyer = NewObject(options.image, {0, 0, options.depth}).Add<HorisontalFlyingAnimals>();
        flyer.selfSprite = AddSideView(flyer.object(), options.image, options.scale, flyer.angleError);
        flyer.speed = options.speed;
    }
}

void AddWanderingFlyers(const FlyerOptions& options) {
    for (int i = 0; i < options.count; ++i) {
        const Vec2 at{random::Float(0, kDrawingSize.x), random::Float(0, kDrawingSize.y)};
        auto& flyer = NewObject(options.image, OnBackground(at, options.depth)).Add<SmallFlyingAnimals>();
        // The angle correction is the default of MoveRandomTraectory, read from a temporary one.
        // The picture and the mover must agree on it, or the flyer would not point along its path.
        flyer.selfSprite =
            AddSideView(flyer.object(), options.image, options.scale, MoveRandomTraectory().angleError);
        flyer.speedRandge = options.speed;
        flyer.scaleGrid = {0.7f, 0.85f, 1, 1.1f};
    }
}

}  // namespace zimblora
