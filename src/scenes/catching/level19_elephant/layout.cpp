/*
 * Builds the elephant's level: the cloud's four drops, the big rainbow and the clouds. The
 * finishers complete each dropped item with its animation and type, and the rainbow is handed to
 * the level's general, where the items look for it.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level19_elephant/level19.h"
#include "scenes/catching/level19_elephant/water_item.h"

namespace zimblora {
namespace {

using WATERDROP_TYPE = Level19_WaterItem::WATERDROP_TYPE;

constexpr float kWaterTilt = 60;  // its tip trails behind as it is flung aside

void FinishCloudlet(Level19_CloudItem& cloudlet) {
    cloudlet.selfSprite->color = White(0);  // it only lends its size, to the hop and to the finger
    cloudlet.selfAnim =
        BoneAnimation::AddTo(cloudlet.object().AddChild("Drawing"), {.rig = "cloudlet", .zoom = kItemZoom});
}

// Both kinds of water share the picture and the splash, and differ in type and hop. The picture
// sits on a child, so that it can be hidden while the splash plays on the same item.
Template<Level19_WaterItem> Water(WATERDROP_TYPE type, Vec2 hop) {
    return DroppedItem<Level19_WaterItem>(
        {.image = "water_1", .hop = hop, .isSpriteOnChild = true}, [=](Level19_WaterItem& water) {
            water.selfType = type;
            water.selfAnim = AddWaitingAnimation(water.object(), {.rig = "splash", .zoom = kItemZoom});
            // A hop of -150 tilts it by -60, a hop of 150 by 60. The item turns itself upright as
            // it hops.
            water.object().SetAngle(kWaterTilt * Sign(hop.x));
        });
}

Level19_Rainbow& AddRainbow() {
    Sprite& picture = AddProp({.image = "rainbow", .at = {384, 460}, .depth = 8});
    // Transparent until Show fades it in.
    picture.color = White(0);
    auto& rainbow = picture.object().Add<Level19_Rainbow>();
    rainbow.selfSprite = picture;
    return rainbow;
}

}  // namespace

void BuildLevel19() {
    const BuiltLevel level = BuildCatchingLevel({
        .general = Plain<Level19_General>(),
        .level = {.animal =
                      Character<Level19_ElephantController>({.rig = "elephant", .steps = STEP_SOUND::S3}),
                  .name = {.en = "ELEPHANT", .ru = "СЛОН"},
                  .hasBonusStage = true},
        .chased = Character<Level19_CloudController>({.rig = "cloud", .zoom = 0.9f}),
        .items = {DroppedItem<Level19_CloudItem>({.image = "rainbow_item", .hop = {-160, 90}},
                                                 FinishCloudlet),
                  DroppedItem<Level19_RainbowItem>({.image = "rainbow_item", .hop = {160, 90}}),
                  Water(WATERDROP_TYPE::splashes, {-150, -90}), Water(WATERDROP_TYPE::fall, {150, -90})},
    });
    // Needed before any drop, since the cloud reads the rainbow's isShow through this reference.
    // The cast is to a reference, so another type of general would throw rather than give null.
    dynamic_cast<Level19_General&>(level.general).script_Level19_Rainbow = AddRainbow();
    AddClouds();
}

}  // namespace zimblora
