/*
 * The banner itself: it holds the picture and link, slides in and out and answers touches. A touch
 * on it opens the parental lock, and only passing that opens the link, after IsRemoteUrl has
 * checked its scheme. The flag isShow guards the touch handlers, so a banner that is already
 * leaving does not react again.
 */
#include "menu/promotion/ads_object.h"

#include "framework/util/text.h"
#include "menu/promotion/ads_controller.h"

namespace zimblora {
namespace {

constexpr float kSlideSpeed = 400;

// The link comes from the network, and the system would as gladly open a file or run a program.
bool IsRemoteUrl(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == link.npos || colon < 2) return false;  // one letter is a drive
    // Upper case makes the test below cover "file" in any spelling.
    const std::string scheme = UpperCase(link.substr(0, colon));
    // The scheme must start with a letter and hold only letters, digits, "+", "-" and ".", so
    // "https" passes and "my app" does not.
    return scheme != "FILE" && scheme.front() >= 'A' &&
           scheme.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.") == scheme.npos &&
           !HasControlCharacter(link);
}

}  // namespace

AdsStruct::AdsStruct(std::string_view imageFile, std::string link)
    : AdsStruct(engine().graphics.Decode(imageFile), std::move(link)) {
    // A picture that cannot be decoded leaves the texture null, which the users of this struct
    // test for.
    if (appTexture) appTexture->name = "Ads";
}

// Needs a Renderer with a material on the object. A size of 300 by 100 gives a scale of (-30, 1,
// 10), and the touch area follows the mesh's own bounds.
void AdsObject::UpdateImage(const AdsStruct& ads, Vec2 size) {
    objectInfo = ads;
    if (!ads.appTexture) return;
    object().SetScale({-0.1f * size.x, 1, 0.1f * size.y});
    const Renderer& renderer = *object().Get<Renderer>();
    renderer.material->shader = FindShader(strShader);
    renderer.material->mainTexture = ads.appTexture;
    object().Add<Collider>(renderer.LocalBounds());
}

void AdsObject::Hide() {
    // Cleared before the slide starts, so touches on the way out are ignored.
    isShow = false;
    Slide(hidePos, Ease::easeInBack, "OnHideComplete");
}

// Moves only x and y, so the depth is kept. The speed is fixed, so a longer way takes more time,
// and it runs on unscaled time.
void AdsObject::Slide(Vec2 place, Ease ease, const char* onComplete) {
    tween::MoveTo(object(), {.x = place.x,
                             .y = place.y,
                             .speed = kSlideSpeed,
                             .ease = ease,
                             .unscaled = true,
                             .onComplete = onComplete});
}

void AdsObject::touchDown() {
    if (!isShow || !PopUp_Controller::CanOpen()) return;
    PopUp_ParentLock& lock = AdsController::instance->prefab_PopUpParentLock.Instantiate();
    lock.OnPopUpParentLockApply = {this, &AdsObject::OnOpenUrl};
    lock.OnPopUpHide = {this, &AdsObject::OnHide};
}

void AdsObject::touchUp() {
    if (!isShow) return;
    // Jumps straight to the hidden place; Hide still follows, to clear isShow and lead to
    // OnHideComplete.
    object().SetPosition(hidePos);
    Hide();
}

void AdsObject::touchDownOutside() {
    if (isShow) Hide();
}

void AdsObject::OnOpenUrl(PopUp_Controller&) {
    // A link that fails the check is dropped silently.
    if (IsRemoteUrl(objectInfo.AppLink())) engine().device.OpenUrl(objectInfo.AppLink());
}

}  // namespace zimblora
