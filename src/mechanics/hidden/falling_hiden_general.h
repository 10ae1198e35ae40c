#pragma once

#include "mechanics/falling/falling_general.h"
#include "mechanics/hidden/falling_hiden_item.h"

namespace zimblora {

// The level of the hidden-objects game: it shows what each knocked cover hid, and passes taps on to it.
class FallingHidenGeneral : public FallingGeneral {
public:
    using HIDEN_TYPE = FallingHidenObject::HIDEN_TYPE;
    using Prefab = Template<FallingHidenObject>;

    std::vector<Prefab> prefab_HidenObject;
    Vec2 objectGenerationMaxCountRange{99, 99};
    bool isobjectGenerationPrefabDelete = false;  // each template is used once at most

    int ObjectGenerationMaxCount() const { return objectGenerationMaxCount; }
    // Empty when there is none of that kind.
    virtual Prefab GetRndHidenObjectByType(HIDEN_TYPE type);
    // A copy under the letter picture, at scale 0.
    static FallingHidenObject& MakeUnseen(const Prefab& prefab);

    void OnBegin() override;

protected:
    void OnTouchDown() override;
    void OnItemControllerItemStartFall(FallingItems& cover) override;

    // False when an animal was peeking out, which is then the find.
    virtual bool IsNeedGenerateObject(FallingHidenItem& cover, Vec3 pos);
    virtual bool CheckLogicGenerateObject(const Prefab& prefab, FallingItems& cover);
    virtual void GenerateObjectUsefFunction(Vec3 pos, const Prefab& prefab, FallingItems& cover);
    virtual void GenerateObject(Vec3 pos, FallingHidenObject& found);
    virtual void OnHidenObjectShowComplete(FallingHidenObject& found);
    virtual void OnObjectTouch(WatchTouchableObjects& record);

private:
    int objectGenerationMaxCount = 0;
    int objectShowCount = 0;
};

}  // namespace zimblora
