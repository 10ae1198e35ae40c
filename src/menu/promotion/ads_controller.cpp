/*
 * Asks the promotion server for a banner and places it in a corner of the view. OnBegin either
 * counts the first start or begins the download, a routine that polls once a frame; the reply is
 * parsed, checked and turned into an AdsStruct for Show. An AdsStruct without a texture stands for
 * any refused reply, and Show ignores it. Show then works out the visible and hidden places and
 * tells the banner when to come.
 */
#include "menu/promotion/ads_controller.h"

#include "framework/config/config_main.h"
#include "framework/util/useful_features.h"
#include "menu/promotion/base64.h"
#include "menu/promotion/jsono_controller.h"
#include "platform/media/image_file.h"
#include "platform/services/http_request.h"

namespace zimblora {
namespace {

constexpr const char* kStartsKey = "PromoEventsCount";
constexpr float kDepth = Camera::position.z + 10;

// The pointer leads into the reply and is valid only as long as that lives. A missing key and a
// value that is not a string both give null.
const std::string* FindText(const JSONObject& reply, const std::string& key) {
    const JSONObject* node = JSONOController::GetObject(reply, key);
    return node && node->type == JSONObject::Type::string ? &node->text : nullptr;
}

// Each step runs only if the one before succeeded, so a reply lacking a link, data or a measurable
// picture falls through to the empty result.
AdsStruct ReadReply(std::string_view json) {
    const auto reply = JSONObject::Parse(json);
    const std::string* link = reply ? FindText(*reply, "url") : nullptr;
    const std::string* data = link ? FindText(*reply, "data") : nullptr;
    const auto image = data ? DecodeBase64(*data) : std::nullopt;
    // Measured before it is decoded, which costs memory by its size.
    const auto size = image ? MeasureImage(*image) : std::nullopt;
    // Both sides must fit: 384 by 512 passes, 385 by 10 does not.
    const bool fits = size && glm::all(glm::lessThanEqual(glm::ivec2(size->width, size->height),
                                                          AdsController::kLargestImage));
    return fits ? AdsStruct(*image, *link) : AdsStruct();
}

}  // namespace

void AdsController::OnBegin() {
    // The banner reaches the parental lock's template through this pointer.
    instance = this;
    // On the first start the count goes from 0 to 1 and nothing is fetched; from then on it stays
    // at 1 and the fetch runs.
    if (IEvenCount() < needEventCount) return SetIEvenCount(IEvenCount() + 1);
    timeStart = engine().clock.fixedTime;
    GetAdsFromServer();
}

int AdsController::IEvenCount() {
    // Read from the preferences once; -1 marks a value not yet read.
    if (iEvenCount == -1) iEvenCount = engine().preferences.GetInt(kStartsKey);
    return iEvenCount;
}

void AdsController::SetIEvenCount(int count) { ConfigMain::SetInt(kStartsKey, iEvenCount = count); }

void AdsController::GetAdsFromServer() {
    // An empty address turns the promotion off.
    if (engine().settings.promotionUrl.empty()) return;
    const bool isAndroid = engine().device.GetPlatform() == Device::Platform::android;
    StartRoutine(DownloadAds(isAndroid ? "Android" : "IOS", ConfigMain::CurrentLanguage(),
                             ConfigMain::GetCurrentAppID()));
}

// The strings are taken by value because the routine goes on after its caller's temporaries are
// gone.
Routine AdsController::DownloadAds(std::string platform, std::string language, std::string appId) {
    const std::string& strUrl = engine().settings.promotionUrl;
    HttpRequest request(strUrl + "/ad.php?platform=" + platform + "&lang=" + language + "&fromapp=" + appId);
    while (!request.Poll()) co_await NextFrame{};
    if (request.Error().empty()) {
        Show(ReadReply(request.Text()));
    } else {
        log::Info("Promo - " + request.Error());
    }
}

void AdsController::Show(const AdsStruct& ads) {
    if (!ads.appTexture) return;
    baner = prefab_Ads.Instantiate();
    baner->object().SetParent(&object());
    baner->UpdateImage(ads, GetShownSize(*ads.appTexture));
    // The hidden place is derived from the visible one, so showPos has to be set first.
    baner->showPos = GetShowPos(*ads.appTexture);
    baner->SetHidePos(GetHidePos(baner->showPos, *ads.appTexture));
    // Time spent downloading counts towards the delay: a reply after 0.5 s waits 1.5 s more, one
    // after 3 s comes at once.
    baner->Show(std::max<float>(showDelay - (engine().clock.fixedTime - timeStart), 0));
}

// Worked out once and kept, so a later change of adsPos has no effect. BOTTOM_RIGHT gives (1, -1),
// and NONE gives the same signs as TOP_RIGHT.
Vec2 AdsController::PositionKoeff() {
    using enum ADS_POSITION;
    if (positionKoeff == Vec2()) {
        positionKoeff = {adsPos == BOTTOM_LEFT || adsPos == TOP_LEFT ? -1 : 1,
                         adsPos == BOTTOM_LEFT || adsPos == BOTTOM_RIGHT ? -1 : 1};
    }
    return positionKoeff;
}

Vec2 AdsController::GetShownSize(const Texture& image) {
    const Vec2 size(image.width, image.height);
    const Vec2 corner = View().size / 2.f;
    // Keeps the proportions and never enlarges: with a corner 300 wide, a picture of 384 by 512 is
    // scaled by 300 / 384 = 0.78 if the height allows.
    return size * std::min({corner.x / size.x, corner.y / size.y, 1.f});
}

// The banner's centre, half its size in from the corner. In a view of 768 by 1024 centred on zero,
// a picture of 300 by 100 at the bottom right lies at (234, -462).
Vec3 AdsController::GetShowPos(const Texture& image) {
    const Vec2 half = glm::floor(GetShownSize(image) / 2.f);  // of whole pixels, as the picture is drawn
    return {View().center() + (View().size / 2.f - half) * PositionKoeff(), kDepth};
}

// One full width or height further out, which puts the banner just past the edge: -462 becomes
// -562 for a height of 100.
Vec3 AdsController::GetHidePos(Vec3 showPos, const Texture& image) {
    const Vec2 size = GetShownSize(image);
    const Vec2 way = adsShow == ADS_SHOW::HORISONTAL ? Vec2(size.x, 0) : Vec2(0, size.y);
    return showPos + Vec3(way * PositionKoeff(), 0);
}

}  // namespace zimblora
