#pragma once

#include "framework/popups/popup_controller.h"

namespace zimblora {

struct AdsStruct {
    AdsStruct() = default;
    AdsStruct(std::shared_ptr<Texture> texture, std::string link)
        : appTexture(std::move(texture)), appId(std::move(link)) {}
    // It has no texture when the bytes are no image that can be shown.
    AdsStruct(std::string_view imageFile, std::string link);

    const std::string& AppLink() const { return appId; }

    std::shared_ptr<Texture> appTexture;
    std::string appId;  // the link
};

// The banner. A touch on it asks for a grown-up; a touch anywhere else sends it away.
class AdsObject final : public touchableItem {
public:
    std::string strShader{kAlphaBlendedShader};
    Vec3 showPos{};

    Vec3 HidePos() const { return hidePos; }
    void SetHidePos(Vec3 position) { object().SetPosition(hidePos = position); }
    // Shown `size` world units across.
    void UpdateImage(const AdsStruct& ads, Vec2 size);
    void Show(float delay) { Invoke("StartShow", delay); }
    void Hide();

    HEARS(touchableItem, StartShow, OnShowComplete, OnHideComplete)

protected:
    void touchUp() override;
    void touchDown() override;
    void touchUpOutside() override {}
    void touchDownOutside() override;

private:
    void StartShow() { Slide(showPos, Ease::easeOutBack, "OnShowComplete"); }
    void Slide(Vec2 place, Ease ease, const char* onComplete);
    void OnShowComplete() { isShow = true; }
    void OnHideComplete() { object().SetActive(false); }
    void OnOpenUrl(PopUp_Controller&);
    void OnHide(PopUp_Controller&) { Hide(); }

    Vec3 hidePos{};
    AdsStruct objectInfo;
    bool isShow = false;
};

}  // namespace zimblora
