#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace zimblora {

// The key-value store. It is one JSON file, replaced whole, so a crash never leaves half of it. Another copy
// of the game may share the file: each saves only the keys that it set, over what the other saved.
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
        changed_.insert(key);
    }
    // Writes nothing when nothing was set since the last save. A failure is logged, and the game goes on.
    void Save();

    using Values = std::map<std::string, std::variant<int, std::string>>;

private:
    std::string file_;
    Values values_;
    std::set<std::string> changed_;  // since the last save
};

}  // namespace zimblora
