#include "platform/services/preferences.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zimblora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool IsStorable(const json& value) {
    return value.is_string() || (value.is_number_integer() && value.get<double>() == value.get<int>());
}

// The first of "<file>.damaged", "<file>.damaged-2" and so on that is free, so that no damage is lost twice.
std::string AsideName(const std::string& file) {
    constexpr int kMostCopies = 100;  // the last is then replaced
    std::string name = file + ".damaged";
    for (int copy = 2; copy <= kMostCopies && std::ifstream(name); ++copy)
        name = file + ".damaged-" + std::to_string(copy);
    return name;
}

template <class T>
T ValueOr(const auto& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!fs::is_regular_file(file_, error)) return;
    const json stored = json::parse(std::ifstream(file_), nullptr, false);
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), IsStorable)) {
        const std::string aside = AsideName(file_.string());
        const bool isKept = std::rename(file_.string().c_str(), aside.c_str()) == 0;
        log::Error("The preferences are damaged" + (isKept ? "; they are kept as " + aside : ""));
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            Set(key, value.get<std::string>());
        } else {
            Set(key, value.get<int>());
        }
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values_, key, fallback);
}

void Preferences::Save() const {
    if (file_.empty()) return;
    json stored = json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    const fs::path draft = fs::path(file_) += ".new";
    std::ofstream out(draft);
    out << stored.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    out.close();
    if (out) fs::rename(draft, file_, error);
    if (!out || error) {
        fs::remove(draft, error);
        log::Error("Cannot save the preferences to " + file_.string());
    }
}

}  // namespace zimblora
