/*
 * Runs the game frame by frame: Step moves the clock, input, scenes, physics contacts, scheduled
 * calls, tweens and animations on in a fixed order, then clears away what is gone, and Draw turns
 * the remaining renderers into a draw list. Code elsewhere reaches the running engine through
 * engine(), which is valid from the constructor's body until the end of the destructor's.
 */
#include "platform/engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zimblora {
namespace {

Engine* current = nullptr;

// glibc gives back only the top of its heap by itself, so a scene's small blocks, freed among those of the
// next, would stay with the game.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

template <class T>
void DropGone(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& each) { return !each; });
}

}  // namespace

Engine& engine() { return *current; }

Engine::Engine(Services services, std::vector<SceneEntry> sceneList, unsigned seed)
    : Services(std::move(services)), camera{screen.size}, scenes(std::move(sceneList)) {
    // The members are already built by now, so their constructors cannot use engine().
    current = this;
    random::Seed(seed);
}

Engine::~Engine() {
    for (SceneObject* root : world.Roots()) root->Destroy();
    world.CollectGarbage();
    // Cleared last, so that whatever runs while the objects are torn down can still call engine().
    current = nullptr;
}

void Engine::Step(float seconds) {
    Tick(seconds);
    input.BeginFrame(screen.size);
    scenes.Step();
    world.Begin();
    // Catches up in whole steps and carries the rest over: with fixedTime 0 and time 0.05 it steps
    // at 0.02 and 0.04. While timeScale is 0, time stands still and no new step falls due.
    while (clock.fixedTime + Clock::kFixedStep <= clock.time) {
        clock.fixedTime += Clock::kFixedStep;
        contacts.Step();
    }
    world.Frame();
    schedule.CallDue();
    tweens.Step();
    schedule.ResumeRoutines();
    // By index: a trigger may make another character.
    for (std::size_t i = 0; i < animations.size(); ++i) {
        BoneAnimation* animation = animations[i].get();
        if (animation && animation->object().IsActive()) animation->Animate(clock.deltaTime);
    }
    world.Begin();  // nothing is drawn before it has begun
    world.CollectGarbage();
    // Comes after the collection, since Draw uses the renderers without testing for null.
    DropGone(animations);
    DropGone(renderers);
}

DrawList Engine::Draw() {
    std::vector<std::pair<float, const Renderer*>> visible;
    for (const auto& renderer : renderers) {
        if (renderer->enabled && renderer->object().IsActive())
            visible.emplace_back(renderer->object().Z(), renderer.get());
    }
    // The greatest Z is drawn first and so ends up behind; equal depths keep their order in
    // renderers.
    std::ranges::stable_sort(visible, std::greater{}, [](const auto& each) { return each.first; });
    DrawList list;
    for (const auto& [depth, renderer] : visible) renderer->Draw(list);
    return list;
}

void Engine::ClearScene() {
    // The world goes first, while the contacts, atlases and glyphs are still there.
    world.Clear();
    contacts = {};
    atlases = {};
    glyphs = {};
    ReturnFreedMemory();
}

void Engine::Tick(float seconds) {
    ++clock.frame;
    // A frame of 0.5 s counts as 0.1 s, and at timeScale 0.5 moves game time by 0.05 s. realTime
    // adds up the capped lengths too, so it falls behind a wall clock after a stall.
    clock.realDeltaTime = std::min(seconds, Clock::kLongestFrame);
    clock.deltaTime = clock.realDeltaTime * clock.timeScale;
    clock.realTime += clock.realDeltaTime;
    clock.time += clock.deltaTime;
}

}  // namespace zimblora
