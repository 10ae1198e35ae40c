/*
 * Makes one random move per Act() with one of two fingers, which may stay down from one call to
 * the next. Every choice is drawn from the seeded dice, so the order of the draws is part of what
 * a seed means.
 */
#include "playtest/toddler.h"

#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "playtest/careful_player.h"

namespace zimblora {

void Toddler::Act() {
    Finger& finger = fingers_[Between(0, 1) < 0.7f ? 0 : 1];
    // One draw is held against rising bounds: a finger that is down moves on in 55% of cases,
    // slides and lifts in 10%, rests in 10% and lifts in 25%.
    const float whim = Between(0, 1);
    if (!finger.IsDown()) {
        const Vec2 place = PlaceToPress();
        if (!IsOnMenuButton(place)) whim < 0.55f ? finger.Tap(place) : finger.Press(place);
    } else if (whim < 0.55f) {
        finger.MoveTo(Anywhere(1), Between(300, 3000));
    } else if (whim < 0.65f) {
        finger.MoveTo(Anywhere(1.6f), Between(1000, 3000));
        finger.Lift();
    } else if (whim < 0.75f) {
        session_.Wait(Between(0, 1.5f));
    } else {
        finger.Lift();
    }
}

void Toddler::LetGo() {
    for (Finger& finger : fingers_) finger.Lift();
}

float Toddler::Between(float from, float to) {
    return std::lerp(from, to, static_cast<float>(dice_() % 10000) / 10000);
}

Vec2 Toddler::Anywhere(float reach) {
    // Drawn in its own statement, because C++ does not fix the order in which arguments are
    // evaluated.
    const float x = Between(-reach, reach);
    return View().center() + View().size / 2.f * Vec2(x, Between(-reach, reach));
}

Vec2 Toddler::PlaceToPress() {
    const auto& watched = DragService().List_objects();
    // Testing for empty first also keeps the remainder below from dividing by zero.
    if (watched.empty() || Between(0, 1) < 0.5f) return Anywhere(1);
    const Rect bounds = watched[dice_() % watched.size()]->Bounds();
    return bounds.center() + Anywhere(1) / View().size * bounds.size;
}

}  // namespace zimblora
