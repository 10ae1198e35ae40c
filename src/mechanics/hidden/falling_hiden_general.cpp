/*
 * Decides what appears when a cover is knocked off. A help object that the cover already has is
 * shown at once. Otherwise a random prefab is picked and, if the cover hides something and the
 * limit allows it, made unseen and shown behind the cover. After its showing the object goes on
 * watch with the drag service, and a tap takes it off again and calls its OnTap.
 */
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

void FallingHidenGeneral::OnBegin() {
    // The added 1 makes up for the truncation: a range of 2 to 4 is drawn from 2 to 5, so that 4
    // comes up as well as 2 and 3. The controller's ObjectAllocation reads this limit, so it is
    // drawn before the rest of the set-up.
    objectGenerationMaxCount = static_cast<int>(random::Float(objectGenerationMaxCountRange + Vec2(0, 1)));
    FallingGeneral::OnBegin();
}

FallingHidenGeneral::Prefab FallingHidenGeneral::GetRndHidenObjectByType(HIDEN_TYPE type) {
    // The filter works on a copy, as the level's own list must keep its entries. Empty ones, left
    // by prefabs already used, are dropped whatever the type.
    std::vector<Prefab> fitting = prefab_HidenObject;
    std::erase_if(fitting, [&](const Prefab& prefab) {
        return !prefab || (type != HIDEN_TYPE::all &&
                           prefab.Inspect([](const auto& each) { return each.hidenType; }) != type);
    });
    // The result is empty when nothing fits, and CheckLogicGenerateObject turns that away.
    return fitting.empty() ? Prefab() : random::Pick(fitting);
}

FallingHidenObject& FallingHidenGeneral::MakeUnseen(const Prefab& prefab) {
    FallingHidenObject& made = prefab.Instantiate();
    made.object().SetParent(&LetterPicture());
    // Scale 0 hides the object until Show brings it up.
    made.object().SetScale(0);
    return made;
}

void FallingHidenGeneral::OnItemControllerItemStartFall(FallingItems& cover) {
    // A slightly larger z puts the object just behind the cover, which then uncovers it by
    // leaving.
    const Vec3 behind = cover.object().Position() + Vec3(0, 0, 0.01f);
    if (!IsNeedGenerateObject(dynamic_cast<FallingHidenItem&>(cover), behind)) return;
    const Prefab prefab = GetRndHidenObjectByType(HIDEN_TYPE::all);
    if (CheckLogicGenerateObject(prefab, cover)) GenerateObjectUsefFunction(behind, prefab, cover);
}

bool FallingHidenGeneral::IsNeedGenerateObject(FallingHidenItem& cover, Vec3) {
    // False means that the cover's help object has been shown instead. Its running tween is
    // stopped first, it appears where it is now and not at the given position, and it counts
    // towards the limit.
    if (!cover.helpObject) return true;
    tween::Stop(cover.helpObject->object());
    GenerateObject(cover.helpObject->object().Position(), *cover.helpObject);
    ++objectShowCount;
    return false;
}

bool FallingHidenGeneral::CheckLogicGenerateObject(const Prefab& prefab, FallingItems& cover) {
    if (!prefab || !cover.isHaveObject || objectShowCount >= objectGenerationMaxCount) return false;
    // The slot is emptied, not erased, so the prefab is not picked again while the list keeps its
    // length. The prefab must come from this list, since the result of the search is written to
    // directly.
    if (isobjectGenerationPrefabDelete) *std::ranges::find(prefab_HidenObject, prefab) = {};
    return true;
}

void FallingHidenGeneral::GenerateObjectUsefFunction(Vec3 pos, const Prefab& prefab, FallingItems&) {
    ++objectShowCount;
    GenerateObject(pos, MakeUnseen(prefab));
}

void FallingHidenGeneral::GenerateObject(Vec3 pos, FallingHidenObject& found) {
    auto* animal = dynamic_cast<FallingHidenObjectDinamic*>(&found);
    // Only an animated object of the dinam type is turned according to its x.
    if (animal && found.hidenType == HIDEN_TYPE::dinam) animal->FaceCenter(pos.x);
    found.Show(pos, 0.25f);
    found.OnHidenObjectShowComplete = {this, &FallingHidenGeneral::OnHidenObjectShowComplete};
}

void FallingHidenGeneral::OnHidenObjectShowComplete(FallingHidenObject& found) {
    const bool isAnimated = dynamic_cast<FallingHidenObjectDinamic*>(&found) != nullptr;
    // The watch begins only now, so a tap during the showing does not reach the object. An
    // animated one is tested by its skinned mesh, the others by their plain mesh.
    DragService().AddWatchObject(found.object(), {.component = found,
                                                  .kind = isAnimated ? touchType::touchTestBy_skinnedmesh
                                                                     : touchType::touchTestBy_mesh});
}

void FallingHidenGeneral::OnTouchDown() {
    HideTutorial();
    const auto& touched = DragService().List_touched_objects();
    const auto found = std::ranges::find_if(touched, [](const TouchableObjectController::Record& each) {
        return each->selfComponent.As<FallingHidenObject>() != nullptr;
    });
    if (found == touched.end()) return;
    // The record is copied out first, because taking the object off watch may change the list that
    // the iterator points into.
    const auto record = *found;
    // Going off watch before the tap is handled makes each found object answer once.
    DragService().RemoveWatchObject(*record->selfObj);
    OnObjectTouch(*record);
}

void FallingHidenGeneral::OnObjectTouch(WatchTouchableObjects& record) {
    record.selfComponent.As<FallingHidenObject>()->OnTap();
}

}  // namespace zimblora
