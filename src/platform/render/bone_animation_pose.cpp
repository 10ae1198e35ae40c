/*
 * Turns the playing clips into bone transforms and the bones into quads. Animate advances the
 * clips and writes the pose to the bone objects; Pieces then reads those objects back, together
 * with the pose's pictures and alphas. LocalBounds and Draw both build on Pieces, so changes that
 * code makes to a bone count in both.
 */
#include "platform/render/bone_animation.h"

namespace zimblora {

void BoneAnimation::Animate(float seconds) {
    // Triggers are heard before the pose is worked out, so a clip that a handler starts or stops
    // already counts in this call.
    for (const Clip::Trigger* trigger : player_.Advance(seconds)) OnUserTrigger(trigger->tag);
    ApplyPose();
}

// Only what a clip keys, or has just let go of, is written: the rest of a bone belongs to the code.
void BoneAnimation::ApplyPose() {
    // The new pose starts with nothing keyed. Comparing it with the old one shows which bones a
    // clip has let go of.
    const std::vector<BonePose> before = std::exchange(pose_, std::vector<BonePose>(bones_.size()));
    player_.Pose(pose_);
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        SceneObject& bone = *bones_[i].object;
        const BonePose& pose = pose_[i];
        // A keyed offset is written at each call, whereas turn and scale are written only when
        // their key changes. When a key ends, the bone goes back to its rest position, turn 0 or
        // scale 1.
        if (pose.offset || before[i].offset) {
            bone.SetLocalPosition({rig_.bones[i].position + pose.offset.value_or(Vec2(0)), 0});
        }
        if (pose.turn != before[i].turn) bone.SetLocalAngle(pose.turn.value_or(0));
        if (pose.scale != before[i].scale) bone.SetScale({pose.scale.value_or(Vec2(1)), 1});
    }
}

int BoneAnimation::OrderOf(std::size_t bone) const {
    const BoneState& state = bones_[bone];
    const auto isPlaying = [this](const std::string& clip) { return IsPlaying(clip); };
    const bool isMoved =
        state.order && (state.orderClips.empty() || std::ranges::any_of(state.orderClips, isPlaying));
    return isMoved ? *state.order : rig_.bones[bone].order;
}

std::vector<BoneAnimation::Piece> BoneAnimation::Pieces() const {
    std::vector<Piece> pieces;
    pieces.reserve(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const RigBone& bone = rig_.bones[i];
        const BoneState& state = bones_[i];
        const BonePose& pose = pose_[i];
        // Relies on parents coming first, and on one piece per bone, even for bones without a
        // picture.
        const Piece parent =
            bone.parent < 0 ? Piece{.place = frame_->ToParent(), .alpha = 1} : pieces[bone.parent];
        const AtlasImage* image = pose.image ? atlas_->FindBoneImage(rig_, bone, *pose.image) : state.image;
        if (const auto other = state.replacements.find(image); other != state.replacements.end())
            image = other->second;
        // A clip's `show` overrides the object's own active flag. Alpha multiplies down the tree,
        // so hiding a bone hides its children, and 0.5 under 0.5 shows at 0.25.
        const float alpha = pose.show.value_or(state.object->IsActiveSelf()) ? pose.alpha.value_or(1) : 0;
        pieces.push_back({image, parent.place * state.object->ToParent(), parent.alpha * alpha, OrderOf(i)});
    }
    // A bone's children do not share the scale of its picture.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].place = pieces[i].place * Affine::Of({}, 0, Vec2(rig_.bones[i].imageScale));
    }
    // Has to wait until here, as the loops above find pieces by bone index.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.image || piece.alpha <= 0; });
    return pieces;
}

Rect BoneAnimation::StandIn() const {
    constexpr float kSide = 200;  // world units, as drawn
    return frame_->ToParent()(Rect::Around({}, Vec2(kSide)));
}

Rect BoneAnimation::LocalBounds() const {
    if (isLost_) return StandIn();
    Rect bounds;
    for (const Piece& piece : Pieces()) bounds = bounds.Joined(piece.place(piece.image->area));
    return bounds;
}

void BoneAnimation::Draw(DrawList& list) const {
    const Texture* texture = RealTexture();
    if (!texture || color.a <= 0) return;
    std::vector<Piece> pieces = Pieces();
    // Stable, so that bones of equal order keep the order of the rig.
    std::ranges::stable_sort(pieces, {}, &Piece::order);
    const Affine toWorld = object().ToWorld();
    for (const auto& [image, place, alpha, order] : pieces) {
        list.push_back(Quad::Of(texture, toWorld * place, image->area, image->uv, color * White(alpha)));
    }
}

}  // namespace zimblora
