/*
 * Wraps common work on bone animations: playing clips, changing their speed, and looking up or
 * altering bones by name. It holds no state, so each call acts on the animation it is given. Most
 * lookups report an unknown name through their result: -1, null, false or an empty optional.
 */
#include "framework/images/smooth_movies_controller.h"

namespace zimblora {
namespace {

constexpr float kFramesPerSecond = 30;
constexpr int kDeepestBone = 32;

}  // namespace

// The result ignores the speed: a 2 s clip played at speed 2 still gives 2, though it ends after 1
// s.
float SmoothMoviesController::PlayAnimation(BoneAnimation& animation, std::string_view clip, float speed) {
    animation.Play(clip);
    SetAnimationSpeed(animation, clip, speed);
    return GetAnimationTime(animation, clip);
}

float SmoothMoviesController::PlayAnimation(BoneAnimation& animation, float speedKoef,
                                            std::string_view clip) {
    return PlayAnimation(animation, clip, animation.Speed(clip) * speedKoef);
}

float SmoothMoviesController::GetAnimationTime(const BoneAnimation& animation, std::string_view clip) {
    const Clip* found = animation.FindClip(clip);
    return found ? found->length : -1;
}

int SmoothMoviesController::GetAnimationFrame(const BoneAnimation& animation, std::string_view clip) {
    // Rounds to the nearest frame, and by default a tie goes to the even one: 0.75 s is 22.5
    // frames, which gives 22.
    return animation.HasClip(clip)
               ? static_cast<int>(std::nearbyint(GetAnimationTime(animation, clip) * kFramesPerSecond))
               : -1;
}

void SmoothMoviesController::SetAnimationSpeed(BoneAnimation& animation, std::string_view clip, float speed) {
    // Zero and negative speeds are passed on, since only the exact marker value means no change.
    if (speed != kKeepSpeed) animation.SetSpeed(clip, speed);
}

bool SmoothMoviesController::SetBoneVisible(BoneAnimation& animation, std::string_view boneName,
                                            bool isVisible) {
    SceneObject* bone = animation.Bone(boneName);
    if (bone) bone->SetActive(isVisible);
    return bone != nullptr;
}

const Atlas* SmoothMoviesController::GetBoneAtlas(const BoneAnimation& animation, std::string_view boneName) {
    return animation.BoneIndex(boneName) < 0 ? nullptr : &animation.GetAtlas();
}

std::optional<std::string> SmoothMoviesController::GetBoneTexture(const BoneAnimation& animation,
                                                                  std::string_view boneName) {
    const int bone = animation.BoneIndex(boneName);
    // The index is tested first, as a negative one must not reach the bones.
    if (bone < 0 || animation.GetRig().bones[bone].image.empty()) return std::nullopt;
    return animation.GetRig().bones[bone].image;
}

void SmoothMoviesController::ChangeImages(BoneAnimation& animation, std::string_view bone,
                                          std::string_view guidFrom, std::string_view guidTo,
                                          bool /*useGuid*/) {
    // The flag only selects this overload.
    if (const Atlas* atlas = GetBoneAtlas(animation, bone))
        ChangeImages(animation, bone, *atlas, guidFrom, guidTo);
}

void SmoothMoviesController::ChangeImages(BoneAnimation& animation, std::string_view bone, const Atlas& atlas,
                                          std::string_view guidFrom, std::string_view guidTo) {
    // Both names must be in the atlas, otherwise the bone keeps its picture and nothing is logged.
    if (atlas.FindImage(guidFrom) && atlas.FindImage(guidTo)) animation.ReplaceImage(bone, guidFrom, guidTo);
}

void SmoothMoviesController::UpdateBoneDepth(BoneAnimation& animation, const std::string& boneName, int depth,
                                             std::vector<std::string> clips) {
    if (animation.BoneIndex(boneName) < 0) return log::Error("Could not find bone [" + boneName + "]");
    // A depth of 40 becomes 32, and -3 becomes 0.
    animation.SetBoneOrder(boneName, std::clamp(depth, 0, kDeepestBone), std::move(clips));
}

}  // namespace zimblora
