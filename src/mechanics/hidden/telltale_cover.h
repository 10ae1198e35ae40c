#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_item.h"

namespace zimblora {

// A cover whose looks tell whether it hides something. One that does grows on its point; the rest are leaves,
// which fall onto theirs.
class TelltaleCover : public FallingHidenItem {
public:
    virtual void ChooseObjectType() = 0;
    virtual bool IsLeaf() const = 0;
    void StartFall(float speed, float delay) override;

private:
    void ShowItem() override;
};

class TelltaleCoverController : public FallingHidenController {
    void ObjectAllocation() override;
    void FallOneItem(FallingItems& cover, float speed, float delay) override;
};

}  // namespace zimblora
