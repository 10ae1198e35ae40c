#pragma once

#include <map>
#include <string>
#include <variant>

namespace zimblora {

// The key-value store. It is one JSON file, replaced whole, so a crash never leaves half of it.
class Preferences {
public:
    // Kept in memory only.
    Preferences() = default;
    // A damaged file is put aside, and the store starts empty.
    explicit Preferences(std::string file);

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void Set(const std::string& key, std::variant<int, std::string> value) {
        values_[key] = std::move(value);
    }
    // A failure is logged, and the game goes on.
    void Save() const;

private:
    std::string file_;
    std::map<std::string, std::variant<int, std::string>> values_;
};

}  // namespace zimblora
