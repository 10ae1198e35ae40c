/*
 * Turns a rig and a moment of a clip into placed pictures, one part for each bone. The constructor
 * works out all placements once; DrawOn and Bounds both go through VisibleParts, so they agree on
 * what is shown. A Figure points to canvases found through the Art, which must outlive it.
 */
#include "posing.h"

namespace zimblora::bake {

Figure::Figure(const Art& art, const Rig& rig, const Clip* clip, float time) {
    std::vector<BonePose> poses(rig.bones.size());
    if (clip) AddToPose(*clip, time, poses);
    // A parent must come before its children in the rig, because its finished part is read from
    // parts_.
    for (const RigBone& bone : rig.bones) {
        const BonePose& pose = poses[parts_.size()];
        const Part parent = bone.parent < 0 ? Part{} : parts_[bone.parent];
        // The rig's y runs against the drawing's, so the position is flipped and the turn negated.
        const Affine place = parent.place * Affine::Of(FlipY(bone.position + pose.offset.value_or(Vec2(0))),
                                                       -pose.turn.value_or(0), pose.scale.value_or(Vec2(1)));
        // Children build on place, so they do not inherit imageScale. Alpha multiplies down the
        // chain, and a hidden parent hides its children.
        parts_.push_back({.place = place,
                          .picturePlace = place * Affine::Of({}, 0, Vec2(bone.imageScale)),
                          .picture = art.FindBoneImage(rig, bone, pose.image.value_or(bone.image)),
                          .alpha = parent.alpha * pose.alpha.value_or(1),
                          .shown = parent.shown && pose.show.value_or(!bone.hidden),
                          .order = bone.order});
    }
}

std::vector<Figure::Part> Figure::VisibleParts() const {
    // Cairo gives up for good on a transform that is flat.
    constexpr float kLeastScale = 0.01f;
    std::vector<Part> visible = parts_;
    std::erase_if(visible, [&](const Part& part) {
        const auto& axes = part.picturePlace.m;
        return !part.picture || !part.shown ||
               std::min(glm::length(axes[0]), glm::length(axes[1])) < kLeastScale;
    });
    std::ranges::sort(visible, {}, &Part::order);
    return visible;
}

void Figure::DrawOn(cairo_t* context) const {
    for (const Part& part : VisibleParts()) {
        const Placed placed(context, part.picturePlace);
        part.picture->DrawOn(context, part.alpha);
    }
}

Rect Figure::Bounds() const {
    Rect bounds;
    for (const Part& part : VisibleParts()) bounds = bounds.Joined(part.picturePlace(part.picture->area()));
    return bounds;
}

}  // namespace zimblora::bake
