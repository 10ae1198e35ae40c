#include "platform/services/resources.h"

#include <fstream>

namespace zimblora {

std::filesystem::path Resources::FileOf(std::string_view path, Kind kind) const {
    constexpr const char* kExtensions[] = {".webp", ".ogg", ".txt", ".json", ".ttf"};
    return root_ / (std::string(path) + kExtensions[static_cast<int>(kind)]);
}

std::optional<std::string> Resources::Read(std::string_view path, Kind kind) const {
    const auto file = FileOf(path, kind);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace zimblora
