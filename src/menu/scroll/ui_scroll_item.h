#pragma once

#include "platform/engine.h"

namespace zimblora {

// One cell of a scroll list. Its position is its centre.
class UIScrollItem final : public Behaviour {
public:
    Vec2 itemSize{};

    SceneObject* ChildObj() const { return childObj.get(); }
    void SetChildObj(SceneObject& child) {
        childObj = child;
        child.SetParent(&object());
        child.SetLocalPosition({});
    }

private:
    Ref<SceneObject> childObj;
};

}  // namespace zimblora
