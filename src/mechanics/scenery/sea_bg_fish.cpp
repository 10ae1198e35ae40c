/*
 * Fills each lane with fish when the scene begins and keeps them crossing the view without end.
 * The generator draws a direction and a height for a lane, then places pooled fish across it at
 * random gaps. From then on each fish runs itself: it swims out of one side, is put back beyond
 * the other and sets off again. Fish of a lane share one speed and so keep their order.
 */
#include "mechanics/scenery/sea_bg_fish.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr Vec2 kWobbleHeight{2, 5};
constexpr Vec2 kWobbleTime{2, 5};
constexpr float kSmallestGap = 10;  // a lane without gaps would never be full

}  // namespace

void SeaBgFishHighway::OnInit() {
    // The exchange sets the flag and gives its old value, so the speed is drawn on the first call
    // and kept on later ones.
    if (!std::exchange(isInit, true)) currentSpeed = random::Float(speedLimits);
}

float SeaBgFishHighway::CurrentSpeed() {
    OnInit();
    return currentSpeed;
}

void SeaBgFish::SetStartPos(Vec3 position) {
    startPos = position;
    object().SetPosition(position);
}

void SeaBgFish::Move() {
    // Moves x only, which leaves y free for the wobble that runs beside it.
    tween::MoveTo(object(), {.x = View().center().x + WayOut(),
                             .speed = speed,
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
    const float y = object().Y();
    const float side = UsefulFeatures::GetSign();
    tween::ValueTo(object(), {.from = y,
                              .to = y + side * random::Float(kWobbleHeight),
                              .time = random::Float(kWobbleTime),
                              .ease = Ease::easeInOutSine,
                              .loop = Loop::pingPong,
                              .onUpdate = "OnMoveYUpdate"});
}

// Half the view plus half the fish, signed by the way it faces. A view 768 wide and a fish 100
// wide give 434 for a fish facing right and -434 for one facing left.
float SeaBgFish::WayOut() const {
    return (View().size.x + selfSprite->Size().x) / 2 * Sign(selfSprite->scale.x);
}

void SeaBgFish::OnMoveComplete() {
    tween::Stop(object());  // or every crossing would leave one more wobble running
    // Going back to the starting height also keeps the wobbles from adding up, since Move takes
    // the present y as its base.
    object().SetPosition({View().center().x - WayOut(), startPos.y, startPos.z});
    Move();
}

void SeaBgFishGeneration::GenerationFish() {
    const Rect view = View();
    const float fishWidth = prefabObject.Inspect(
        [](ObjectPoolItem& fish) { return dynamic_cast<SeaBgFish&>(fish).selfSprite->Size().x; });
    for (SeaBgFishHighway& lane : list_Highway) {
        lane.currentDirection = static_cast<float>(GetDirection());
        const float y = lane.CurrentYpos();
        // Starts the row near the edge the fish come from. With a gap of 300, a view of 768 and a
        // fish of 100 this is -284, and equal gaps then put fish at -284, 16 and 316. The test
        // comes after the fish is added, so a lane gets at least one even with a huge gap.
        float along = (lane.CurrentDistance() - view.size.x - fishWidth) / 2;
        do {
            AddFish(lane, {view.center().x + along * lane.currentDirection, y, lane.zOrder});
            along += std::max(lane.CurrentDistance(), kSmallestGap);
        } while (along < view.size.x / 2);
    }
}

void SeaBgFishGeneration::AddFish(SeaBgFishHighway& lane, Vec3 position) {
    auto& fish = getObject<SeaBgFish>();
    SpriteTexturesController::ChangeTextures(fish.object());
    fish.SetStartPos(position);
    fish.speed = lane.CurrentSpeed();
    // The sign of x is what WayOut reads as the direction, so the scale has to be set before Move.
    fish.selfSprite->scale = {lane.CurrentScale() * lane.currentDirection, lane.CurrentScale()};
    fish.object().SetParent(&object());
    fish.Move();
}

int SeaBgFishGeneration::GetDirection() {
    // The sum stays between 0 and 2. At 0 the lane goes right, at 2 it goes left, and at 1 chance
    // decides, so the first lane always goes right and two lanes at most share a direction beyond
    // that balance.
    const bool isLeft = summHighwayDirection == 1 ? random::Percent() <= 50 : summHighwayDirection > 1;
    const int direction = isLeft ? -1 : 1;
    summHighwayDirection += direction;
    return direction;
}

}  // namespace zimblora
