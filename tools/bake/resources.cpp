/*
 * Writes the game's atlases, letters and full-screen pictures into the resources folder.
 * BakeLetter does the most: it takes a letter from its scene, describes its strokes and cover
 * slices in a LetterShape, and writes that as JSON beside the painted picture and the atlas whose
 * image names the shape refers to. The other functions gather art or render one picture, check it
 * and hand it to the writers.
 */
#include "resources.h"

#include "atlas_writer.h"
#include "mechanics/letters/letter_shape.h"
#include "picture.h"

namespace zimblora::bake {
namespace {

// Russian goes by the scene's number, English by its character.
std::string LetterAtlasName(const Scene& scene, const std::string& language, const std::string& text) {
    // Scene 5 in Russian gives "Level_05_AtlasLetter_ru"; in English, "7" gives
    // "Level_07_AtlasLetter_en" and "A" gives "Level_A_AtlasLetter_en".
    const std::string level = language == "ru" ? scene.Name() : (IsDigit(text) ? "Level_0" : "Level_") + text;
    return level + "_AtlasLetter_" + language;
}

bool IsOpaque(const Canvas& canvas) {
    // Where two shapes only meet, smoothing leaves a slightly clear seam.
    constexpr uint32_t kLeastAlpha = 128;
    // Runs through all rows as one range, which relies on there being no padding between them.
    // Alpha is the top byte of a pixel.
    return std::all_of(canvas.row(0), canvas.row(canvas.height()),
                       [](uint32_t pixel) { return pixel >> 24 >= kLeastAlpha; });
}

// The slices that the game draws as one until the brush comes to them: a few, all of one stroke.
std::span<const Letter::Slice> FirstStretch(std::span<const Letter::Slice> slices) {
    constexpr std::size_t kLongestStretch = 8;
    slices = slices.first(std::min(slices.size(), kLongestStretch));
    return {slices.begin(),
            std::ranges::upper_bound(slices, slices.front().stroke, {}, &Letter::Slice::stroke)};
}

Canvas Joined(std::span<const Letter::Slice> slices) {
    Rect area;
    for (const Letter::Slice& slice : slices) area = area.Joined(slice.picture.area());
    Canvas canvas(area, kLargeDensity);
    for (const Letter::Slice& slice : slices) slice.picture.DrawOn(canvas.context());
    return canvas;
}

}  // namespace

void BakeSceneAtlas(const Scene& scene, const Path& resources) {
    Art art = scene.LoadArt();
    art.AddFolder(ArtRoot(scene.folder) / "level");
    WriteAtlas(art, scene.Name() + "_Atlas", resources);
}

void BakeLetter(const Scene& scene, const std::string& language, const Path& resources) {
    const Letter letter = scene.LoadLetter(language);
    LetterShape shape{.text = letter.glyph.text,
                      .atlas = LetterAtlasName(scene, language, letter.glyph.text),
                      .fill = glm::mix(letter.paint.top, letter.paint.bottom, 0.5f),
                      .outline = letter.paint.outline};
    for (const Stroke& stroke : letter.glyph.strokes) {
        // The shape's y runs the other way from the drawing's.
        for (Vec2& point : shape.strokes.emplace_back(stroke.curve())) point = FlipY(point);
    }
    Art art;
    art.images.emplace("outline", letter.Outline());
    std::vector<Letter::Slice> slices = letter.Cover();
    // stretchEnd is the index at which the next stretch starts. A single stroke of 20 slices gets
    // stretches at 0, 8 and 16, and each slice is also stored by itself. A stretch holds at least
    // one slice, so stretchEnd moves on each time.
    for (std::size_t i = 0, stretchEnd = 0; i < slices.size(); ++i) {
        auto& slice = shape.slices.emplace_back(
            LetterShape::Slice{"slice_" + std::to_string(i), slices[i].stroke, slices[i].distance});
        if (i == stretchEnd) {
            const auto stretch = FirstStretch(std::span(slices).subspan(i));
            stretchEnd += stretch.size();
            slice.stretch = "stretch_" + std::to_string(i);
            // The stretch has to be joined before the move below takes this slice's picture away.
            // Slices moved earlier belong to stretches already joined.
            art.images.emplace(slice.stretch, Joined(stretch));
        }
        art.images.emplace(slice.image, std::move(slices[i].picture));
    }
    // The slices overlap, so their whites must be the very same.
    WriteAtlas(art, shape.atlas, resources, Compression::lossless);

    const Path stem = resources / "Images/Letters" / (scene.Name() + '-' + language);
    WriteImages(letter.Painted(), stem, Compression::lossless);
    WriteFile(stem.string() + ".json", ToJson(shape));
}

void BakeFolderAtlas(const Path& folder, const std::string& name, const Path& resources) {
    Art art;
    art.AddFolder(folder);
    if (art.images.empty()) throw BakeError(folder, "holds no drawings");
    WriteAtlas(art, name, resources);
}

void BakeScreen(const Path& file, const std::string& name, const Path& resources) {
    const Canvas picture = RenderPicture(file, kLargeDensity, name.ends_with("-ru") ? "ru" : "en");
    if (picture.area().size != kScreenSize) throw BakeError(file, "needs viewBox=\"0 0 768 1024\"");
    // Must be checked before the white goes in, as after that no pixel is clear.
    if (!IsOpaque(picture)) throw BakeError(file, "leaves part of the screen clear");
    // DEST_OVER paints beneath what is there, so white fills only the slightly clear seams that
    // IsOpaque lets through.
    cairo_set_operator(picture.context(), CAIRO_OPERATOR_DEST_OVER);
    SetColor(picture.context(), kWhite);
    cairo_paint(picture.context());
    WriteImages(picture, resources / "Images" / name, Compression::fine);
}

}  // namespace zimblora::bake
