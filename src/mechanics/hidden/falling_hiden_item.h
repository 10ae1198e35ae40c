#pragma once

#include "mechanics/falling/falling_items.h"
#include "mechanics/hidden/falling_hiden_object.h"

namespace zimblora {

// A cover. One at a time is live: the animal knocks it off, and the next one takes over.
class FallingHidenItem : public FallingItems {
public:
    Ref<FallingHidenObject> helpObject;  // the little animal that is peeking out

    // The hand points at it, it wiggles, and a little animal peeks out.
    void ShowHelpItem();

    void OnContactBegin(Collider& other) override;
    HEARS(FallingItems, ShowItem)

protected:
    virtual void FallObjectDown();
    // In place of falling.
    void FlyAwayTo(Vec3 place);
    void OnFallDownObjectComplete() override;

    virtual void ShowItem() { ShowItem(Beside({0, -100})); }
    void ShowItem(Vec3 showPos, Vec3 shiftPos = {0, 100, 0});
    // That far from the cover, and just behind it.
    Vec3 Beside(Vec2 offset) const { return object().Position() + Vec3(offset, 0.01f); }
    // +1 on the left half of the view, -1 on the right.
    float TowardsMiddle() const;

private:
    void OnHidenObjectHideComplete(FallingHidenObject& peeker) {
        peeker.object().Destroy();
        helpObject = nullptr;
    }

    bool isHelpCanShow = true;
};

}  // namespace zimblora
