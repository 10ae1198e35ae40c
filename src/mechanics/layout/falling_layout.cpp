/*
 * Builds the base that several games share: the letter, its controller, and a row of points along
 * the strokes on which items or steps are placed. The points are stored twice in the same order,
 * as scene objects and as LetterPoints, so an index into one fits the other. Steps and item
 * equipment are added by separate calls.
 */
#include "mechanics/layout/falling_layout.h"

#include "framework/level/depths.h"
#include "mechanics/layers.h"

namespace zimblora {

BuiltFallingLevel BuildFallingLevel(const FallingLayout& layout) {
    const BuiltLevel level = BuildLevel(layout.level, layout.general, Plain<FallingLettersController>());
    const BuiltLetter& letter = level.letter;
    SceneObject& picture = letter.picture.object();
    FallingController& controller = layout.controller.BuildOn(picture.AddChild("Items"));
    controller.ItemPointContainerGO = picture.AddChild("Points", {0, 0, depth::kPoints});
    dynamic_cast<FallingLettersController&>(letter.picture).script_FallingController = controller;
    dynamic_cast<FallingGeneral&>(level.general).prefab_FallingItemArr = layout.items;

    std::vector<LetterPoint> points = LetterPoints(letter.shape, layout.spacing);
    if (layout.fillsGaps) FillGaps(points, letter.shape, layout.spacing);
    // The points of a stroke have to come in order of distance, since the last Trim decides where
    // its path ends.
    for (const LetterPoint& point : points) {
        letter.cleaners.list_PatternPath[point.stroke].pointArr.emplace_back(
            controller.ItemPointContainerGO->AddChild("Point", {point.position, 0}));
        // A path ends at its last point, which paints whatever is left of the stroke.
        letter.Path(point.stroke).Trim(0, point.distance);
    }
    AddCover(letter);
    return {level, controller, std::move(points)};
}

std::vector<Pattern*> AddSteps(const BuiltFallingLevel& level, const Template<Pattern>& step) {
    std::vector<Pattern*> steps;
    for (SceneObject* point : level.controller.ItemPointContainerGO->Children()) {
        Pattern& next = step.BuildOn(point->AddChild("Step"));
        // Each step is linked once its successor exists: three points give 0 to 1 to 2, and the
        // last step's nextPattern is left alone. No points give an empty list.
        if (!steps.empty()) steps.back()->nextPattern = next;
        steps.push_back(&next);
    }
    return steps;
}

void EquipFallingItem(FallingItems& item, const std::string& image, float colliderShare) {
    SceneObject& root = item.object();
    root.name = image;
    root.layer = kItemLayer;
    item.selfSprite = AddSprite(root, {.image = image});
    // The sprite has to be added first, as its size sets the collider: a share of 0.5 on an 80 by
    // 60 picture gives 40 by 30.
    root.Add<Collider>(Rect::Around({}, item.selfSprite->Size() * colliderShare));
}

}  // namespace zimblora
