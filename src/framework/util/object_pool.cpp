/*
 * Keeps returned items inactive in a queue and reuses the oldest first; a copy made when none
 * waits is linked to its pool, which is how ReturnToPool finds it.
 */
#include "framework/util/object_pool.h"

namespace zimblora {

void ObjectPoolItem::ReturnToPool() {
    if (objectPool) objectPool->addObject(*this);
}

void ObjectPoolController::addObject(ObjectPoolItem& item) {
    item.object().SetActive(false);
    list_Object.emplace_back(item);
}

ObjectPoolItem& ObjectPoolController::getExistObject() {
    // The queue must not be empty here; getObject checks that.
    const Ref<ObjectPoolItem> item = list_Object.front();
    list_Object.pop_front();
    return item ? *item : getNewObject();  // a waiting copy goes with its parent
}

ObjectPoolItem& ObjectPoolController::getNewObject() {
    ObjectPoolItem& item = prefabObject.Instantiate();
    item.objectPool = this;
    return item;
}

}  // namespace zimblora
