#include "platform/render/text_mesh.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

// The side of the page that each glyph went to, one a frame.
std::vector<int> PageSides(TestGame& game, GlyphCache& glyphs, std::u32string_view characters,
                           float emPixels) {
    Font& font = glyphs.GetFont(std::string(kAndika));
    std::vector<int> sides;
    for (const char32_t character : characters) {
        game.Step();
        const auto picture = glyphs.GetPicture(font, character, emPixels, 0);
        sides.push_back(picture.texture ? picture.texture->width : 0);
    }
    return sides;
}

TEST(Glyphs, OnlyAScenesFirstPageIsSmallUnlessItMadeItsPagesAhead) {
    constexpr std::u32string_view kMany = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const auto& [screen, side] : {std::pair{Vec2(768, 1024), 1024}, {Vec2(1536, 2048), 2048}}) {
        TestGame game({}, {.screen = screen});
        GlyphCache little;
        EXPECT_EQ(PageSides(game, little, U".", 192), std::vector{256}) << side;
        // Large glyphs fill a few pages, so the small one is soon the stalest, and is not reused for them.
        EXPECT_EQ(PageSides(game, little, kMany, 384), std::vector(kMany.size(), side));

        GlyphCache prepared;
        prepared.MakePages();
        EXPECT_EQ(PageSides(game, prepared, U".", 192), std::vector{side});
    }
}

}  // namespace
}  // namespace zimblora
