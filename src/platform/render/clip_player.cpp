/*
 * Keeps the running clips in one list sorted by priority. Advance moves their times on and gathers
 * the triggers they pass; Pose then adds each clip at its time, lowest priority first. A clip that
 * ends leaves the list, unless it is to be held: then it stays, marked as over, and goes on posing
 * until it is stopped or its layer is taken.
 */
#include "platform/render/clip_player.h"

namespace zimblora {

void ClipPlayer::Play(const Clip& clip) {
    if (IsPlaying(clip)) return;
    // This also drops a held entry of the same clip, so playing it again starts from 0.
    std::erase_if(playing_, [&](const Playing& each) { return each.clip->layer == clip.layer; });
    const auto priority = [](const Playing& each) { return each.clip->priority; };
    // Behind its equals: a new 2 among 1, 2, 3 goes just before the 3. Only the address is kept,
    // so the clip must outlive its entry.
    playing_.insert(std::ranges::upper_bound(playing_, clip.priority, {}, priority), {&clip});
}

void ClipPlayer::Stop(const Clip& clip) {
    std::erase_if(playing_, [&](const Playing& each) { return each.clip == &clip; });
}

bool ClipPlayer::IsPlaying(const Clip& clip) const {
    return std::ranges::any_of(playing_,
                               [&](const Playing& each) { return each.clip == &clip && !each.isOver; });
}

bool ClipPlayer::IsHolding(const Clip& clip) const {
    return std::ranges::any_of(playing_,
                               [&](const Playing& each) { return each.clip == &clip && each.isOver; });
}

bool ClipPlayer::IsBusy() const {
    return std::ranges::any_of(
        playing_, [](const Playing& each) { return !each.isOver && each.clip->layer != "idle"; });
}

std::vector<const Clip::Trigger*> ClipPlayer::Advance(float seconds) {
    std::vector<const Clip::Trigger*> passed;
    for (Playing& playing : playing_) {
        const Clip& clip = *playing.clip;
        float left = playing.isOver ? 0 : seconds * Speed(clip);
        // One round for each pass through the clip. With length 1, time 0.75 and 0.5 left, a
        // looping clip first runs to its end, then from 0 to 0.25.
        while (left > 0) {
            const float from = playing.time;
            const bool reachesEnd = from + left >= clip.length;
            for (const Clip::Trigger& trigger : clip.triggers) {
                // The end of a step is left out, as the next step starts with it; only at the
                // clip's end is it counted.
                if (trigger.time >= from && (reachesEnd || trigger.time < from + left))
                    passed.push_back(&trigger);
            }
            // A looping clip of no length would never use up what is left, so it ends instead.
            const bool wraps = reachesEnd && clip.loop && clip.length > 0;
            playing.time = wraps ? 0 : std::min(from + left, clip.length);
            playing.isOver = reachesEnd && !wraps;
            left = wraps ? from + left - clip.length : 0;
        }
    }
    std::erase_if(playing_, [](const Playing& each) { return each.isOver && !each.clip->hold; });
    return passed;
}

void ClipPlayer::Pose(std::span<BonePose> pose) const {
    for (const Playing& playing : playing_) AddToPose(*playing.clip, playing.time, pose);
}

}  // namespace zimblora
