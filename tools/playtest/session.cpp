/*
 * Runs the engine on the headless backend one frame at a time and gathers what it reports through
 * the speaker's hook and the log's sink. Waiting of either kind goes through Step(), so stopping
 * the session ends it too. Time is the engine's own clock, which stands still while no frame runs.
 */
#include "playtest/session.h"

#include <cstdio>

#include "app/scene_list.h"

namespace zimblora {

const char* const kResourceFolder = ZIMBLORA_RESOURCES;

Session::Session(const SessionOptions& options)
    : backend(options.screen, kResourceFolder),
      frameTime_(1 / options.framesPerSecond),
      isTraced_(options.isTraced) {
    // The clip is recorded while the argument is worked out, so it is kept even when tracing is
    // off.
    backend.speaker.onStart = [this, isMuted = options.isMuted](const AudioClip& clip) {
        Trace("clip", clips.emplace_back(clip.path));
        if (isMuted) Complain(clip.path + " was heard with all sound switched off");
    };
    log::SetSink([this](log::Kind kind, std::string_view line) {
        if (kind == log::Kind::analytics) Trace("event", events.emplace_back(line));
        if (kind == log::Kind::warning || kind == log::Kind::error) Complain(std::string(line));
    });
    if (options.isMuted) {
        for (const char* key : {"isPlayMusic", "isPlayVoice", "isPlaySfx"}) backend.preferences.Set(key, 0);
    }
    // The engine comes last, so that its first sounds and log lines are already caught and the
    // muted settings are already stored.
    engine_.emplace(backend.GetServices(options.graphics, options.speaker), SceneList(), options.seed);
}

Session::~Session() {
    // The engine goes while the sink can still take its last lines. The sink holds `this`, so it
    // must be gone before the session is.
    engine_.reset();
    log::SetSink({});
}

void Session::Step() {
    constexpr int kFramesBetweenLooks = 10;
    if (isStopped_) return;
    runFrame(frameTime_);
    if (engine_->scenes.ActiveName() != scene_) Trace("scene", scene_ = engine_->scenes.ActiveName());
    if (engine_->clock.frame % kFramesBetweenLooks == 0) LookForPlaceholders();
    if (onFrame) onFrame();
}

void Session::Wait(float seconds) {
    // A stopped session no longer moves the clock, so without the second test this would never
    // end. Zero seconds run no frame.
    for (const double end = Now() + seconds; Now() < end && !isStopped_;) Step();
}

bool Session::WaitForScene(std::string_view name) {
    constexpr double kLongestLoad = 10;
    // The name is tested first, so a scene that is already open counts at once, even in a stopped
    // session.
    for (const double end = Now() + kLongestLoad; engine_->scenes.ActiveName() != name; Step()) {
        if (Now() > end || isStopped_) return false;
    }
    return true;
}

void Session::Trace(std::string_view kind, std::string_view what) const {
    if (isTraced_)
        std::printf("%8.2f %-7s %s\n", Now(), std::string(kind).c_str(), std::string(what).c_str());
}

void Session::Complain(std::string problem) {
    if (std::ranges::count(problems, problem) == 0)
        Trace("problem", problems.emplace_back(std::move(problem)));
}

// A picture whose image nobody swapped in is simply not there for the child.
void Session::LookForPlaceholders() {
    for (const auto& renderer : engine_->renderers) {
        // A renderer may lack a material, and a material a texture; neither counts as a
        // placeholder.
        const Texture* texture = renderer->material ? renderer->material->mainTexture.get() : nullptr;
        if (texture && texture->IsPlaceholder() && renderer->enabled && !renderer->Bounds().empty())
            Complain(renderer->object().name + " still has its placeholder");
    }
}

}  // namespace zimblora
