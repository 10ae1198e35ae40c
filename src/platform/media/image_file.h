#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zimblora {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows of RGBA from the top, with straight alpha
};

// Both read WebP, PNG and JPEG, and give nothing for other bytes, damaged ones or an image that is too large.
// The first reads only the header, and leaves `pixels` empty. Built with stb, as for a browser, the second
// gives nothing for WebP either: the browser decodes those itself.
std::optional<Image> MeasureImage(std::string_view bytes);
std::optional<Image> DecodeImage(std::string_view bytes);

bool SavePng(const Image& image, const std::string& file);

}  // namespace zimblora
