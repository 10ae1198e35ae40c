/*
 * Looks up language names by code and tells by its beginning whether a link may be opened, both
 * from fixed tables.
 */
#include "platform/services/device.h"

#include <algorithm>
#include <utility>

namespace zimblora {
namespace {

// Several codes share a name, such as "nb", "nn" and "no", or "hr" and "sr", so a name does not
// lead back to one code.
constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},         {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},        {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
    {"he", "Hebrew"},        {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},   {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"}};

constexpr std::string_view kLinkKinds[] = {"https://", "http://", "market://", "mailto:"};

}  // namespace

std::string LanguageName(std::string_view code) {
    // The whole code must match: "pt" gives "Portuguese", while "pt-BR" is not found and comes
    // back unchanged. The search goes through the table in turn, so its order does not matter.
    const auto known = std::ranges::find(kLanguages, code, &std::pair<std::string_view, const char*>::first);
    return known == std::end(kLanguages) ? std::string(code) : known->second;
}

bool IsOpenableLink(std::string_view url) {
    return std::ranges::any_of(kLinkKinds, [&](auto kind) { return url.starts_with(kind); });
}

}  // namespace zimblora
