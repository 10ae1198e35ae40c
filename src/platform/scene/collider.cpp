/*
 * Places colliders in the world as boxes or circles and tests them against each other or against a
 * point. A collider enrols itself when its component is created. Each step drops the handles of
 * freed colliders, finds the overlapping pairs whose layers may touch, and compares them with the
 * pairs of the step before to choose between begin, stay and end.
 */
#include "platform/scene/collider.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

// A box grown by a radius: a plain box has no radius, and a circle no box.
struct Placed {
    Collider* collider;
    Vec2 center;
    Vec2 halfSize;
    float radius;
};

Placed Place(Collider& collider) {
    const Rect bounds = collider.Bounds();
    if (collider.shape == Collider::Shape::box) return {&collider, bounds.center(), bounds.size / 2.f, 0};
    // Only the x scale counts, without its sign, so a mirrored circle keeps its size: width 4 at
    // scale -1.5 gives radius 3.
    const float radius = collider.area.size.x / 2 * std::abs(collider.object().WorldScale().x);
    return {&collider, bounds.center(), {}, radius};
}

bool Overlap(const Placed& a, const Placed& b) {
    // The gap between the boxes, per axis, is zero where they overlap. Half width 2 and a circle
    // of radius 1, centres 3 apart, leave 3 - 2 = 1, which still counts as touching.
    const Vec2 gap = glm::max(glm::abs(a.center - b.center) - a.halfSize - b.halfSize, Vec2(0));
    return glm::length(gap) <= a.radius + b.radius;
}

void Tell(Collider& own, Collider& other, void (Behaviour::*step)(Collider&)) {
    own.object().ForEachComponent([&](Behaviour& component) { (component.*step)(other); });
}

}  // namespace

void Collider::OnCreate() { engine().contacts.colliders_.emplace_back(this); }

bool Contacts::CanTouch(const Collider& a, const Collider& b) const {
    const std::string_view first = a.object().layer;
    const std::string_view second = b.object().layer;
    return std::ranges::any_of(table_, [&](const auto& row) {
        return row == std::pair(first, second) || row == std::pair(second, first);
    });
}

Collider* Contacts::Raycast(Vec2 point) const {
    Collider* nearest = nullptr;
    for (const auto& collider : colliders_) {
        if (!collider || !collider->IsLive() || !Overlap(Place(*collider), {.center = point})) continue;
        // On equal depth the collider enrolled first wins.
        if (!nearest || collider->object().Z() < nearest->object().Z()) nearest = collider.get();
    }
    return nearest;
}

// Dereferences every handle, so Step must have erased the empty ones before.
std::vector<Contacts::Pair> Contacts::FindOverlaps() const {
    std::vector<Placed> live;
    for (const auto& collider : colliders_) {
        // A slow frame has several steps, and what the first one destroys must not be caught again.
        const SceneObject& object = collider->object();
        if (collider->IsLive() && !object.layer.empty() && !object.IsDestroyed())
            live.push_back(Place(*collider));
    }
    std::vector<Pair> pairs;
    for (auto a = live.begin(); a != live.end(); ++a) {
        // Starting after a yields each pair once, in order of enrolment. Step relies on that order
        // when it looks a pair up without trying it reversed.
        for (auto b = a + 1; b != live.end(); ++b) {
            if (Overlap(*a, *b) && CanTouch(*a->collider, *b->collider))
                pairs.emplace_back(a->collider, b->collider);
        }
    }
    return pairs;
}

void Contacts::Step() {
    std::erase_if(colliders_, [](const auto& collider) { return !collider; });
    const auto holds = [](const std::vector<Pair>& pairs, const Collider& a, const Collider& b) {
        return std::ranges::any_of(pairs,
                                   [&](const Pair& pair) { return pair.first.Is(a) && pair.second.Is(b); });
    };

    const std::vector<Pair> before = std::exchange(touching_, {});
    for (const auto& [a, b] : FindOverlaps()) {
        if (!a->IsLive() || !b->IsLive()) continue;  // switched off by an earlier contact of this step
        touching_.emplace_back(a, b);
        const auto step = holds(before, *a, *b) ? &Behaviour::OnContactStay : &Behaviour::OnContactBegin;
        Tell(*a, *b, step);
        if (b->IsLive()) Tell(*b, *a, step);
    }
    for (const auto& [a, b] : before) {
        // A pair that was switched off still hears its end; one with a freed side is passed over.
        if (!a || !b || holds(touching_, *a, *b)) continue;
        Tell(*a, *b, &Behaviour::OnContactEnd);
        Tell(*b, *a, &Behaviour::OnContactEnd);
    }
}

}  // namespace zimblora
