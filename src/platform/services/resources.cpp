/*
 * Builds a resource's file name from the root, its path and its kind, then reads that file whole.
 * Each successful read is reported through onRead.
 */
#include "platform/services/resources.h"

#include <cstdio>
#include <memory>

namespace zimblora {

Resources::Resources(std::string root) : root_(std::move(root)) {
    // An empty root stays empty: a slash alone would turn relative paths into absolute ones.
    if (!root_.empty() && !root_.ends_with('/')) root_ += '/';
}

std::string Resources::FileOf(std::string_view path, Kind kind) const {
    // Kind's value is the index, so both keep the same order.
    constexpr const char* kExtensions[] = {".webp", ".ogg", ".txt", ".json", ".ttf"};
    return root_ + std::string(path) + kExtensions[static_cast<int>(kind)];
}

std::optional<std::string> ReadFile(const std::string& file) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get()))
        bytes.append(block, count);
    // fread gives 0 at the end and on an error alike; a partly read file counts as unreadable.
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

std::optional<std::string> Resources::Read(std::string_view path, Kind kind) const {
    const std::string file = FileOf(path, kind);
    auto bytes = ReadFile(file);
    if (bytes && onRead) onRead(file.substr(root_.size()));
    return bytes;
}

}  // namespace zimblora
