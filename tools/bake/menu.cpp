/*
 * Draws the menu's level tiles for one language and packs them, page by page, into atlases; the
 * menu's general sheet is packed here too. BakeMenuTiles walks the scene folders, finds each
 * scene's place in the language's order and has DrawTile paint those of the wanted page. A tile is
 * built back to front on a single canvas: card and background, then letter, then animal, so a
 * later layer covers an earlier one. The drawing helpers share the fixed rectangles below,
 * measured from the tile's centre.
 */
#include "menu.h"

#include <numbers>

#include "atlas_writer.h"
#include "picture.h"
#include "posing.h"
#include "scene.h"

namespace zimblora::bake {
namespace {

// A digit's position is 100 plus its value, so "3" gives 103: digits follow the letters and fall
// on page 2.
constexpr int kFirstDigit = 100;
constexpr int kLastOfFirstPage = 22;

// Around the tile's centre, with y down.
const Rect kTile = Rect::Around({}, {370, 310});
const Rect kCard = Rect::Around({0, -1}, {350, 286});
// This room and the animal's overlap from x = -2 to 8, where the animal covers the letter.
const Rect kLetterRoom = Rect::Between({-152, -116}, {8, 98});
const Rect kAnimalRoom = Rect::Between({-2, -92}, {166, 126});
constexpr float kCorner = 40;
constexpr float kFrame = 6;  // in the letter's colour
constexpr float kMount = 4;  // white, inside the frame
constexpr Vec2 kCardShadow{0, 6};
constexpr float kBackgroundTop =
    300;                           // the sky above this is cut off, so that the animal stands on the ground
constexpr float kLetterHalo = 24;  // in the letter's own units

// The level's place in the language's order.
int PositionOf(const Scene& scene, const std::string& language) {
    const std::string& text = scene.letters.at(language);
    if (IsDigit(text)) return kFirstDigit + std::stoi(text);
    const auto alphabet = ReadGlyphs(ArtRoot(scene.folder) / "letters" / (language + ".txt"));
    return std::ranges::find(alphabet, text, &Glyph::text) - alphabet.begin() + 1;
}

// The arcs keep their centres and only the radius shrinks, so the whole outline moves in evenly:
// an inset of 6 turns the radius from 40 to 34 and every edge goes in by 6. The inset has to stay
// below kCorner. With y down, the quarter turns run from the lower right corner to the lower left,
// upper left and upper right, and the corners must be listed in that order; cairo_arc adds the
// straight edges between them.
void AddCardPath(cairo_t* context, float inset) {
    constexpr double kQuarter = std::numbers::pi / 2;
    const Rect centres = Grown(kCard, -kCorner);
    const Vec2 corners[] = {
        centres.max(), {centres.min.x, centres.max().y}, centres.min, {centres.max().x, centres.min.y}};
    for (int i = 0; i < 4; ++i)
        cairo_arc(context, corners[i].x, corners[i].y, kCorner - inset, i * kQuarter, (i + 1) * kQuarter);
    cairo_close_path(context);
}

void FillCard(cairo_t* context, Vec2 offset, float inset, Color color) {
    const Placed placed(context, offset);
    AddCardPath(context, inset);
    SetColor(context, color);
    cairo_fill(context);
}

void DrawCard(cairo_t* context, const Scene& scene) {
    FillCard(context, kCardShadow, 0, scene.paint.bottom);
    FillCard(context, {}, 0, scene.paint.top);
    FillCard(context, {}, kFrame, kWhite);
    // A background as wide as the screen shrinks to the card's width: 350 / 768 is about 0.456,
    // and the 300 units cut from the top become about 137 on the card.
    const float scale = kCard.size.x / kScreenSize.x;
    // A Cairo clip can only be narrowed, so save and restore are what lifts it again; otherwise
    // the letter and the animal would be cut at the card's edge too.
    cairo_save(context);
    AddCardPath(context, kFrame + kMount);
    cairo_clip(context);
    for (const Path& background : scene.Backgrounds()) {
        const Placed placed(context, kCard.min - Vec2(0, kBackgroundTop * scale), scale);
        // Scaling the density by the same factor renders the picture at just the pixels that the
        // tile has for it.
        RenderPicture(background, kLargeDensity * scale).DrawOn(context);
    }
    cairo_restore(context);
}

// The tighter direction decides: a thing of 100 by 300 in a room of 160 by 214 gets min(1.6, 0.71)
// = 0.71.
float ScaleToFit(const Rect& thing, const Rect& room) {
    return std::min(room.size.x / thing.size.x, room.size.y / thing.size.y);
}

// With a white edge like a sticker's, so that it stands out from any background.
void DrawLetter(cairo_t* context, const Letter& letter) {
    // The halo is not counted here, so the white edge may reach outside the room.
    const float scale = ScaleToFit(Grown(letter.glyph.bounds, letter.glyph.thickness / 2), kLetterRoom);
    const Placed placed(context, kLetterRoom.center(), scale);
    for (const Stroke& stroke : letter.glyph.strokes) {
        // Without a new sub-path, a line would join this stroke to the end of the one before.
        cairo_new_sub_path(context);
        for (const Vec2 point : stroke.points()) cairo_line_to(context, point.x, point.y);
    }
    SetColor(context, kWhite);
    // A line lies half on either side of its path, so the halo is added twice to show 24 units all
    // round.
    cairo_set_line_width(context, letter.glyph.thickness + 2 * kLetterHalo);
    cairo_stroke(context);
    letter.Painted().DrawOn(context);
}

// It faces its letter and says hello.
void DrawAnimal(cairo_t* context, const Scene& scene) {
    constexpr float kIntoHello = 0.2f;
    const Art art = scene.LoadArt();
    const Rig& rig = art.rigs.at(scene.animal);
    const auto hello = std::ranges::find(rig.clips, "SayHello", &Clip::name);
    const Figure figure =
        hello == rig.clips.end() ? Figure(art, rig) : Figure(art, rig, &*hello, kIntoHello * hello->length);

    // The figure is first drawn on a canvas of its own, because its Bounds join whole picture
    // areas, clear margins included, while the fit should go by what is painted.
    const Canvas whole(figure.Bounds(), kLargeDensity);
    figure.DrawOn(whole.context());
    const Rect ink = whole.InkArea();
    const float scale = ScaleToFit(ink, kAnimalRoom);
    const Vec2 feet{kAnimalRoom.center().x, kAnimalRoom.max().y};
    // The right-hand transform acts first and moves the bottom middle of the ink to the origin;
    // the left one then mirrors, scales and sets that point on the room's bottom line. The feet
    // therefore stay on the line at any scale.
    const Placed placed(context, Affine::Of(feet, 0, {-scale, scale}) *
                                     Affine::Of({-ink.center().x, -ink.max().y}, 0, Vec2(1)));
    whole.DrawOn(context);
}

Canvas DrawTile(const Scene& scene, const std::string& language) {
    Canvas tile(kTile, kLargeDensity);
    DrawCard(tile.context(), scene);
    DrawLetter(tile.context(), scene.LoadLetter(language));
    DrawAnimal(tile.context(), scene);
    return tile;
}

}  // namespace

void BakeMenuTiles(const Path& scenes, const std::string& language, int page, const Path& resources) {
    Art art;
    for (const Path& folder : std::filesystem::directory_iterator(scenes)) {
        if (!exists(folder / "scene.txt")) continue;
        const Scene scene = Scene::Read(folder);
        if (!scene.letters.contains(language)) continue;
        const int position = PositionOf(scene, language);
        // Position 22 still goes to page 1 and 23 to page 2. The test comes before DrawTile, so
        // the other page's scenes are not drawn.
        if (page == (position <= kLastOfFirstPage ? 1 : 2))
            art.images.emplace(std::to_string(position) + '-' + language, DrawTile(scene, language));
    }
    WriteAtlas(art, "MainMenu_GameButtons0" + std::to_string(page) + '-' + language, resources);
}

void BakeMenuAtlas(const Path& folder, const Path& resources) {
    Art art;
    art.AddFolder(folder);
    for (const Path& file : SvgFilesIn(folder / "pictures"))
        art.images.emplace(file.stem(), RenderPicture(file, kLargeDensity));
    WriteAtlas(art, "MainMenu_General", resources, Compression::fine);
}

}  // namespace zimblora::bake
