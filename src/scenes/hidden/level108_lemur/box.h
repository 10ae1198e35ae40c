#pragma once

#include "framework/touch/hit_test.h"

namespace zimblora {

// The treasure chest. It waits beyond the left edge of the view until the game starts.
class Level108_BoxController final : public Behaviour {
public:
    Ref<objectSizeGetter> script_objectSizeGetter;
    Ref<SceneObject> ItemPointContainerGO;  // its descendants are the slots

    void ShowBox();
    // The item flies to a free slot, and uses it up for good. False when there is none.
    bool AddItem(SceneObject& item);
    // The free slots.
    std::vector<Ref<SceneObject>>& List_ItemPos();

    void OnBegin() override;

private:
    static TweenPath& GetItemPath(SceneObject& item, const SceneObject& slot);

    std::optional<std::vector<Ref<SceneObject>>> list_ItemPos;
    Vec3 startPos{};  // where it comes to rest
};

}  // namespace zimblora
