#pragma once

#include <limits>

#include "platform/engine.h"

namespace zimblora {

// Helpers over bone animations. A clip's time is in seconds at speed 1, and -1 when there is no such clip.
class SmoothMoviesController {
public:
    // Given as a speed, it leaves the clip its own.
    static constexpr float kKeepSpeed = std::numeric_limits<float>::lowest();

    static float PlayAnimation(BoneAnimation& animation, std::string_view clip, float speed = kKeepSpeed);
    static float PlayAnimation(BoneAnimation& animation, float speedKoef, std::string_view clip);
    static float GetAnimationTime(const BoneAnimation& animation, std::string_view clip);
    static int GetAnimationFrame(const BoneAnimation& animation, std::string_view clip);
    static bool CheckAnimationClip(const BoneAnimation& animation, std::string_view clip) {
        return animation.HasClip(clip);
    }
    static float GetAnimationSpeed(BoneAnimation& animation, std::string_view clip) {
        return animation.Speed(clip);
    }
    static void SetAnimationSpeed(BoneAnimation& animation, std::string_view clip, float speed);

    static int GetBoneSourceID(const BoneAnimation& animation, std::string_view boneName) {
        return animation.BoneIndex(boneName);
    }
    static SceneObject* GetBone(const BoneAnimation& animation, std::string_view boneName) {
        return animation.Bone(boneName);
    }
    static bool SetBoneVisible(BoneAnimation& animation, std::string_view boneName, bool isVisible);
    static const Atlas* GetBoneAtlas(const BoneAnimation& animation, std::string_view boneName);
    // The name of the picture that the bone shows at rest.
    static std::optional<std::string> GetBoneTexture(const BoneAnimation& animation,
                                                     std::string_view boneName);
    static void ChangeImages(BoneAnimation& animation, std::string_view bone, std::string_view from,
                             std::string_view to) {
        animation.ReplaceImage(bone, from, to);
    }
    // By identifier: a picture's full name in its atlas, "<rig>/<bone>/<image>" for a bone's own.
    static void ChangeImages(BoneAnimation& animation, std::string_view bone, std::string_view guidFrom,
                             std::string_view guidTo, bool useGuid);
    static void ChangeImages(BoneAnimation& animation, std::string_view bone, const Atlas& atlas,
                             std::string_view guidFrom, std::string_view guidTo);
    // In the given clips, or in all when none is given.
    static void UpdateBoneDepth(BoneAnimation& animation, const std::string& boneName, int depth,
                                std::vector<std::string> clips = {});
};

}  // namespace zimblora
