#pragma once

#include "mechanics/falling/falling_items.h"

namespace zimblora {

// Makes an item for each point of the letter, above the view, and drops them.
class FallingController : public Behaviour {
public:
    using actionFallingController = Event<>;

    actionFallingController OnItemControllerComplete;
    FallingItems::actionFallingItems OnItemControllerItemStartFall;  // an item was touched
    Ref<SceneObject> ItemPointContainerGO;
    Ref<Collider> firstPointColider;

    // Those still in play, in the order of their points.
    const std::vector<Ref<FallingItems>>& Items() const { return list_Items; }
    virtual void StartFall();

    void OnBegin() override;
    HEARS(Behaviour, StartFall)

protected:
    void GetPoints();
    virtual void GenerateItems();
    // Null when the point gets no item.
    virtual FallingItems* GenerateOneItem(SceneObject& pointGO);
    virtual void ObjectAllocation() {}
    virtual void FallOneItem(FallingItems& item, float speed, float delay);
    void Forget(const FallingItems& item);

    virtual void OnItemFallStartComplete(FallingItems&) {}
    virtual void OnItemFallDownStart(FallingItems& item) { OnItemControllerItemStartFall(item); }
    virtual void OnItemFallDownComplete(FallingItems& item);

    std::vector<Ref<SceneObject>> list_PointsGO;
    std::vector<Ref<FallingItems>> list_Items;
};

}  // namespace zimblora
