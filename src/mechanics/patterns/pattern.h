#pragma once

#include "platform/engine.h"

namespace zimblora {

// One step of colouring the letter. Showing it makes the next step touchable.
class Pattern : public Behaviour {
public:
    using actionPattern = Event<Pattern&>;

    actionPattern OnPatternShowStart;
    actionPattern OnPatternShowComplete;
    Ref<Pattern> nextPattern;

    bool IsAcivated() const { return isAcivated; }
    virtual void SetPatternActive(float delay);

    void OnContactBegin(Collider&) override { SetPatternActive(0); }
    void OnContactStay(Collider& other) override { OnContactBegin(other); }
    HEARS(Behaviour, OnColorUpdate, OnColorComplete)

protected:
    virtual void OnColorComplete() { OnPatternShowComplete(*this); }

private:
    void OnColorUpdate(float) {}  // for other components of the step to act on

    bool isAcivated = false;
};

// The steps under its object, in their order.
class PatternController final : public Behaviour {
public:
    enum class PATTERN_ACTYVATE_TYPE { last, nearest, current };

    static constexpr float activationTime = 0.5f;
    static inline Ref<PatternController> instance;

    const std::vector<Ref<Pattern>>& List_Pattern() const { return list_Pattern; }

    // Shows the step and every earlier one that is not shown yet.
    void ActivatePattern(const Pattern& pattern);
    void ActivatePattern(PATTERN_ACTYVATE_TYPE type, Vec2 curPos = {});
    void ActivatePattern(Vec3 pos) { ActivatePattern(PATTERN_ACTYVATE_TYPE::current, pos); }

    Pattern* GetPatternByType(PATTERN_ACTYVATE_TYPE type, Vec2 point) const;
    // The first step not shown yet that lies under the point.
    Pattern* GetPatternByPos(Vec2 pos) const;
    // Shown or not.
    Pattern* GetNearestPatternByPos(Vec2 pos) const;
    int GetPatternToActivationCount(const Pattern& pattern) const;

    void OnCreate() override;

private:
    std::vector<Ref<Pattern>> list_Pattern;
};

}  // namespace zimblora
