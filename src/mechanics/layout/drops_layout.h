/*
 * Describes a drops level and its drops as plain data, and turns each into the real thing. A
 * template made by Drop can serve as the drop of a DropsLayout.
 */
#pragma once

#include "mechanics/drops/falling_drop_controller.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/layout/falling_layout.h"

namespace zimblora {

struct DropsLayout {
    Template<FallingGeneral> general;
    LevelLayout level;
    Template<FallingDropController> controller;
    Template<FallingWaterDrop> drop;
    Template<Pattern> step = Plain<FallingDropPoint>();  // drops flow only from a FallingDropPoint
    float spacing = kPointSpacing;
};

BuiltFallingLevel BuildDropsLevel(const DropsLayout& layout);

struct DropLayout {
    std::string falling = "water_1";
    std::string landed = "water_2";
    float restTime = 1.5f;  // seconds on its point, and again where its flow ends
};

void EquipDrop(FallingWaterDrop& drop, const DropLayout& layout);

template <std::derived_from<FallingWaterDrop> T>
Template<T> Drop(const DropLayout& layout, Finish<T> finish = {}) {
    // The layout is captured by copy, because the template may build drops long after the caller's
    // layout is gone.
    return TemplateOf<T>([=](T& drop) { EquipDrop(drop, layout); }, std::move(finish));
}

}  // namespace zimblora
