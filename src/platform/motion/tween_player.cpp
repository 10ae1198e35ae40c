/*
 * Keeps the list of tweens and moves each one on by the frame's time. A tween waits out its delay,
 * is started once, which fixes its motion and duration, and is then advanced until it is over.
 * Listeners are called in the middle of the walk and may add or stop tweens, so entries are erased
 * only after it.
 */
#include "platform/motion/tween_player.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

float Progress(const TweenPlayer::Tween& tween) {
    // Finishes at once, and keeps the division below from meeting zero.
    if (tween.duration <= 0) return 1;
    const float laps = (tween.elapsed - tween.options.delay) / tween.duration;
    switch (tween.options.loop) {
        case Loop::loop: return std::fmod(laps, 1.f);
        // Runs up and back down: 0.5 laps give 0.5, and 1.25 laps give 0.75.
        case Loop::pingPong: return 1 - std::abs(std::fmod(laps, 2.f) - 1);
        case Loop::none: break;
    }
    return std::min(laps, 1.f);
}

void Tell(const TweenPlayer::Tween& tween, const Message& message) {
    if (tween.listener) tween.listener->Send(message);
}

}  // namespace

void TweenPlayer::Add(SceneObject& owner, Kind kind, TweenOptions options, std::function<Motion()> start) {
    const Ref<SceneObject> listener = options.listener ? options.listener : owner;
    options.delay = std::max(options.delay, 0.f);
    // A list keeps references to its tweens valid when a listener adds one during Step. The frame
    // number makes Step pass over the newcomer.
    tweens_.push_back({owner, kind, std::move(options), std::move(start), listener, engine().clock.frame});
}

void TweenPlayer::ForEachOf(const SceneObject& owner, const std::function<void(Tween&)>& visit) {
    for (Tween& tween : tweens_) {
        if (tween.owner.Is(owner)) visit(tween);
    }
}

void TweenPlayer::Step() {
    const Clock& clock = engine().clock;
    for (Tween& tween : tweens_) {
        if (tween.isOver || tween.isPaused || tween.frame == clock.frame) continue;
        if (!tween.owner || !tween.owner->IsActive()) continue;
        const float delta = tween.options.unscaled ? clock.realDeltaTime : clock.deltaTime;
        tween.elapsed += delta;
        if (delta == 0 || tween.elapsed < tween.options.delay) continue;
        if (!tween.motion) Start(tween);
        // The listener of onStart may have stopped it.
        if (!tween.isOver) Advance(tween);
    }
    tweens_.remove_if([](const Tween& tween) { return tween.isOver || !tween.owner; });
}

void TweenPlayer::Start(Tween& tween) {
    if (tween.kind != Kind::value) {
        // Spares tweens that still wait, and this one too, as it has no motion yet.
        ForEachOf(*tween.owner,
                  [&](Tween& other) { other.isOver |= other.kind == tween.kind && other.motion; });
    }
    // The start is announced first, so that its listener may still place the object.
    Tell(tween, {.name = tween.options.onStart});
    tween.motion = tween.start();
    const auto speed = tween.options.speed;
    // A distance of 300 at speed 150 takes 2 seconds; a speed of zero or less ends the tween at
    // once.
    tween.duration = !speed ? tween.options.time : *speed > 0 ? tween.motion->distance / *speed : 0;
}

void TweenPlayer::Advance(Tween& tween) {
    const TweenOptions& options = tween.options;
    const float progress = Progress(tween);
    const Ease ease = options.ease.value_or(tween.kind == Kind::value ? Ease::linear : Ease::easeOutExpo);
    Tell(tween, {.name = options.onUpdate, .value = tween.motion->apply(Eased(ease, progress))});
    if (tween.isOver || progress < 1 || options.loop != Loop::none) return;
    tween.isOver = true;
    Tell(tween, {.name = options.onComplete, .argument = options.argument});
}

}  // namespace zimblora
