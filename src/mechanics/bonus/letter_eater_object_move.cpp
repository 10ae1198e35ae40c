/*
 * Tweens a tile across or up into the view, and raises events that the line uses to deal more
 * tiles and to retire this one.
 */
#include "mechanics/bonus/letter_eater_object_move.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void LetterEaterObjectMoveLine::Move(float speed) {
    isLetterShow = false;
    // In a view 1800 wide, a tile of 100 stops 1050 from the centre, its rear edge 100 past the
    // border.
    const float end = View().center().x + Way() * (View().size.x / 1.8f + size.x / 2);
    tween::MoveTo(object(), {.x = end, .speed = speed, .ease = Ease::linear, .onComplete = "OnMoveComplete"});
}

void LetterEaterObjectMoveLine::OnFrame() {
    // With the same numbers this reports once the tile is less than 1000 before the centre, its
    // front edge still 50 outside, so the next tile can be placed unseen.
    if (isLetterShow || Way() * (object().X() - View().center().x) + size.x <= -View().size.x / 2) return;
    isLetterShow = true;
    OnLetterEaterShowScreen(*this);
}

void LetterEaterObjectMoveStatic::Move(float time, float delay) {
    tween::MoveTo(object(), {.y = showPos.y,
                             .time = time,
                             .delay = delay,
                             .ease = Ease::easeOutBack,
                             .onComplete = "OnShowComplete"});
}

void LetterEaterObjectMoveStatic::OnShowComplete() {
    // Stays up for five seconds, then sinks. If the tile is pooled earlier, addObject stops this
    // tween.
    tween::MoveTo(
        object(),
        {.y = hidePos.y, .time = 0.5f, .delay = 5, .ease = Ease::easeInBack, .onComplete = "OnHideComplete"});
}

}  // namespace zimblora
