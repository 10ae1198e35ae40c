/*
 * Builds the parental lock and the rate prompt from shared pieces. AddPopUp makes the common
 * frame, a background, fade controller and close button, and the two builders add their labels and
 * buttons and store them in the pop-up's fields. Places are relative to the pop-up's root, which
 * starts out of sight. Labels without text here are left for the pop-up to fill.
 */
#include "menu/popup_layouts.h"

#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr float kInFront = -0.1f;
constexpr Vec3 kOutOfSight{0, 2000, 0};  // until it slides in
constexpr Vec2 kClosePlace{222, 268};
constexpr Vec2 kCloseArea{110, 110};
// Slightly less than the pitch of 124 between numbers, which leaves 2 units between neighbouring
// areas.
constexpr Vec2 kNumberArea{122, 122};
// The answers are 113 apart (-92, -205, -318), so a height of 112 keeps their areas from touching.
constexpr Vec2 kAnswerArea{450, 112};
constexpr Color kInk = Rgb(0x5a36a3);

// Without an outline colour the text gets no rim at all.
struct Label {
    std::string text;
    Vec2 place{};
    float size = 0;
    Color fill = kWhite;
    std::optional<Color> outline;
};

TextMesh& AddLabel(SceneObject& parent, const Label& label) {
    constexpr float kRim = 0.26f;
    auto& mesh = parent.AddChild("Label", {label.place, kInFront}).Add<TextMesh>();
    mesh.text = label.text;
    mesh.characterSize = label.size;
    mesh.SetFill(label.fill);
    mesh.outlineColor = label.outline.value_or(kBlack);
    // The width decides whether a rim is seen; the black set above is only a filler for labels
    // without one.
    mesh.outlineWidth = label.outline ? kRim : 0;
    return mesh;
}

// Its touch area shrinks with the pop-up, so that neighbours never share a tap.
ButtonsMain& AddButton(SceneObject& root, const std::string& name, const std::string& image, Vec2 place,
                       Vec2 area) {
    SceneObject& object = root.AddChild(name, {place, kInFront});
    object.Add<Sprite>(Sprite::Options{.image = image});
    // Centred on the button and independent of its picture's size.
    object.Add<Collider>(Rect::Around({}, area));
    auto& button = object.Add<ButtonsMain>();
    button.useTouchBy = touchType::touchTestBy_collider;
    button.scaleTo = 1.08f;
    return button;
}

// The returned reference is to a component owned by the root, and the caller goes on to fill it.
template <class PopUp>
PopUp& AddPopUp(SceneObject& root, const std::string& image) {
    root.name = image;
    root.SetPosition(kOutOfSight);
    auto& popUp = root.Add<PopUp>();
    popUp.script_PopUp_FadeController = root.Add<PopUp_FadeController>();
    root.AddChild("bg").Add<Sprite>(Sprite::Options{.image = image});
    AddButton(root, "buttonClose", "close", kClosePlace, kCloseArea);
    return popUp;
}

}  // namespace

// Lays out ten buttons, 1 to 10, in rows of 3, 4 and 3. The button at index i of numBtnArr carries
// the number i + 1, so the order of adding must not change.
PopUp_ParentLock& BuildParentLock(SceneObject& root) {
    constexpr int kRows[] = {3, 4, 3};
    constexpr float kFirstRow = -66;
    constexpr float kPitch = 124;
    constexpr Color kRims[] = {Rgb(0xc96f0c), Rgb(0x2f8a33), Rgb(0x1f78b8), Rgb(0xc23f72), Rgb(0x6a43b8)};

    auto& lock = AddPopUp<PopUp_ParentLock>(root, "lock_panel");
    lock.captionTxt = AddLabel(root, {.place = {0, 186}, .size = 35, .outline = kInk});
    lock.sampleTxt = AddLabel(root, {.place = {-52, 58}, .size = 104, .fill = kInk});
    float y = kFirstRow;
    for (const int count : kRows) {
        for (int column = 0; column < count; ++column) {
            // Five looks are used in turn, so number 6 looks like 1. Both this and the number are
            // read from the array's size before the button is added.
            const int look = lock.numBtnArr.size() % std::size(kRims);
            const std::string number = std::to_string(lock.numBtnArr.size() + 1);
            // Centres the row: four columns lie at -186, -62, 62 and 186, three at -124, 0 and
            // 124.
            const Vec2 place{(column - (count - 1) / 2.f) * kPitch, y};
            auto& button = AddButton(root, number, Numbered("number_", look + 1), place, kNumberArea);
            // A child of the button, so its place is measured from the button's middle.
            AddLabel(button.object(), {.text = number, .place = {0, 2}, .size = 60, .outline = kRims[look]});
            lock.numBtnArr.emplace_back(button);
        }
        y -= kPitch;
    }
    return lock;
}

PopUp_RateApp& BuildRatePrompt(SceneObject& root) {
    auto& prompt = AddPopUp<PopUp_RateApp>(root, "rate_panel");
    prompt.descriptionTxt = AddLabel(root, {.place = {0, 48}, .size = 33, .fill = kInk});
    // The name serves as both the object's name and its picture. The button and its text go into
    // the prompt's own fields through the two references.
    const auto addAnswer = [&](const char* name, float y, Color rim, Ref<ButtonsMain>& button,
                               Ref<TextMesh>& text) {
        button = AddButton(root, name, name, {0, y}, kAnswerArea);
        text = AddLabel(button->object(), {.place = {0, 3}, .size = 40, .outline = rim});
    };
    addAnswer("answer_rate", -92, Rgb(0x2f8a33), prompt.rateBtn, prompt.rateBtnTxt);
    addAnswer("answer_remind", -205, Rgb(0x1f78b8), prompt.remindBtn, prompt.remindBtnTxt);
    addAnswer("answer_decline", -318, Rgb(0x6a43b8), prompt.declideBtn, prompt.declideBtnTxt);
    return prompt;
}

}  // namespace zimblora
