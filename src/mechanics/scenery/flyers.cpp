/*
 * Moves small animals about the view. The crossing kinds loop through StartMove and
 * OnMoveComplete: pick a side, wait beyond it, fly to the other side, begin again. Butterflies and
 * dragonflies add a new body to each round, while the wandering kind leaves its motion to another
 * component and just picks speed and size.
 */
#include "mechanics/scenery/flyers.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/facing.h"
#include "mechanics/motion/move_random_traectory.h"
#include "mechanics/motion/side_position_generation.h"

namespace zimblora {
namespace {

constexpr float kWingSpeed = 2;
// Turns a body drawn head up so that its head lies along the parent's x axis.
constexpr float kHeadForward = -90;  // degrees
constexpr int kDragonflyColors = 6;

struct ColoredPart {
    const char* bone;
    const char* pictures;
};
constexpr ColoredPart kDragonflyParts[] = {
    {"Body", "dragonfly_"},    {"w11", "dragonfly__w1_"}, {"w21", "dragonfly__w1_"},
    {"w12", "dragonfly__w2_"}, {"w22", "dragonfly__w2_"},
};

}  // namespace

void HorisontalFlyingAnimals::OnBegin() {
    // Without a sprite the size stays as it is, until a derived class measures its body.
    if (selfSprite) selfSize = selfSprite->Size();
    StartMove();
}

void HorisontalFlyingAnimals::StartMove() {
    using enum SidePositionGeneration::SIDE_POSITION;
    const bool isFromRight = random::Percent() > 50;
    const Vec3 start =
        SidePositionGeneration::GetRndSidePos(isFromRight ? right : left, selfSize, object().Z());
    // The heights of the two ends are drawn separately, so most crossings are slanted.
    const Vec3 end =
        SidePositionGeneration::GetRndSidePos(isFromRight ? left : right, selfSize, object().Z());
    object().SetPosition(start);
    // Otherwise the jump to the new start would count as motion and turn the animal the wrong way.
    prevPosition = start;
    tween::MoveTo(object(), {.x = end.x,
                             .y = end.y,
                             .speed = random::Float(speed),
                             .delay = random::Float(delay),
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
}

void HorisontalFlyingAnimals::OnFrame() { FaceMotion(object(), prevPosition, angleError); }

void SmallButterfly::OnMoveComplete() {
    // The old body goes first, because the base call runs the virtual StartMove, which puts a new
    // one in curBanim.
    curBanim->object().Destroy();
    HorisontalFlyingAnimals::OnMoveComplete();
}

void SmallButterfly::StartMove() {
    // Has to precede the base StartMove, which uses the size measured here to start beyond the
    // edge.
    CreateBody();
    SmoothMoviesController::PlayAnimation(*curBanim, "Move", kWingSpeed);
    HorisontalFlyingAnimals::StartMove();
}

void SmallButterfly::CreateBody() {
    curB = UsefulFeatures::GenerateRndId(0, static_cast<int>(prefab_Buterfly.size()), curB);
    curBanim = prefab_Buterfly.at(curB).Instantiate();
    SpriteTexturesController::ChangeMaterials(*curBanim);
    SceneObject& body = curBanim->object();
    body.SetParent(&object());
    body.SetLocalPosition({});
    body.SetLocalAngle(kHeadForward);
    selfSize = curBanim->Bounds().size;
}

void SmallDragonfly::StartMove() {
    // Creates the body that the colouring below works on.
    SmallButterfly::StartMove();
    SetDragonflyColor();
}

void SmallDragonfly::SetDragonflyColor() {
    object().SetScale(random::Float(kScale));
    curBanim->object().SetScale({1, 1, 0});
    const int color = random::Int(1, kDragonflyColors + 1);
    for (const auto& [bone, pictures] : kDragonflyParts) {
        // One number serves all parts, so body and wings match. Each crossing has a fresh body, so
        // picture 1 is there to be replaced again.
        SmoothMoviesController::ChangeImages(*curBanim, bone, Numbered(pictures, 1),
                                             Numbered(pictures, color));
    }
}

void SmallFlyingAnimals::OnCreate() {
    auto& wandering = object().Add<MoveRandomTraectory>();
    wandering.speed = random::Float(speedRandge);
    wandering.StartMove();

    // Whole division: four sizes get 25 each, so a draw of 60 gives index 2, the scale 0.4. An
    // empty list, or one of more than 100 sizes, leaves the sprite as it is.
    const std::size_t share = scaleGrid.empty() ? 0 : 100 / scaleGrid.size();
    if (share == 0) return;
    const std::size_t index = random::Percent() / share;
    // With three sizes the share is 33, and a draw of 99 gives index 3, past the end. The sprite
    // then keeps its scale.
    if (index < scaleGrid.size()) selfSprite->scale = Vec2(scaleGrid[index]);
}

}  // namespace zimblora
