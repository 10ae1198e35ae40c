#pragma once

#include "platform/art/atlas.h"
#include "platform/render/clip_player.h"
#include "platform/render/renderer.h"

namespace zimblora {

// A character of an atlas. Its bones are child objects, which code may turn, hide and hang things on.
// Asking for a clip, bone, image or marker that it lacks does nothing but warn; the Has and Is tests never
// warn. A character that a damaged atlas has lost, and said so, warns of nothing and draws nothing, but it
// has every bone and marker asked for, at its middle, and takes up a square of room that stands for its
// bounds and every marker's area, so that its level goes on.
class BoneAnimation final : public Renderer {
public:
    struct Options {
        std::string rig;
        float zoom = 1;  // how much larger than it was drawn the character counts, at scale 1
        Vec2 offset{};   // of the drawing from its object
    };

    // Adds the character of the scene's atlas to `object`, with its bones.
    static BoneAnimation& AddTo(SceneObject& object, const Options& options);
    BoneAnimation(std::shared_ptr<const Atlas> atlas, const Rig& rig);

    Event<const std::string&> OnUserTrigger;  // takes the trigger's tag
    Color color = kWhite;

    const Rig& GetRig() const { return rig_; }
    const Atlas& GetAtlas() const { return *atlas_; }

    const Clip* FindClip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    // A clip that is playing already goes on.
    void Play(std::string_view name);
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    // It has ended, and its last pose still shows.
    bool IsHolding(std::string_view name) const;
    // Anything but its breathing.
    bool IsPlaying() const { return player_.IsBusy(); }
    float Speed(std::string_view name);
    void SetSpeed(std::string_view name, float speed);

    // -1 when there is none.
    int BoneIndex(std::string_view name) const;
    // An inactive bone is hidden, with its children.
    SceneObject* Bone(std::string_view name) const;
    // Wherever the bone would show the picture `from`, it shows `to`.
    void ReplaceImage(std::string_view bone, std::string_view from, std::string_view to);
    void RestoreImages(std::string_view bone);
    // While one of `clips` plays, or always when there are none, the bone is drawn at that place in the
    // order.
    void SetBoneOrder(std::string_view bone, int order, std::vector<std::string> clips);

    bool HasMarker(std::string_view name) const;
    // At rest, in the object's space.
    Rect MarkerArea(std::string_view name) const;
    // New objects at the markers of that name, which follow their bones.
    std::vector<Ref<SceneObject>> AddMarkers(std::string_view name);
    SceneObject& AddMarker(std::string_view name);

    void OnCreate() override;
    void Animate(float seconds);
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    struct BoneState {
        SceneObject* object = nullptr;
        const AtlasImage* image = nullptr;  // at rest
        std::map<const AtlasImage*, const AtlasImage*> replacements;
        std::optional<int> order;
        std::vector<std::string> orderClips;
    };
    // A picture as posed, in the object's space.
    struct Piece {
        const AtlasImage* image;
        Affine place;
        float alpha;
        int order;
    };

    const Clip* ExpectClip(std::string_view name) const;
    int ExpectBone(std::string_view name) const;
    void Warn(std::string_view what, std::string_view name) const;
    void ApplyPose();
    int OrderOf(std::size_t bone) const;
    Rect StandIn() const;
    std::vector<Piece> Pieces() const;

    std::shared_ptr<const Atlas> atlas_;
    const Rig& rig_;
    ClipPlayer player_;
    SceneObject* frame_ = nullptr;  // carries the zoom and the offset, between the object and "Root"
    std::vector<BoneState> bones_;
    std::vector<BonePose> pose_;
    bool isLost_ = false;
};

}  // namespace zimblora
