/*
 * Builds the raccoon level, in which the chased bucket has a separate bottom picture and waits out
 * of view. Once the level exists, each stroke of its letter is marked as horizontal or not.
 */
#include "framework/images/sprite_textures_controller.h"
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level6_raccoon/level6.h"

namespace zimblora {
namespace {

constexpr float kBucketZoom = 0.95f;
constexpr float kBucketWaitsAt = 770;  // out of sight on any screen, and a short run from the letter

// Upward is positive, so a rising stroke always passes. A falling one passes only if it goes
// further sideways than down: (50, -40) does, (30, -40) does not.
bool IsHorizontal(Vec2 way) { return std::abs(way.x) > -way.y; }

void FinishBucket(Level6_BucketController& bucket) {
    bucket.object().SetY(kBucketWaitsAt);
    bucket.isChangeDirection = false;  // a slanting stroke would turn it round to face upwards
    SceneObject& bottom = bucket.object().AddChild("Bottom", {0, 0, -0.005f});
    AddSprite(bottom, {.image = "bucket_bottom", .zoom = kBucketZoom});
    bottom.Add<SpriteTexturesController>();
    bucket.bucketBottomGO = bottom;
}

}  // namespace

void BuildLevel6() {
    const BuiltLevel level = BuildCatchingLevel({
        .general = Plain<Level6_General>(),
        .level = {.animal = Character<Level6_RaccoonController>({.rig = "raccoon", .steps = STEP_SOUND::S1}),
                  .name = {.ru = "ЕНОТ"}},
        .chased = Character<Level6_BucketController>({.rig = "bucket", .zoom = kBucketZoom}, FinishBucket),
        .items = {DroppedItem<Level6_Item>({.image = "item_1", .hop = {-60, -150}})},
        .picture = Plain<Level6_LettersController>(),
    });
    // A cast to a reference throws if the picture is of another type, so no null check is needed.
    auto& picture = dynamic_cast<Level6_LettersController&>(level.letter.picture);
    // One entry per stroke, in the same order, so an index fits both lists. Only the two ends of a
    // stroke are compared, and its bends play no part.
    for (const LetterBezierStruct& stroke : picture.pathMoveArr)
        picture.pathArrayDirectionHorisontal.push_back(
            IsHorizontal(stroke.path->GetPointAt(1) - stroke.path->GetPointAt(0)));
    AddClouds();
    AddButterfly();
}

}  // namespace zimblora
