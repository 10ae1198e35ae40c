/*
 * Keeps the score and its text in step, pops the text on a gain and colours it.
 */
#include "framework/hud/text_counter_controller.h"

#include "framework/hud/screen_edges.h"

namespace zimblora {
namespace {

constexpr float kOutlineWidth = 0.05f;
constexpr float kPopScale = 1.15f;
constexpr float kPopTime = 0.1f;

}  // namespace

void TextCounterController::OnBegin() {
    SetCount(0);
    script_TextMesh->outlineWidth = kOutlineWidth;
    // Text anchored at its upper right ends at the object, while other text counts as centred and
    // moves left by half its width.
    if (isRightPos) {
        const Vec2 size = script_TextMesh->Bounds().size;
        const bool endsAtObject = script_TextMesh->anchor == TextMesh::Anchor::upperRight;
        object().SetXY(
            {View().right() - kEdgeMargin - (endsAtObject ? 0 : size.x / 2), SafeTop() - size.y / 2});
    }
    SetTextColor();
    // Last, so that text, place and colours are ready when something shows the counter.
    if (isHideWhenAwake) object().SetActive(false);
}

void TextCounterController::SetCount(int value) {
    count = value;
    script_TextMesh->text = std::to_string(count);
}

void TextCounterController::IncreaseCount() {
    SetCount(count + 1);
    ScaleInOut();
}

// The second tween waits for the first: up to 1.15 by 0.1 s, back to 1 by 0.2 s.
void TextCounterController::ScaleInOut() {
    tween::ScaleTo(object(), {.x = kPopScale, .y = kPopScale, .time = kPopTime, .ease = Ease::linear});
    tween::ScaleTo(object(), {.x = 1, .y = 1, .time = kPopTime, .delay = kPopTime, .ease = Ease::linear});
}

void TextCounterController::SetTextColor() {
    // One index serves both lists, so list_ColorBorder needs at least as many entries.
    if (list_Color.empty()) return;
    prevColorId = UsefulFeatures::GenerateRndId(0, static_cast<int>(list_Color.size()), prevColorId);
    script_TextMesh->outlineColor = list_ColorBorder[prevColorId];
    script_TextMesh->SetFill(list_Color[prevColorId]);
}

void TextCounterController::HideAllExtraObject() {
    for (SceneObject* node : object().Tree(SceneObject::Include::inactive)) {
        if (node != &object()) node->SetActive(false);
    }
}

}  // namespace zimblora
