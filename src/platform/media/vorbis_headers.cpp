#include "platform/media/vorbis_headers.h"

#include <cstdint>

namespace zimblora {
namespace {

constexpr std::size_t kPageHeader = 27;  // bytes, before the lengths of the page's segments
constexpr int kLongestCode = 32;         // bits
constexpr std::uint32_t kCodebookSync = 0x564342;

// Bits from the lowest of each byte up, as the format packs them.
class Bits {
public:
    explicit Bits(std::string_view bytes) : bytes_(bytes) {}

    // Zero once past the end, which `IsOver` then tells.
    std::uint32_t Read(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++at_) {
            if (IsOver()) return 0;
            value |= std::uint32_t(std::uint8_t(bytes_[at_ / 8]) >> at_ % 8 & 1) << i;
        }
        return value;
    }
    void Skip(std::uint64_t count) { at_ += count; }
    bool IsOver() const { return at_ >= 8 * std::uint64_t(bytes_.size()); }

private:
    std::string_view bytes_;
    std::uint64_t at_ = 0;
};

int BitsFor(std::uint32_t value) {
    int bits = 0;
    for (; value; value >>= 1) ++bits;
    return bits;
}

// The largest whole number whose power `dimensions` is at most `entries`.
std::uint64_t RootOf(std::uint32_t entries, std::uint32_t dimensions) {
    const auto fits = [&](std::uint64_t root) {
        if (root <= 1) return true;
        std::uint64_t power = 1;
        for (std::uint32_t i = 0; i < dimensions && power <= entries; ++i) power *= root;
        return power <= entries;
    };
    std::uint64_t root = 0;
    for (std::uint64_t step = 1 << 24; step; step >>= 1)
        if (fits(root + step)) root += step;
    return root;
}

// Reads one codebook, and says whether its codes make a whole tree: one used entry, or lengths whose codes
// fill every branch. A tree with a branch too many or too few is what the decoders do not check.
bool ReadCodebook(Bits& bits) {
    if (bits.Read(24) != kCodebookSync) return false;
    const std::uint32_t dimensions = bits.Read(16), entries = bits.Read(24);
    std::uint64_t filled = 0;  // of the tree, in leaves of the longest code
    std::uint32_t used = 0;
    const auto use = [&](std::uint32_t length, std::uint32_t count) {
        if (length > kLongestCode) return count == 0;
        filled += std::uint64_t{count} << (kLongestCode - length);
        used += count;
        return true;
    };
    if (bits.Read(1)) {  // ordered: runs of entries of one length, each a bit longer than the last
        std::uint32_t length = bits.Read(5) + 1;
        for (std::uint32_t entry = 0; entry < entries && !bits.IsOver(); ++length) {
            const std::uint32_t run = bits.Read(BitsFor(entries - entry));
            if (run > entries - entry || !use(length, run)) return false;
            entry += run;
        }
    } else {
        const bool isSparse = bits.Read(1);
        for (std::uint32_t entry = 0; entry < entries && !bits.IsOver(); ++entry)
            if (!isSparse || bits.Read(1)) use(bits.Read(5) + 1, 1);
    }
    const std::uint32_t lookup = bits.Read(4);
    if (lookup == 1 || lookup == 2) {
        bits.Skip(2 * 32);  // the least value and the step
        const std::uint32_t valueBits = bits.Read(4) + 1;
        bits.Skip(1);
        const std::uint64_t values =
            lookup == 1 ? RootOf(entries, dimensions) : std::uint64_t{entries} * dimensions;
        bits.Skip(values * valueBits);
    } else if (lookup != 0) {
        return false;
    }
    const bool isWhole = used == 1 || filled == std::uint64_t{1} << kLongestCode;
    return dimensions > 0 && isWhole && !bits.IsOver();
}

}  // namespace

std::string OggPacket(std::string_view bytes, int number) {
    std::string packet;
    for (std::size_t page = 0; page + kPageHeader <= bytes.size() && bytes.substr(page, 4) == "OggS";) {
        const std::size_t segments = std::uint8_t(bytes[page + kPageHeader - 1]);
        std::size_t body = page + kPageHeader + segments;
        for (std::size_t segment = 0; segment < segments && body <= bytes.size(); ++segment) {
            const std::size_t length = std::uint8_t(bytes[page + kPageHeader + segment]);
            if (number == 0) packet += bytes.substr(body, length);
            body += length;
            if (length < 255 && number-- == 0) return packet;
        }
        page = body;
    }
    return "";
}

bool HasSoundCodebooks(std::string_view bytes) {
    const std::string setup = OggPacket(bytes, 2);
    if (!setup.starts_with("\x05vorbis")) return false;
    Bits bits(std::string_view(setup).substr(7));
    for (std::uint32_t count = bits.Read(8) + 1; count > 0; --count)
        if (!ReadCodebook(bits)) return false;
    return true;
}

}  // namespace zimblora
