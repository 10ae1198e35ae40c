#pragma once

#include "framework/popups/popup_parent_lock.h"
#include "menu/promotion/ads_object.h"

namespace zimblora {

// Fetches one banner from the promotion server, on every start but the very first.
class AdsController final : public Behaviour {
public:
    enum class ADS_POSITION { BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT, NONE };
    enum class ADS_SHOW { HORISONTAL, VERTICAL };
    // The most that a corner shows: a quarter of the widest view that the game has, which is 3:4, at one unit
    // a pixel. A reply with a larger picture is refused.
    static constexpr glm::ivec2 kLargestImage{768 / 2, 1024 / 2};

    static inline Ref<AdsController> instance;
    ADS_POSITION adsPos = ADS_POSITION::NONE;
    ADS_SHOW adsShow = ADS_SHOW::HORISONTAL;
    Template<AdsObject> prefab_Ads;
    Template<PopUp_ParentLock> prefab_PopUpParentLock;
    Ref<AdsObject> baner;
    Vec2 positionKoeff{};  // the corner's signs; left at zero, they follow adsPos

    int IEvenCount();
    void SetIEvenCount(int count);
    Vec2 PositionKoeff();
    void Show(const AdsStruct& ads);
    // In world units: one a pixel, or less on a view whose corner is too small for the picture.
    Vec2 GetShownSize(const Texture& image);
    Vec3 GetShowPos(const Texture& image);
    Vec3 GetHidePos(Vec3 showPos, const Texture& image);

    void OnBegin() override;

private:
    static constexpr int needEventCount = 1;
    static constexpr float showDelay = 2;  // the soonest that the banner comes

    void GetAdsFromServer();
    Routine DownloadAds(std::string platform, std::string language, std::string appId);

    double timeStart = 0;
    int iEvenCount = -1;  // not read yet
};

}  // namespace zimblora
