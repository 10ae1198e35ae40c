/*
 * Sends a bubble up from an underwater footprint, timed to arrive just as the footprint has faded.
 * SeaFootprint builds the step with its sprite and a child bubble, and StartFadeOut launches that
 * bubble each time the step is used.
 */
#include "mechanics/scenery/sea_animals_step.h"

#include "framework/images/sprite_textures_controller.h"

namespace zimblora {

void SeaAnimalsStep::StartFadeOut() {
    delayFadeTime = random::Float(delayFadeTimeRange);
    fadeTime = random::Float(fadeTimeRange);
    SceneObject& bubble = script_SeaWaterBubble->object();
    // Ends a rise and wobble still running from the last use, which would otherwise compete with
    // the new ones.
    tween::Stop(bubble);
    bubble.SetLocalPosition({});
    const float rise = random::Whole(50, 100);
    const int smallToBig = random::Int(0, 3);
    // The speed is the height over the footprint's whole remaining time, so both times must be
    // drawn first. A rise of 75 over 0.75 + 0.75 seconds gives 50 units a second.
    script_SeaWaterBubble->StartMove(object().Position() + Vec3(0, rise, 0),
                                     rise / (delayFadeTime + fadeTime), smallToBig, "");
    AnimalsStep::StartFadeOut();
}

Template<AnimalsStep> SeaFootprint() {
    return [](SceneObject& root) -> AnimalsStep& {
        auto& step = root.Add<SeaAnimalsStep>();
        step.selfSprite = root.Add<Sprite>(Sprite::Options{.image = "footprint"});
        SceneObject& bubble = root.AddChild("Bubble");
        bubble.Add<SpriteTexturesController>();
        step.script_SeaWaterBubble = bubble.Add<SeaWaterBubble>();
        step.script_SeaWaterBubble->selfSprite = bubble.Add<Sprite>(Sprite::Options{.image = "bubble"});
        return step;
    };
}

}  // namespace zimblora
