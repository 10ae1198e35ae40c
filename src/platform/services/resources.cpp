#include "platform/services/resources.h"

#include <cstdio>
#include <memory>

namespace zimblora {

Resources::Resources(std::string root) : root_(std::move(root)) {
    if (!root_.empty() && !root_.ends_with('/')) root_ += '/';
}

std::string Resources::FileOf(std::string_view path, Kind kind) const {
    constexpr const char* kExtensions[] = {".webp", ".ogg", ".txt", ".json", ".ttf"};
    return root_ + std::string(path) + kExtensions[static_cast<int>(kind)];
}

std::optional<std::string> Resources::Read(std::string_view path, Kind kind) const {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(FileOf(path, kind).c_str(), "rb"),
                                                               std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace zimblora
