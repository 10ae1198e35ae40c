/*
 * Picks a random place for a hop by scoring draws for free room, and glides a thing there with an
 * optional tumble.
 */
#include "mechanics/motion/hop.h"

#include <limits>

#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

// Negative when the area sticks out of the view or overlaps the button.
float Room(const Rect& area) {
    // Outside a level, or in one without the button, only the edges of the view count.
    const auto level = GamesGeneral::instance;
    if (!level || !level->BtnMainMenu()) return MarginInView(area);
    const Rect button = level->BtnMainMenu()->ButtonMesh().Bounds();
    // Being clear on one side is enough, hence the larger of the two gaps. Only the right of the
    // button and below it count as clear: 30 units to the right gives 30 even at the same height.
    return std::min(MarginInView(area), std::max(area.left() - button.right(), button.bottom() - area.top()));
}

}  // namespace

Vec2 DrawHopPlace(Vec2 from, Vec2 size, const std::function<float()>& drawDistance) {
    const auto draw = [&] {
        const Vec2 way = UnitVector(90 - random::Whole(0, 360));
        return from + way * drawDistance();
    };
    // The smallest positive float as the limit means that merely touching an edge or the button, a
    // room of 0, is not enough.
    return DrawUntil(
        draw, [size](Vec2 place) { return Room(Rect::Around(place, size)); },
        std::numeric_limits<float>::min());
}

void Hop(SceneObject& thing, Vec2 place, float time, float turns) {
    // Otherwise a hop that is still running would pull the thing towards its old place.
    tween::Stop(thing);
    tween::MoveTo(thing, {.x = place.x, .y = place.y, .time = time, .ease = Ease::easeInOutSine});
    if (turns == 0) return;
    tween::RotateBy(thing,
                    {.z = turns * UsefulFeatures::GetSign(), .time = time, .ease = Ease::easeInOutSine});
}

}  // namespace zimblora
