#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zimblora {

// A JSON value whose members keep their order, repeated keys included.
struct JSONObject {
    enum class Type { other, string, array, object };

    Type type = Type::other;
    std::string key;  // as a member of an object
    std::string text;
    std::vector<JSONObject> children;

    // Lets comments and trailing text pass. Nothing for damaged text, or a tree too deep or too large to be
    // meant well.
    static std::optional<JSONObject> Parse(std::string_view json);
};

}  // namespace zimblora
