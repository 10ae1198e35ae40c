#pragma once

#include <deque>

#include "menu/promotion/json_object.h"

namespace zimblora {

struct JSONOControllerStruct {
    JSONObject::Type type;  // of the node that must hold the key
    std::string key;
};

// Finds a value by a path of keys, depth first. A key that has matched is never given back, so the next may
// lie in another branch.
class JSONOController {
public:
    // Null when a key is not found; the root for no keys.
    static const JSONObject* GetObject(const JSONObject& tree, const std::string& key);
    static const JSONObject* GetObject(const JSONObject& tree, const std::vector<std::string>& keys);
    static const JSONObject* GetObject(const JSONObject& tree,
                                       const std::deque<JSONOControllerStruct>& steps);

private:
    static void Walk(const JSONObject& node);

    static inline const JSONObject* retval = nullptr;
    static inline std::deque<JSONOControllerStruct> findList;
};

}  // namespace zimblora
