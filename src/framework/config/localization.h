#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zimblora {

// The texts that the game shows, from tables with lines such as: "Title" = "Rate us" // a comment
class Localization {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // "" is the device's language.
    static void setLanguageCode(std::string code);
    // "[NULL]" when no table has the key.
    static std::string getLocalizedString(std::string_view key, bool allowEnglish);

    static std::string GetSystemLanguages();
    static const Dictionary* GetDictionaryByKey(std::string_view key, const std::vector<Dictionary>& tables);
    // The first of two equal keys stands. A missing table gives nothing, as English ones do in an install of
    // another language; a table with a line that is neither blank, a comment nor an entry is logged as
    // damaged.
    static void FillDictionary(const std::string& resource, Dictionary& table);
    static std::string_view RemoveComment(std::string_view line);
    static std::string_view GetKey(std::string_view line);
    static std::string_view GetValue(std::string_view line);

private:
    static std::vector<Dictionary> LoadTables(const std::string& code);

    static constexpr std::array filesName{"popupsLocalizable", "tutorialLocalizable"};
    static constexpr const char* folderName = "Localization";
    static inline std::optional<std::vector<Dictionary>> list_currentLangDictionary;
    static inline std::optional<std::vector<Dictionary>> list_baseLangDictionary;
};

}  // namespace zimblora
