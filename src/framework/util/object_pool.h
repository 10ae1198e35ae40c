#pragma once

#include <deque>

#include "platform/engine.h"

namespace zimblora {

class ObjectPoolController;

class ObjectPoolItem : public Behaviour {
public:
    Ref<ObjectPoolController> objectPool;

    void ReturnToPool();
};

// Hands out copies of one template, and takes them back for reuse.
class ObjectPoolController : public Behaviour {
public:
    ObjectPoolController() = default;
    explicit ObjectPoolController(Template<ObjectPoolItem> prefab) : prefabObject(std::move(prefab)) {}

    Template<ObjectPoolItem> prefabObject;

    // An active copy, as the class that the template makes.
    template <std::derived_from<ObjectPoolItem> Item = ObjectPoolItem>
    Item& getObject() {
        ObjectPoolItem& item = list_Object.empty() ? getNewObject() : getExistObject();
        item.object().SetActive(true);
        return dynamic_cast<Item&>(item);
    }
    virtual void addObject(ObjectPoolItem& item);

protected:
    virtual ObjectPoolItem& getExistObject();
    virtual ObjectPoolItem& getNewObject();

private:
    std::deque<Ref<ObjectPoolItem>> list_Object;  // waiting, oldest first
};

}  // namespace zimblora
