#pragma once

// All that game code needs of the platform layer.

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/motion/tween_player.h"
#include "platform/random.h"
#include "platform/render/atlas_library.h"
#include "platform/render/bone_animation.h"
#include "platform/render/camera.h"
#include "platform/render/glyph_cache.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"
#include "platform/scene/collider.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/schedule.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/services/analytics.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"
#include "platform/services/resources.h"
#include "platform/services/settings.h"
#include "platform/services/speaker.h"

namespace zimblora {

// What the engine runs on. The backend owns all of it, and outlives the engine.
struct Services {
    Resources& resources;
    Graphics& graphics;
    Speaker& speaker;
    Device& device;
    Preferences& preferences;
    Screen screen;
    Settings settings;
};

// There is one at a time. Time, input and the seed are handed in, so the same three give the same run.
class Engine : public Services {
public:
    Engine(Services services, std::vector<SceneEntry> sceneList, unsigned seed);
    Engine(const Engine&) = delete;
    ~Engine();

    // One frame of logic. A long stall counts as a short frame.
    void Step(float seconds);
    DrawList Draw();

    Clock clock;
    Input input;
    Camera camera;
    Analytics analytics;
    SceneLoader scenes;
    Schedule schedule;
    TweenPlayer tweens;
    Contacts contacts;
    AtlasLibrary atlases;
    GlyphCache glyphs;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<BoneAnimation>> animations;
    World world;

private:
    friend class SceneLoader;
    void ClearScene();
    void Tick(float seconds);
};

Engine& engine();

}  // namespace zimblora
