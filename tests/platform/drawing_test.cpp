/*
 * Follows pictures from encoded bytes to drawn pixels. The first tests decode whole, cut and
 * damaged files; the next draw quads through PictureTaker and read the result back. Where drawing
 * takes a shortcut, the same scene is drawn with a texture from Decode, which allows the shortcut,
 * and with one filled by MakeTexture and Write, which does not, and the two must match. The text
 * tests measure letters and then fill the glyph pages until they have to be reused.
 */
#include "platform/sdl/picture_taker.h"
#include "support/image_files.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

std::string BlankPng(int width, int height) {
    return Png({width, height, std::vector<std::uint8_t>(4 * width * height)});
}

// Rows run from the top, four bytes to a pixel; alpha is dropped. The caller keeps x and y inside
// the image, as nothing checks them.
glm::ivec3 PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* pixel = &image.pixels[4 * (y * image.width + x)];
    return {pixel[0], pixel[1], pixel[2]};
}

TEST(Images, EachFormatDecodesAndSurvivesDamage) {
    const std::string webp = *Resources(ResourceFolder()).Read("Images/LoadingBack", Resources::Kind::image);
    for (const std::string& bytes : {webp, BlankPng(40, 50), Jpeg()}) {
        const auto image = DecodeImage(bytes);
        // Bytes 1 to 3 hint at the format in the message: in a PNG they spell its name.
        ASSERT_TRUE(image) << bytes.substr(1, 3);
        EXPECT_EQ(MeasureImage(bytes)->height, image->height);
        for (const std::size_t kept : {std::size_t{0}, std::size_t{10}, bytes.size() / 2}) {
            EXPECT_FALSE(DecodeImage(bytes.substr(0, kept))) << bytes.substr(1, 3) << ' ' << kept;
        }
        // The step gives at most twenty positions spread over the file: with 1000 bytes it is 51,
        // from 0 to 969.
        for (std::size_t at = 0; at < bytes.size(); at += 1 + bytes.size() / 20) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(~damaged[at]);
            const auto result = DecodeImage(damaged);
            // Damage may go unnoticed by a decoder, so a result is allowed, but its pixels must
            // match the size it claims.
            EXPECT_TRUE(!result || std::ssize(result->pixels) == 4 * result->width * result->height);
        }
    }
}

TEST(Images, OneThatIsTooLargeIsRefusedByItsHeader) {
    // The limit itself is still accepted, and one more is refused. The two cases try it once as a
    // width and once as a height.
    EXPECT_TRUE(MeasureImage(BlankPng(Graphics::kLargestImage, 1)));
    EXPECT_FALSE(MeasureImage(BlankPng(1, Graphics::kLargestImage + 1)));
    EXPECT_TRUE(MeasureImage(Jpeg(15)));
    EXPECT_FALSE(MeasureImage(Jpeg(16)));
}

TEST(Drawing, IsUprightBetweenBarsBatchedAndFreeOfDarkFringes) {
    PictureTaker taker({200, 100});
    // A square view in a picture of 200 by 100 leaves a bar of 50 pixels on either side. The white
    // quad is far larger than the view, so it would show in the bars if it were not cut off.
    const Rect view = Rect::Around({}, {100, 100});
    const Rect whole{{0, 0}, {1, 1}};
    // Red above clear black.
    const auto texture = taker.Decode(Png({1, 2, {255, 0, 0, 255, 0, 0, 0, 0}}));
    const Image picture = taker.Take({Quad::Of(nullptr, {}, Rect::Around({}, {999, 999}), whole, kWhite),
                                      Quad::Of(texture.get(), {}, {{-50, -50}, {50, 100}}, whole, kWhite),
                                      Quad::Of(texture.get(), {}, {{0, -50}, {50, 100}}, whole, White(0.2f))},
                                     view);
    // The plain quad takes one call, and the two that share a texture go together in the second.
    EXPECT_EQ(taker.DrawCalls(), 2);
    EXPECT_EQ(PixelAt(picture, 48, 50), glm::ivec3(0));
    EXPECT_EQ(PixelAt(picture, 152, 50), glm::ivec3(0));
    EXPECT_EQ(PixelAt(picture, 75, 5), glm::ivec3(255, 0, 0));
    EXPECT_EQ(PixelAt(picture, 75, 95), glm::ivec3(255));
    // Red at 0.2 over white leaves 255 * 0.8 = 204 of the green.
    EXPECT_NEAR(PixelAt(picture, 125, 5).g, 204, 2);
    EXPECT_NEAR(PixelAt(picture, 75, 50).g, 128, 8);
    // Halfway between red and clear black the red must stay full. If colours were blended before
    // being weighted by alpha, it would drop to about 191, a dark fringe.
    EXPECT_GE(PixelAt(picture, 75, 50).r, 253);
}

TEST(Drawing, LeavingOutClearPartsChangesNoPixel) {
    constexpr int kSide = 150;
    PictureTaker taker({400, 400});
    // A thin, half-clear ring: a gap or an overlap between patches would show.
    Image ring{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 255)};
    // Pixels between 55 and 65 from (70, 70) get alpha 128 and the others 0. The centre is not
    // that of the image, so the clear margins differ from side to side.
    for (int i = 0; i < kSide * kSide; ++i)
        ring.pixels[4 * i + 3] = std::abs(Distance(Vec2(i % kSide, i / kSide), Vec2(70)) - 60) < 5 ? 128 : 0;
    const auto trimmed = taker.Decode(Png(ring));
    const auto whole = taker.MakeTexture(kSide, kSide);
    taker.Write(*whole, 0, 0, kSide, ring.pixels);

    // Negative scales mirror the quad, and the turns and fractions put the edges of patches
    // between pixels, where gaps and overlaps would appear.
    for (const Affine& place :
         {Affine{}, Affine::Of({3.3f, 7.7f}, 0, {-2.3f, 1.7f}), Affine::Of({}, 30, Vec2(2)),
          Affine::Of({0.4f, -0.6f}, 2.5f, Vec2(1)), Affine::Of({-5.1f, 2.2f}, -1.7f, {1.9f, -2.1f})}) {
        const auto take = [&](const Texture* texture) {
            // Just part of the texture is used, so the patches have to be cut to that part too.
            const Quad quad = Quad::Of(texture, place, Rect::Around({}, Vec2(kSide)),
                                       {{0.1f, 0.03f}, {0.85f, 0.9f}}, kWhite);
            return taker.Take({quad}, Rect::Around({}, Vec2(400))).pixels;
        };
        EXPECT_TRUE(std::ranges::equal(take(trimmed.get()), take(whole.get()),
                                       [](int a, int b) { return std::abs(a - b) < 4; }));
    }
}

TEST(Drawing, LeavingOutWhatOpaquePicturesHideChangesNoPixel) {
    constexpr int kSide = 120;
    PictureTaker taker({400, 400});
    // Behind: stripes, with a half-clear ring, so that a crack, a gap or a piece drawn twice would show. Like
    // every picture of the game it has a clear rim, where the edges of its pieces may fall either way.
    Image back{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide)};
    for (int i = 0; i < kSide * kSide; ++i) {
        const Vec2 at(i % kSide, i / kSide);
        // Leaves the two outermost pixels on each side clear, so that columns and rows 2 to 117
        // are painted.
        if (glm::any(glm::lessThan(at, Vec2(2))) || glm::any(glm::greaterThan(at, Vec2(kSide - 3)))) continue;
        // Stripes are six pixels wide: column 7 gives 7 / 6 = 1 and is bright, column 13 gives 2
        // and is dark.
        const bool isStripe = (i % kSide) / 6 % 2 != 0;
        std::ranges::copy(std::array<std::uint8_t, 4>{std::uint8_t(isStripe ? 250 : 30), 120,
                                                      std::uint8_t(i / kSide * 2), 255},
                          back.pixels.begin() + 4 * i);
        if (std::abs(Distance(at, Vec2(60)) - 40) < 6) back.pixels[4 * i + 3] = 128;
    }
    // In front: an opaque square with a soft rim.
    Image front{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide, 200)};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Alpha grows with the distance to the nearest edge: 127 at five pixels, 255 from ten on.
        // So only the inner part is opaque enough to hide what lies behind.
        const float rim =
            std::min({i % kSide, i / kSide, kSide - 1 - i % kSide, kSide - 1 - i / kSide}) / 10.f;
        front.pixels[4 * i + 3] = static_cast<std::uint8_t>(255 * std::min(rim, 1.f));
    }
    const auto backPicture = taker.Decode(Png(back));
    const auto hiding = taker.Decode(Png(front));
    const auto plain = taker.MakeTexture(kSide, kSide);  // the same pixels, but hiding nothing
    taker.Write(*plain, 0, 0, kSide, front.pixels);

    const Rect whole{{0, 0}, {1, 1}};
    for (const Affine& behind :
         {Affine{}, Affine::Of({0.3f, -0.2f}, 2.5f, Vec2(1.6f)), Affine::Of({-1.1f, 0.7f}, -7, {1.7f, 1.5f}),
          Affine::Of({}, 31, Vec2(1.3f))}) {
        // The last case draws the opaque picture at alpha 0.6. The stripes must then show through,
        // so nothing behind it may be left out.
        for (const auto& [place, alpha] : {std::pair{Affine::Of({10, 5}, 0, Vec2(1.3f)), 1.f},
                                           {Affine::Of({-20.4f, 7.7f}, -3, {1.5f, -1.2f}), 1.f},
                                           {Affine::Of({}, 45, Vec2(1.4f)), 1.f},
                                           {Affine::Of({3, 3}, 0, Vec2(1.5f)), 0.6f}}) {
            const auto take = [&](const Texture* inFront) {
                // Quads are drawn in list order, so the later one covers the earlier.
                const DrawList list{
                    Quad::Of(backPicture.get(), behind, Rect::Around({}, Vec2(240)), whole, kWhite),
                    Quad::Of(inFront, place, Rect::Around({}, Vec2(kSide)), whole, White(alpha))};
                return taker.Take(list, Rect::Around({}, Vec2(400))).pixels;
            };
            EXPECT_TRUE(std::ranges::equal(take(hiding.get()), take(plain.get()),
                                           [](int a, int b) { return std::abs(a - b) < 4; }));
        }
    }
}

TextMesh& AddText(const std::string& text) {
    auto& mesh = NewObject("Text").Add<TextMesh>();
    mesh.text = text;
    return mesh;
}

TEST(Text, BothFontsHaveBothAlphabetsAndLinesAreAsHighAsCapitals) {
    TestGame game;
    for (const std::string_view font : {kAndika, kComfortaa}) {
        TextMesh& mesh = AddText("H");
        mesh.font = font;
        const Rect capital = mesh.GetCharacterInfo();
        EXPECT_NEAR(capital.size.y, 72, 10);
        mesh.text = "ЙДЁЩЪ яё AZ 09?";
        // The accents on the capitals reach more than 10 units above a plain one, yet the bounds
        // keep the height of a capital, so lines do not shift with the letters in them.
        EXPECT_GT(mesh.GetCharacterInfo().top(), capital.top() + 10);
        EXPECT_NEAR(mesh.Bounds().size.y, capital.size.y, 0.01f);
        mesh.anchor = TextMesh::Anchor::upperRight;
        // The bytes ff and 80 cannot start a UTF-8 character, and d0 starts one that the end of
        // the text cuts short. The text must still be laid out as two lines.
        mesh.text += "\n\xff\x80stray bytes\xd0";
        EXPECT_GT(mesh.Bounds().size.y, 2 * capital.size.y);
        // With this anchor the upper right corner of the bounds sits at the object's own position,
        // the origin.
        EXPECT_LT(glm::length(mesh.Bounds().max()), 0.01f);
    }
    EXPECT_EQ(game.problems, std::vector<std::string>{});
}

TEST(Text, StaysWithinTwoPagesAndLooksTheSameOnceTheyAreReused) {
    PictureTaker taker({768, 1024});
    Headless backend({768, 1024}, ResourceFolder());
    // The engine gets the PictureTaker as its graphics, so the glyph pages are real textures and
    // can be drawn.
    Engine game(backend.GetServices(&taker), {}, 1);
    TextMesh& mesh = AddText("");
    // Letters this large fill a page quickly, so the ninety characters of the loop below force the
    // pages to be reused.
    mesh.characterSize = 380;
    mesh.outlineWidth = 0.26f;
    mesh.outlineColor = Rgb(0xff0000);
    std::set<const Texture*> pages;
    // Shows the text for a frame and notes every texture its quads use, which is how the pages get
    // counted.
    const auto show = [&](const std::string& text) {
        mesh.text = text;
        game.Step(TestGame::kFrame);
        for (const Quad& quad : game.Draw()) pages.insert(quad.texture);
        return game.Draw();
    };

    // The letter is Cyrillic and so not among those of the loop. Its second picture tests whether
    // it is still right after the pages have been filled with others.
    const Image first = taker.Take(show("Н"), game.camera.View());
    for (char letter = '!'; letter <= 'z'; ++letter) show({letter});
    const Image again = taker.Take(show("Н"), game.camera.View());
    EXPECT_EQ(pages.size(), 2u);
    EXPECT_TRUE(
        std::ranges::equal(first.pixels, again.pixels, [](int a, int b) { return std::abs(a - b) < 8; }));
    // The view is as large as the picture, so x = 0 falls on pixel 384, half of 768, and row 512
    // is the middle. Ten pixels inside the edge is the white letter, 20 outside is its red
    // outline, and 30 outside is past it.
    const int left = 384 + static_cast<int>(mesh.Bounds().left());
    EXPECT_EQ(PixelAt(again, left + 10, 512), glm::ivec3(255));
    EXPECT_EQ(PixelAt(again, left - 20, 512), glm::ivec3(255, 0, 0));
    EXPECT_EQ(PixelAt(again, left - 30, 512), glm::ivec3(0));
}

}  // namespace
}  // namespace zimblora
