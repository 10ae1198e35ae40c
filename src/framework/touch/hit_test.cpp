/*
 * Reduces an object to a world rectangle, by the component its kind of test names, and checks
 * points against such rectangles. objectSizeGetter measures when asked, so callers need no set-up
 * call.
 */
#include "framework/touch/hit_test.h"

namespace zimblora {

Rect objectSizeGetter::ObjectRect() {
    Calculate();
    return objectRect;
}

Vec2 objectSizeGetter::Offset() {
    Calculate();
    return offset;
}

void objectSizeGetter::ReInit() {
    isInit = false;
    Calculate();
}

void objectSizeGetter::Calculate() {
    if (isInit) return;
    // While isUpdateCalculation is true this stays false and every query measures again; otherwise
    // the first result holds until ReInit.
    isInit = !isUpdateCalculation;
    if (selfAnim) {
        objectRect = selfAnim->Bounds();
    } else if (!spritesArray.empty()) {
        // Starting from empty drops the previous measurement, which would otherwise be joined in.
        objectRect = {};
        for (const auto& sprite : spritesArray) {
            if (sprite) objectRect = objectRect.Joined(sprite->Bounds());
        }
    }
    size = objectRect.size;
    center = objectRect.center();
    if (!selfAnim && !spritesArray.empty()) offset = center - Vec2(object().Position());
}

Rect TouchBounds(const SceneObject& object, touchType kind) {
    const auto boundsOf = [](const auto* component) { return component ? component->Bounds() : Rect{}; };
    if (!object.IsActive()) return {};
    switch (kind) {
        case touchType::touchTestBy_collider: return boundsOf(object.Get<Collider>());
        case touchType::touchTestBy_mesh: return boundsOf(object.Get<Renderer>());
        case touchType::touchTestBy_skinnedmesh: return boundsOf(object.Get<BoneAnimation>());
        case touchType::touchTestBy_objectSizeGetter: {
            auto* getter = object.Get<objectSizeGetter>();
            return getter ? getter->ObjectRect() : Rect{};
        }
        case touchType::touchTestBy_none: break;
    }
    return {};
}

bool MeshContains(const Rect& bounds, Vec2 point) {
    // Each side grows separately about the centre: 40 by 300 becomes 110 by 300. The empty check
    // comes first, or an object with no bounds would get a 110 by 110 target.
    return !bounds.empty() &&
           Rect::Around(bounds.center(), glm::max(bounds.size, kSmallestTouchArea)).Contains(point);
}

}  // namespace zimblora
