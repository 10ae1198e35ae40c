/*
 * Teaches the JSON library to store vectors and rectangles as lists, and writes JSON text with its
 * fractions cut to float precision.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

// Vectors and rectangles are kept as plain lists of numbers.
template <glm::length_t kLength>
struct nlohmann::adl_serializer<glm::vec<kLength, float>> {
    static void to_json(json& list, const glm::vec<kLength, float>& vector) {
        for (int i = 0; i < kLength; ++i) list.push_back(vector[i]);
    }
    static void from_json(const json& list, glm::vec<kLength, float>& vector) {
        // A list that is too short makes at() throw; numbers past kLength are ignored.
        for (int i = 0; i < kLength; ++i) list.at(i).get_to(vector[i]);
    }
};

template <>
struct nlohmann::adl_serializer<zimblora::Rect> {
    static void to_json(json& list, const zimblora::Rect& rect) {
        // The order is min x, min y, width, height, and from_json has to match it.
        list = zimblora::Vec4(rect.min, rect.size);
    }
    static void from_json(const json& list, zimblora::Rect& rect) {
        const auto numbers = list.get<zimblora::Vec4>();
        rect = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    }
};

namespace zimblora {

// With no more digits than a float has.
inline std::string CompactJson(const nlohmann::json& json) {
    using FloatJson =
        nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
    // Held as a double, 0.1f would print as 0.10000000149011612; as a float it prints as 0.1.
    return FloatJson(json).dump();
}

}  // namespace zimblora
