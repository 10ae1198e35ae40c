#include "platform/render/bone_animation.h"

#include "platform/engine.h"

namespace zimblora {

BoneAnimation& BoneAnimation::AddTo(SceneObject& object, const Options& options) {
    // Static, because the component keeps a reference to its rig. It serves both a lost character
    // and an unknown one.
    static const Rig kEmptyRig{.bones = {{.name = "Root"}}};
    const auto atlas = engine().atlases.OfScene();
    const auto found = atlas->rigs.find(options.rig);
    const bool isLeftOut = atlas->HasLeftOut(options.rig);
    // A character that the atlas left out was reported when the atlas was read.
    if (found == atlas->rigs.end() && !isLeftOut)
        log::Warning(atlas->name + " has no character " + options.rig);
    const Rig& rig = found == atlas->rigs.end() ? kEmptyRig : found->second;

    auto& self = object.Add<BoneAnimation>(atlas, rig);
    self.isLost_ = isLeftOut;
    self.frame_ = &object.AddChild(options.rig, {options.offset, 0});
    self.frame_->SetScale(options.zoom);
    for (const RigBone& bone : rig.bones) {
        // The parent's state must exist by now, so a rig has to list parents before their
        // children.
        SceneObject& parent = bone.parent < 0 ? *self.frame_ : *self.bones_[bone.parent].object;
        SceneObject& node = parent.AddChild(bone.name, {bone.position, 0});
        node.SetActive(!bone.hidden);
        self.bones_.push_back(
            {&node, bone.image.empty() ? nullptr : atlas->FindBoneImage(rig, bone, bone.image)});
    }
    return self;
}

BoneAnimation::BoneAnimation(std::shared_ptr<const Atlas> atlas, const Rig& rig)
    : atlas_(std::move(atlas)), rig_(rig), player_(rig), pose_(rig.bones.size()) {
    material = Material::Placeholder(atlas_->name);
}

void BoneAnimation::OnCreate() {
    Renderer::OnCreate();
    engine().animations.emplace_back(this);
    for (const std::string& name : rig_.autoplay) Play(name);
}

const Clip* BoneAnimation::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(rig_.clips, name, &Clip::name);
    return clip == rig_.clips.end() ? nullptr : &*clip;
}

void BoneAnimation::Play(std::string_view name) {
    if (const Clip* clip = ExpectClip(name)) player_.Play(*clip);
}

void BoneAnimation::Stop(std::string_view name) {
    // Stopping a clip that the rig lacks is silent, unlike playing it.
    if (const Clip* clip = FindClip(name)) player_.Stop(*clip);
}

bool BoneAnimation::IsPlaying(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip && player_.IsPlaying(*clip);
}

bool BoneAnimation::IsHolding(std::string_view name) const {
    const Clip* clip = FindClip(name);
    return clip && player_.IsHolding(*clip);
}

float BoneAnimation::Speed(std::string_view name) {
    const Clip* clip = ExpectClip(name);
    // A missing clip reads as speed 0.
    return clip ? player_.Speed(*clip) : 0;
}

void BoneAnimation::SetSpeed(std::string_view name, float speed) {
    if (const Clip* clip = ExpectClip(name)) player_.Speed(*clip) = speed;
}

int BoneAnimation::BoneIndex(std::string_view name) const {
    const auto bone = std::ranges::find(rig_.bones, name, &RigBone::name);
    return bone == rig_.bones.end() ? -1 : static_cast<int>(bone - rig_.bones.begin());
}

SceneObject* BoneAnimation::Bone(std::string_view name) const {
    if (isLost_) {
        SceneObject* standIn = frame_->FindChild(name);
        return standIn ? standIn : &frame_->AddChild(std::string(name));
    }
    const int bone = ExpectBone(name);
    return bone < 0 ? nullptr : bones_[bone].object;
}

void BoneAnimation::ReplaceImage(std::string_view boneName, std::string_view from, std::string_view to) {
    const int bone = ExpectBone(boneName);
    if (bone < 0) return;
    const AtlasImage* oldImage = atlas_->FindBoneImage(rig_, rig_.bones[bone], from);
    const AtlasImage* newImage = atlas_->FindBoneImage(rig_, rig_.bones[bone], to);
    // Both pictures must exist. When both are missing, the warning names `from`.
    if (!oldImage || !newImage) return Warn("image", oldImage ? to : from);
    // Keyed by picture and looked up once when drawn, so replacements do not chain: with A to B
    // and B to C, A shows as B.
    bones_[bone].replacements[oldImage] = newImage;
}

void BoneAnimation::RestoreImages(std::string_view boneName) {
    if (const int bone = ExpectBone(boneName); bone >= 0) bones_[bone].replacements.clear();
}

void BoneAnimation::SetBoneOrder(std::string_view boneName, int order, std::vector<std::string> clips) {
    if (const int bone = ExpectBone(boneName); bone >= 0) {
        bones_[bone].order = order;
        bones_[bone].orderClips = std::move(clips);
    }
}

bool BoneAnimation::HasMarker(std::string_view name) const {
    return isLost_ || std::ranges::count(rig_.markers, name, &RigMarker::name) > 0;
}

Rect BoneAnimation::MarkerArea(std::string_view name) const {
    const auto marker = std::ranges::find(rig_.markers, name, &RigMarker::name);
    // Takes the first marker of that name. The frame's transform adds zoom and offset: at zoom 2
    // and offset (0, 5), the point (10, 20) becomes (20, 45).
    if (marker != rig_.markers.end()) return frame_->ToParent()(marker->area);
    Warn("marker", name);
    return isLost_ ? StandIn() : Rect{};
}

std::vector<Ref<SceneObject>> BoneAnimation::AddMarkers(std::string_view name) {
    // Unlike Bone, this adds a new object at each call.
    if (isLost_) return {frame_->AddChild(std::string(name))};
    std::vector<Ref<SceneObject>> added;
    for (const RigMarker& marker : rig_.markers) {
        if (marker.name != name) continue;
        // A marker without a bone hangs on the first one.
        const int bone = std::max(marker.bone, 0);
        Vec2 offset = marker.area.center();
        // A marker's area is given in the space of the whole rig, so the rest positions of the
        // bone and its ancestors are taken off. A centre of (50, 80) on a bone at (10, 30) under a
        // root at (0, 20) gives (40, 30).
        for (int up = bone; up >= 0; up = rig_.bones[up].parent) offset -= rig_.bones[up].position;
        SceneObject& node = bones_[bone].object->AddChild(marker.name, {offset, 0});
        node.SetLocalAngle(marker.turn);
        added.emplace_back(node);
    }
    return added;
}

SceneObject& BoneAnimation::AddMarker(std::string_view name) {
    if (HasMarker(name)) return *AddMarkers(name).front();
    Warn("marker", name);
    // Hangs on the object itself and not on the frame, so zoom and offset do not apply.
    return object().AddChild(std::string(name));
}

const Clip* BoneAnimation::ExpectClip(std::string_view name) const {
    const Clip* clip = FindClip(name);
    if (!clip) Warn("clip", name);
    return clip;
}

int BoneAnimation::ExpectBone(std::string_view name) const {
    const int bone = BoneIndex(name);
    if (bone < 0) Warn("bone", name);
    return bone;
}

void BoneAnimation::Warn(std::string_view what, std::string_view name) const {
    if (!isLost_) log::Warning(rig_.name + " has no " + std::string(what) + " " + std::string(name));
}

}  // namespace zimblora
