/*
 * Gives the three finds their answers to a tap: the barrel bursts and is destroyed, the box swaps
 * its picture for an animation, and the flag swings aside and back.
 */
#include "scenes/hidden/level10_iguana/finds.h"

#include "framework/audio/audio_controller.h"
#include "framework/images/smooth_movies_controller.h"
#include "mechanics/layout/templates.h"
#include "mechanics/motion/swing.h"

namespace zimblora {

void Level10_Barrel::OnTap() {
    Reveal(*selfAnim);
    const float time = SmoothMoviesController::PlayAnimation(*selfAnim, "Normal");
    Audio().PlaySoundEffect(SOUND_TYPE::BURST);
    // The still picture goes halfway through the burst, the whole object at its end.
    Invoke("HideBarrel", time / 2);
    Invoke("OnBangComplete", time);
}

void Level10_Box::OnTap() {
    AwaitTap();
    // The enabled picture doubles as the sign that the box is still closed. Later taps replay the
    // animation, but not while it is playing.
    if (selfSprite->enabled) return Open();
    if (!selfAnim->IsPlaying()) SmoothMoviesController::PlayAnimation(*selfAnim, "Play");
}

void Level10_Box::Open() {
    selfSprite->enabled = false;
    Reveal(*selfAnim);
    SoundOnTriggers(*selfAnim, SOUND_TYPE::BELL);
    Audio().PlaySoundEffect(SOUND_TYPE::BOX);
}

void Level10_Flag::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::ITEM_MOVE);
    AwaitTap();
    SwingAside(object(), object());
}

void Level10_Flag::OnStartAngleComplete() { SwingBack(object()); }

}  // namespace zimblora
