/*
 * Relates food types, categories and picture names by their position in FOOD_TYPE. The enum's
 * order, the range ends used here and kImages must therefore change together.
 */
#include "framework/util/food_types.h"

#include "platform/random.h"

namespace zimblora {
namespace {

// One name per type, in enum order: orange is index 5 and gives "fruit_1", garlic is 12 and gives
// "veg_1".
constexpr const char* kImages[] = {"cheese",  "chiken",  "egg",     "fish",    "sausage", "fruit_1",
                                   "fruit_2", "fruit_3", "fruit_4", "fruit_5", "fruit_6", "fruit_7",
                                   "veg_1",   "veg_2",   "veg_3",   "veg_4",   "veg_5"};

FOOD_TYPE AnyOf(FOOD_TYPE first, FOOD_TYPE last) {
    // The upper bound is exclusive, so one is added to keep `last` in the draw: orange to pear
    // becomes 5 to 12.
    return static_cast<FOOD_TYPE>(random::Int(static_cast<int>(first), static_cast<int>(last) + 1));
}

}  // namespace

FOOD_CATEGORY FoodTypes::FoodCategoryByType(FOOD_TYPE type) {
    if (type >= FOOD_TYPE::orange && type <= FOOD_TYPE::pear) return FOOD_CATEGORY::FRUITS;
    if (type >= FOOD_TYPE::garlic && type <= FOOD_TYPE::carrot) return FOOD_CATEGORY::VEGGIES;
    // Everything outside the two ranges lands here, COUNT and NONE included.
    return FOOD_CATEGORY::MEAT;
}

FOOD_TYPE FoodTypes::FoodTypeByCategory(FOOD_CATEGORY category) {
    switch (category) {
        case FOOD_CATEGORY::VEGGIES: return AnyOf(FOOD_TYPE::garlic, FOOD_TYPE::carrot);
        case FOOD_CATEGORY::FRUITS: return AnyOf(FOOD_TYPE::orange, FOOD_TYPE::pear);
        default: return AnyOf(FOOD_TYPE::cheese, FOOD_TYPE::sausage);
    }
}

std::string FoodTypes::FoodTypeToString(FOOD_TYPE type) {
    const auto index = static_cast<std::size_t>(type);
    // COUNT and NONE lie past the table and give an empty string.
    return index < std::size(kImages) ? kImages[index] : "";
}

}  // namespace zimblora
