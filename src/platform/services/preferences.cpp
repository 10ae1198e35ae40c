/*
 * Keeps integers and strings by key in a JSON file. The constructor reads the file, or moves a
 * damaged one aside, and the getters then answer from memory. Save merges the changed keys into
 * what the file holds by then and puts the result in its place through a draft.
 */
#include "platform/services/preferences.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/services/resources.h"

namespace zimblora {
namespace {

using nlohmann::json;

bool WriteWhole(const std::string& name, const std::string& text) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "wb"), std::fclose);
    if (!file || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) return false;
    // Closing writes out what is still buffered and can fail, as on a full disk, so its result
    // counts. The release keeps the file from being closed twice.
    return std::fclose(file.release()) == 0;
}

// The folders that lead to the file, where they are missing.
void MakeFoldersFor(const std::string& file) {
    // Starting at 1 skips the root's slash: "/a/b/c.json" makes "/a", then "/a/b". Results are
    // ignored, since a folder that exists also fails, and a folder that is really missing shows
    // when the draft cannot be opened.
    for (auto slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        mkdir(file.substr(0, slash).c_str(), 0755);
    }
}

// An integer must fit an int: 3000000000 changes when read as one, so the two readings differ.
// Fractions, booleans, nulls and nested values are refused too.
bool IsStorable(const json& value) {
    return value.is_string() || (value.is_number_integer() && value.get<double>() == value.get<int>());
}

// The first of "<file>.damaged", "<file>.damaged-2" and so on that is free, so that no damage is lost twice.
std::string AsideName(const std::string& file) {
    constexpr int kMostCopies = 100;  // the last is then replaced
    std::string name = file + ".damaged";
    struct stat taken;
    for (int copy = 2; copy <= kMostCopies && stat(name.c_str(), &taken) == 0; ++copy)
        name = file + ".damaged-" + std::to_string(copy);
    return name;
}

// Null when the text is not a store.
std::optional<Preferences::Values> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is not an object. One unfit
    // value rejects the whole store.
    const json stored = json::parse(text, nullptr, false);
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), IsStorable)) return std::nullopt;
    Preferences::Values values;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            values[key] = value.get<int>();
        }
    }
    return values;
}

// A value of the other type counts as missing: asking for the number under a key that holds "5"
// gives the fallback.
template <class T>
T ValueOr(const auto& values, const std::string& key, const T& fallback) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

}  // namespace

Preferences::Preferences(std::string file) : file_(std::move(file)) {
    const auto text = ReadFile(file_);
    if (!text) return;
    auto values = Parse(*text);
    if (!values) {
        const std::string aside = AsideName(file_);
        // Moved out of the way, or the next Save would replace it.
        const bool isKept = std::rename(file_.c_str(), aside.c_str()) == 0;
        log::Error("The preferences are damaged" + (isKept ? "; they are kept as " + aside : ""));
        return;
    }
    values_ = std::move(*values);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    return ValueOr(values_, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    return ValueOr(values_, key, fallback);
}

void Preferences::Save() {
    if (file_.empty() || changed_.empty()) return;
    // What another copy saved since this one read the file stays, but for the keys that this one set.
    const auto text = ReadFile(file_);
    Values values = (text ? Parse(*text) : std::nullopt).value_or(Values{});
    // If the file now holds a = 1 and b = 2 and this copy set b to 3, the result is a = 1 and b =
    // 3. Each changed key must be in values_, or at() throws.
    for (const std::string& key : changed_) values[key] = values_.at(key);
    json stored = json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
    }
    MakeFoldersFor(file_);
    // The draft lies beside the file, so the rename stays within one file system and replaces it
    // in one step. A write that breaks off leaves the old file whole.
    const std::string draft = file_ + ".new";
    const bool isSaved =
        WriteWhole(draft, stored.dump(2, ' ', false, json::error_handler_t::replace) + '\n') &&
        std::rename(draft.c_str(), file_.c_str()) == 0;
    // changed_ stays as it was, so a later Save tries the same keys again.
    if (!isSaved) {
        std::remove(draft.c_str());
        return log::Error("Cannot save the preferences to " + file_);
    }
    // From here on the getters also see what the other copy had saved.
    values_ = std::move(values);
    changed_.clear();
}

}  // namespace zimblora
