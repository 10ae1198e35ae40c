/*
 * Builds the hidden-objects level on top of the shared falling level, then passes the finds and
 * their limits to the general and arranges the points. Cover templates are wrapped beforehand, so
 * that each cover is scaled as it is built.
 */
#include "mechanics/layout/hidden_layout.h"

namespace zimblora {
namespace {

// Each cover lies behind the one before, so that what peeks out is not lost under the next.
constexpr float kCoverDepthStep = 0.02f;

std::vector<Template<FallingItems>> ScaledCovers(const HiddenLayout& layout) {
    std::vector<Template<FallingItems>> covers;
    for (const auto& cover : layout.covers) {
        // Template and scale are captured by value, because the covers are built after this loop
        // has ended. The scale can only be set after BuildOn, which creates the sprite, and it
        // replaces any scale set there.
        covers.emplace_back([cover, scale = layout.coverScale](SceneObject& root) -> FallingItems& {
            FallingItems& made = cover.BuildOn(root);
            made.selfSprite->scale = Vec2(scale);
            return made;
        });
    }
    return covers;
}

}  // namespace

BuiltFallingLevel BuildHiddenLevel(const HiddenLayout& layout) {
    BuiltFallingLevel level = BuildFallingLevel({.general = layout.general,
                                                 .level = layout.level,
                                                 .controller = layout.controller,
                                                 .items = ScaledCovers(layout),
                                                 .spacing = layout.spacing,
                                                 .fillsGaps = true});
    auto& general = dynamic_cast<FallingHidenGeneral&>(level.general);
    general.prefab_HidenObject = layout.objects;
    general.objectGenerationMaxCountRange = layout.objectCount;
    general.isobjectGenerationPrefabDelete = layout.isEachObjectOnce;
    AddHelpHand(general);

    for (std::size_t i = 0; i < level.points.size(); ++i) {
        const LetterPoint& point = level.points[i];
        const Curve stroke = Curve::Bezier(level.letter.shape.strokes[point.stroke]);
        // The direction is measured between one unit before the point and one unit after it.
        // Taking off 90 means that a stroke heading at 90 leaves the point at angle 0, and one
        // heading at 0 turns it to -90.
        level.Point(i).SetAngle(Heading(stroke.At(point.distance + 1) - stroke.At(point.distance - 1)) - 90);
        // The first point keeps its depth and the third lies 0.04 behind it.
        level.Point(i).SetZ(level.Point(i).Z() + kCoverDepthStep * i);
    }
    return level;
}

std::vector<Template<FallingHidenObject>> Mostly(const Template<FallingHidenObject>& thing,
                                                 const Template<FallingHidenObject>& animal) {
    // The thing fills four of the five entries, so an even draw from the full list picks the
    // animal one time in five.
    return {thing, thing, thing, thing, animal};
}

}  // namespace zimblora
