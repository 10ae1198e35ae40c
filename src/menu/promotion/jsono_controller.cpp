#include "menu/promotion/jsono_controller.h"

namespace zimblora {

const JSONObject* JSONOController::GetObject(const JSONObject& tree, const std::string& key) {
    return GetObject(tree, std::vector{key});
}

const JSONObject* JSONOController::GetObject(const JSONObject& tree, const std::vector<std::string>& keys) {
    std::deque<JSONOControllerStruct> steps;
    for (const std::string& key : keys) steps.push_back({JSONObject::Type::object, key});
    return GetObject(tree, steps);
}

const JSONObject* JSONOController::GetObject(const JSONObject& tree,
                                             const std::deque<JSONOControllerStruct>& steps) {
    findList = steps;
    retval = nullptr;
    Walk(tree);
    return retval;
}

void JSONOController::Walk(const JSONObject& node) {
    constexpr auto kObject = JSONObject::Type::object;
    if (findList.empty()) retval = &node;
    for (const JSONObject& child : node.children) {
        if (retval) return;
        if (node.type == kObject && findList.front().type == kObject && findList.front().key == child.key)
            findList.pop_front();
        Walk(child);
    }
}

}  // namespace zimblora
