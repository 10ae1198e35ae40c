#include "mechanics/layout/hidden_layout.h"

namespace zimblora {
namespace {

// Each cover lies behind the one before, so that what peeks out is not lost under the next.
constexpr float kCoverDepthStep = 0.02f;

}  // namespace

BuiltFallingLevel BuildHiddenLevel(const HiddenLayout& layout) {
    BuiltFallingLevel level =
        BuildFallingLevel({layout.general, layout.level, layout.controller, layout.covers, layout.spacing});
    auto& general = dynamic_cast<FallingHidenGeneral&>(level.general);
    general.prefab_HidenObject = layout.objects;
    general.objectGenerationMaxCountRange = layout.objectCount;
    general.isobjectGenerationPrefabDelete = layout.isEachObjectOnce;
    AddHelpHand(general);

    for (std::size_t i = 0; i < level.points.size(); ++i) {
        const LetterPoint& point = level.points[i];
        const Curve stroke = Curve::Bezier(level.letter.shape.strokes[point.stroke]);
        level.Point(i).SetAngle(Heading(stroke.At(point.distance + 1) - stroke.At(point.distance - 1)) - 90);
        level.Point(i).SetZ(level.Point(i).Z() + kCoverDepthStep * i);
    }
    return level;
}

std::vector<Template<FallingHidenObject>> Mostly(const Template<FallingHidenObject>& thing,
                                                 const Template<FallingHidenObject>& animal) {
    return {thing, thing, thing, thing, animal};
}

}  // namespace zimblora
