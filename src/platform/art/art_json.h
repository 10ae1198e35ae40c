#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/geometry.h"

// Baked art is written with nlohmann's conversions and read back with ReadJson, which checks every type as it
// goes and says false rather than throw: a damaged file must not end the game.

// Vectors and rectangles are kept as plain lists of numbers.
template <glm::length_t kLength>
struct nlohmann::adl_serializer<glm::vec<kLength, float>> {
    static void to_json(json& list, const glm::vec<kLength, float>& vector) {
        for (int i = 0; i < kLength; ++i) list.push_back(vector[i]);
    }
};

template <>
struct nlohmann::adl_serializer<zimblora::Rect> {
    static void to_json(json& list, const zimblora::Rect& rect) {
        list = zimblora::Vec4(rect.min, rect.size);
    }
};

namespace zimblora {

// With no more digits than a float has.
inline std::string CompactJson(const nlohmann::json& json) {
    using FloatJson =
        nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
    return FloatJson(json).dump();
}

inline bool ReadJson(const nlohmann::json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

inline bool ReadJson(const nlohmann::json& json, int& out) {
    using Limits = std::numeric_limits<int>;
    if (!json.is_number_integer()) return false;
    const bool isHuge = json.is_number_unsigned() && json.get<std::uint64_t>() > std::uint64_t{Limits::max()};
    const auto value = json.get<std::int64_t>();
    if (isHuge || value < Limits::min() || value > Limits::max()) return false;
    out = static_cast<int>(value);
    return true;
}

// A number beyond a float's range would come back infinite.
inline bool ReadJson(const nlohmann::json& json, float& out) {
    const double value = json.is_number() ? json.get<double>() : NAN;
    if (!(std::abs(value) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(value);
    return true;
}

inline bool ReadJson(const nlohmann::json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get_ref<const std::string&>();
    return true;
}

template <glm::length_t kLength>
bool ReadJson(const nlohmann::json& list, glm::vec<kLength, float>& out) {
    if (!list.is_array() || list.size() != kLength) return false;
    for (glm::length_t i = 0; i < kLength; ++i) {
        if (!ReadJson(list[static_cast<std::size_t>(i)], out[i])) return false;
    }
    return true;
}

inline bool ReadJson(const nlohmann::json& list, Rect& out) {
    Vec4 numbers;
    if (!ReadJson(list, numbers)) return false;
    out = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
    return true;
}

template <class T>
bool ReadJson(const nlohmann::json& list, std::vector<T>& out) {
    if (!list.is_array()) return false;
    out.resize(list.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!ReadJson(list[i], out[i])) return false;
    }
    return true;
}

template <class T>
bool ReadJson(const nlohmann::json& object, std::map<std::string, T, std::less<>>& out) {
    if (!object.is_object()) return false;
    for (const auto& [key, value] : object.items()) {
        if (!ReadJson(value, out[key])) return false;
    }
    return true;
}

// False when the member is missing, as when it is of the wrong type.
template <class T>
bool ReadMember(const nlohmann::json& object, const char* key, T& out) {
    const auto member = object.find(key);
    return member != object.end() && ReadJson(*member, out);
}

}  // namespace zimblora

// Writes a struct as an object of the named fields, as NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE does, and reads it
// back with ReadJson, every field required.
#define ZIMBLORA_ART_FIELDS(Type, ...)                                                   \
    inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))         \
    }                                                                                    \
    inline bool ReadJson(const nlohmann::json& object, Type& out) {                      \
        return object.is_object()                                                        \
            NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZIMBLORA_READ_FIELD, __VA_ARGS__)); \
    }
#define ZIMBLORA_READ_FIELD(field) &&ReadMember(object, #field, out.field)
