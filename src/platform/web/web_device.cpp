/*
 * Answers questions about the system and opens links by asking the page, and checks the numbers
 * that come back before using them.
 */
#include "platform/web/web_device.h"

#include "platform/log.h"
#include "platform/web/page.h"

namespace zimblora {

Device::Platform WebDevice::GetPlatform() const {
    constexpr Platform kPlatforms[] = {Platform::desktop, Platform::android, Platform::ios};
    const int platform = page::platform();
    // An answer of 1 picks android; -1 or 3 lies outside the table and counts as desktop.
    return platform >= 0 && platform < 3 ? kPlatforms[platform] : Platform::desktop;
}

std::string WebDevice::SystemLanguage() const {
    char code[16];
    const int length = page::language(code, sizeof code);
    // The length bounds the text, so one above the 16 bytes of `code` must not be used.
    return length > 0 && length <= static_cast<int>(sizeof code) ? LanguageName({code, std::size_t(length)})
                                                                 : "Unknown";
}

void WebDevice::OpenUrl(const std::string& url) {
    if (url.empty()) return;  // its setting was left out
    if (!IsOpenableLink(url)) return log::Error("Cannot open the link " + url);
    page::open_url(url.data(), static_cast<int>(url.size()));
}

}  // namespace zimblora
