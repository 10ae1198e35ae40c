#include "framework/flow/scale_controller.h"
#include "framework/util/useful_features.h"
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level109_bat/ghost_items.h"
#include "scenes/catching/level109_bat/level109.h"

namespace zimblora {
namespace {

constexpr float kToyZoom = 0.8f;
constexpr float kStrokesAndToy = 215;  // from the middle of the view, at most
constexpr float kLongestHop = 150;
constexpr float kFlightLift = 2;  // towards the camera, over the bat

template <class Item>
Template<Item> Toy(const std::string& rig, Vec2 hop, Finish<Item> finish = {}) {
    return DroppedItem<Item>({.hop = hop}, [=](Item& toy) {
        toy.selfAnim =
            BoneAnimation::AddTo(toy.object().AddChild(rig), {.rig = rig, .zoom = kToyZoom * kItemZoom});
        toy.object().template Get<objectSizeGetter>()->selfAnim = toy.selfAnim;
        if (finish) finish(toy);
    });
}

// Off along its handle, round a figure of eight and a wide ring, and far out of any view.
void AddFlight(Level109_GhostItemBroom& broom) {
    SceneObject& flight = broom.object().AddChild("Flight", {0, 0, -kFlightLift});
    flight.SetScale(kItemZoom);
    broom.path = flight.Add<BezierPath>(
        std::vector<Vec2>{{0, 0},       {60, 60},    {130, 120},   {100, 190},   {70, 260},   {-130, 250},
                          {-160, 120},  {-190, -10}, {130, 10},    {160, -120},  {190, -250}, {-50, -300},
                          {-150, -180}, {-250, -60}, {-250, 200},  {0, 280},     {250, 360},  {380, 0},
                          {220, -210},  {60, -420},  {-800, -800}, {-1500, -600}});
}

}  // namespace

void BuildLevel109() {
    // Nothing keeps an item without a picture inside the view, so the toys hop only as far as there is room.
    const float room =
        std::min(View().size.x / 2 - kStrokesAndToy * ScaleController::ScreenFit(), kLongestHop);
    BuildCatchingLevel({
        .general = Plain<Level109_General>(),
        .level = {.animal = Character<Level109_BatController>({.rig = "bat", .steps = STEP_SOUND::WING}),
                  .name = {.en = "VAMPIRE\\BAT"}},
        .chased = Character<Level109_GhostController>({.rig = "little_ghost", .zoom = 0.9f}),
        .items = {Toy<Level109_GhostItem>("boiler", {-room, 0}),
                  Toy<Level109_GhostItem>("pumpkin", {room, 0}),
                  Toy<Level109_GhostItemBroom>("broom", {-room, -60}, AddFlight)},
    });
    AddClouds();
    AddFallingLeaves();
    AddSwayingProp({.image = "spider", .at = {134, 156}}, {.angle = {8, 12}, .time = {1.5f, 2}});
}

}  // namespace zimblora
