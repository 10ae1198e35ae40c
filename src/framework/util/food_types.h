#pragma once

#include <string>

namespace zimblora {

enum class FOOD_TYPE {
    cheese,
    chiken,
    egg,
    fish,
    sausage,
    orange,
    banana,
    apple,
    plum,
    cherry,
    strawberry,
    pear,
    garlic,
    potato,
    bow,
    radishes,
    carrot,
    COUNT,
    NONE
};

enum class FOOD_CATEGORY { FRUITS, MEAT, VEGGIES, COUNT };

class FoodTypes {
public:
    static FOOD_CATEGORY FoodCategoryByType(FOOD_TYPE type);
    // A random kind of the category.
    static FOOD_TYPE FoodTypeByCategory(FOOD_CATEGORY category);
    // The name of its picture.
    static std::string FoodTypeToString(FOOD_TYPE type);
};

}  // namespace zimblora
