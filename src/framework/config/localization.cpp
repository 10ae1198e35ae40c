/*
 * Reads tables of quoted keys and texts for a language and looks texts up in them. setLanguageCode
 * loads the English tables once and then those of the chosen language, and getLocalizedString
 * searches the chosen ones first and the English ones if the caller allows it. Each line of a
 * table is stripped of its comment and split into key and value by views into that line.
 */
#include "framework/config/localization.h"

#include <sstream>

#include "platform/engine.h"

namespace zimblora {
namespace {

// Any other language reads as English.
constexpr std::pair<std::string_view, std::string_view> kLanguageCodes[] = {
    {"Afrikaans", "af"},  {"Arabic", "ar"},     {"Basque", "eu"},    {"Belarusian", "be"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},    {"Chinese", "zh"},   {"Czech", "cs"},
    {"Danish", "da"},     {"Dutch", "nl"},      {"English", "en"},   {"Estonian", "et"},
    {"Faroese", "fo"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"},
    {"Greek", "el"},      {"Hebrew", "he"},     {"Hungarian", "hu"}, {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"SerboCroatian", "hr"},
    {"Slovak", "sk"},     {"Slovenian", "sl"},  {"Spanish", "es"},   {"Swedish", "sv"},
    {"Thai", "th"},       {"Turkish", "tr"},    {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    {"Unknown", ""},
};

// Gives what lies between the first two quotes, or "" when either is missing. The view points into
// the text passed in, so it must not outlive it.
std::string_view FirstQuoted(std::string_view text) {
    const auto open = text.find('"');
    const auto close = open == text.npos ? text.npos : text.find('"', open + 1);
    return close == text.npos ? "" : text.substr(open + 1, close - open - 1);
}

}  // namespace

void Localization::setLanguageCode(std::string code) {
    // Settled before any table is read, as the code is part of each resource name.
    if (code.empty()) code = GetSystemLanguages();
    if (!list_baseLangDictionary) list_baseLangDictionary = LoadTables("en");
    // English is read once, so that a damaged table of it is told once.
    list_currentLangDictionary = code == "en" ? *list_baseLangDictionary : LoadTables(code);
}

std::string Localization::getLocalizedString(std::string_view key, bool allowEnglish) {
    // The first lookup picks the device's language if none was set. The call fills both lists, so
    // the two dereferences below are valid.
    if (!list_currentLangDictionary) setLanguageCode("");
    const Dictionary* table = GetDictionaryByKey(key, *list_currentLangDictionary);
    if (!table && allowEnglish) table = GetDictionaryByKey(key, *list_baseLangDictionary);
    // The table was chosen because it has the key, so find cannot fail here.
    return table ? table->find(key)->second : "[NULL]";
}

std::string Localization::GetSystemLanguages() {
    const std::string language = engine().device.SystemLanguage();
    for (const auto& [name, code] : kLanguageCodes) {
        if (name == language) return std::string(code);
    }
    return "en";
}

// Tables are searched in the order of filesName, so a key in both is answered by the popups table.
// The pointer is into the tables passed in and lasts as long as they do.
const Localization::Dictionary* Localization::GetDictionaryByKey(std::string_view key,
                                                                 const std::vector<Dictionary>& tables) {
    const auto table =
        std::ranges::find_if(tables, [&](const Dictionary& each) { return each.contains(key); });
    return table == tables.end() ? nullptr : &*table;
}

void Localization::FillDictionary(const std::string& resource, Dictionary& table) {
    // A missing resource becomes an empty text, so the loop does not run and nothing is logged.
    std::istringstream text(engine().resources.Read(resource, Resources::Kind::text).value_or(""));
    bool isDamaged = false;
    for (std::string line; std::getline(text, line);) {
        const std::string_view entry = RemoveComment(line);
        if (!GetKey(entry).empty()) {
            // emplace copies both views into strings, which is needed because the next getline
            // overwrites the line. It also leaves an earlier entry with the same key as it was.
            table.emplace(GetKey(entry), GetValue(entry));
        } else {
            // The carriage return counts as blank, so tables with Windows line ends are not
            // reported. The flag gathers over all lines, to log once for each table.
            isDamaged |= entry.find_first_not_of(" \t\r") != entry.npos;
        }
    }
    if (isDamaged) log::Error(resource + " Load Error text");
}

std::string_view Localization::RemoveComment(std::string_view line) {
    // Without a comment find gives npos, and substr then keeps the whole line.
    return line.substr(0, line.find("//"));
}

std::string_view Localization::GetKey(std::string_view line) { return FirstQuoted(line); }

std::string_view Localization::GetValue(std::string_view line) {
    const auto equals = line.find('=');
    // Starting at the equals sign skips the quoted key: from "Title" = "Rate us" the search sees
    // only = "Rate us". A line without the sign has an empty value.
    return equals == line.npos ? "" : FirstQuoted(line.substr(equals));
}

std::vector<Localization::Dictionary> Localization::LoadTables(const std::string& code) {
    std::vector<Dictionary> tables;
    // Names come out as "Localization/en/popupsLocalizable-en". Each table is filled before the
    // next is added, since growing the vector may move the earlier ones. A missing resource still
    // leaves an empty table in its place.
    for (const char* name : filesName)
        FillDictionary(folderName + ("/" + code) + "/" + name + "-" + code, tables.emplace_back());
    return tables;
}

}  // namespace zimblora
