/*
 * Builds the ghost's level: the ghost, the lamp that it chases, and a scene of clouds, a ship and
 * waves. Setting up the lamp also makes the skeleton, a separate object that the lamp reaches
 * through skeletonAnim.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level106_ghost/level106.h"

namespace zimblora {
namespace {

constexpr float kSkeletonDepth = 1;  // before the digit, which would hide its head

void AddSkeleton(Level106_LampController& lamp) {
    SceneObject& root = NewObject("Skeleton", OnBackground({384, 716}, kSkeletonDepth));
    root.SetScale(Level106_Skeleton::kScale);
    auto& skeleton = root.Add<Level106_Skeleton>();
    // The zoom undoes the root's scale, so the rig keeps its drawn size: a scale of 0.5 would give
    // a zoom of 2, and together 1.
    skeleton.selfAnim =
        BoneAnimation::AddTo(root, {.rig = "skeleton", .zoom = 1 / Level106_Skeleton::kScale});
    skeleton.selfAnim->Bone("Root")->Mirror();  // it is drawn facing right
    lamp.skeletonAnim = skeleton;
}

}  // namespace

void BuildLevel106() {
    BuildCatchingLevel({
        .general = Plain<Level106_General>(),
        .level = {.animal = Character<Level106_GhostController>({.rig = "ghost"})},
        .chased = Character<Level106_LampController>({.rig = "lamp", .zoom = 0.9f}, AddSkeleton),
    });
    AddClouds();
    AddProp({.image = "ship", .at = {384, 930}}).object().Add<Level106_Ship>();
    AddFloatingProp({.image = "waves", .at = {384, 980}, .depth = 6});
}

}  // namespace zimblora
