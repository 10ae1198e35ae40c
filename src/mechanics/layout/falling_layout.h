#pragma once

#include "mechanics/falling/falling_general.h"
#include "mechanics/layout/letter_points.h"
#include "mechanics/layout/level_layout.h"
#include "mechanics/patterns/pattern.h"

namespace zimblora {

// What the builders of the drops, thief and hidden-objects games share.

inline constexpr float kPointSpacing = 145;

struct BuiltFallingLevel : BuiltLevel {
    FallingController& controller;
    std::vector<LetterPoint> points;

    SceneObject& Point(std::size_t index) const {
        return *controller.ItemPointContainerGO->Children()[index];
    }
};

struct FallingLayout {
    Template<FallingGeneral> general;
    const LevelLayout& level;
    Template<FallingController> controller;
    std::vector<Template<FallingItems>> items;
    float spacing;
    bool fillsGaps = false;  // for items that all lie on the letter at once
};

BuiltFallingLevel BuildFallingLevel(const FallingLayout& layout);

// A step under each point, each chained to the next.
std::vector<Pattern*> AddSteps(const BuiltFallingLevel& level, const Template<Pattern>& step);

// Gives it its picture, and a collider of that share of the picture's size.
void EquipFallingItem(FallingItems& item, const std::string& image, float colliderShare = 1);

}  // namespace zimblora
