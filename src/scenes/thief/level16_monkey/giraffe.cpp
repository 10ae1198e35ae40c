/*
 * Works out a slanted lunge that ends with the giraffe's mouth on top of the food. The side of the
 * view the food is on gives the direction, the direction gives the tilt, and the tilt with the
 * neck's length gives two points on one line: where the giraffe bites and where it hides. It is
 * placed at the second and moved to the first.
 */
#include "scenes/thief/level16_monkey/giraffe.h"

#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kLungeSpeed = 400;
constexpr float kTilt = -35;  // degrees, when it leans to the right

}  // namespace

void Level16_GirafeController::OnCreate() {
    ThiefLittleAnimal::OnCreate();
    moveToSpeed = moveBackSpeed = kLungeSpeed;
    moveToDelay = 1;
    moveToEaseType = Ease::easeOutBack;
    moveBackEaseType = Ease::easeInBack;
    isPlayAnimWhenMove = false;
}

int Level16_FoodsController::GetLittleAnimalDirection(FallingItems& item) {
    return item.object().X() > View().center().x ? -1 : 1;
}

float Level16_FoodsController::GetGirafeAngle(ThiefLittleAnimal& giraffe) const {
    const auto direction = static_cast<float>(littleAnimalDirection);
    const float tilt = Sign(giraffe.RootBone().Scale().y) * kTilt * direction;
    giraffe.object().SetAngle(tilt);
    const Vec2 mouth = giraffe.pointMouth->LocalPosition();
    // The mouth may sit off the neck's axis, so its own lean from straight up is added to the
    // tilt. With direction 1, an upright rig and a mouth straight above the origin, that lean is 0
    // and the result is -35 degrees.
    return glm::radians(tilt) + (std::atan2(mouth.y, mouth.x) - glm::radians(90.f)) * direction;
}

Vec3 Level16_FoodsController::GetGirafePos(Vec3 pos, float angle, float distance) const {
    // At -35 degrees and a distance of 100, the point lies about 57 to the left of pos and 82
    // below it.
    return {pos.x + std::sin(angle) * distance, pos.y - std::cos(angle) * distance, object().Z()};
}

void Level16_FoodsController::GenerateLittleAnimal(FallingItems& item) {
    ThiefLittleAnimal& giraffe = CreateLittleAnimal(item);
    const float neck = glm::length(Vec2(giraffe.pointMouth->LocalPosition() * giraffe.object().Scale()));
    const float angle = GetGirafeAngle(giraffe);
    const Vec3 top = item.object().Position() + Vec3(0, item.selfSprite->Bounds().size.y / 2, 0);
    const Vec3 biting = GetGirafePos(top, angle, neck);
    // One more neck's length down the same line, so the lunge runs straight along the neck.
    const Vec3 hiding = GetGirafePos(biting, angle, neck);

    giraffe.object().SetPosition(hiding);
    const bool facesLeft = giraffe.curDirection == AnimalsAnimationGeneral::DIRECTION::left;
    if (facesLeft ? hiding.x < 0 : hiding.x > 0) giraffe.object().Mirror();
    giraffe.MoveTo(biting);
}

}  // namespace zimblora
