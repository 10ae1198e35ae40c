/*
 * Draws pictures by which a person can judge the art: contact sheets of a character's poses, of
 * sprites, of the alphabets or of a whole scene, and plain icons. DrawPreview picks the kind from
 * what the source is, and the matching function fills a ContactSheet with labelled areas, scales
 * and drawing functions before it saves the sheet. Those functions hold figures that point into an
 * Art, so the Art has to live until Save has returned.
 */
#include "previews.h"

#include "character.h"
#include "contact_sheet.h"
#include "picture.h"
#include "posing.h"
#include "scene.h"

namespace zimblora::bake {
namespace {

constexpr Color kPivotColor = Rgb(0x1040e0);
constexpr Color kMarkerColor = Rgb(0x008a3c);
constexpr Color kCourseColor = Rgb(0x2a1650);
constexpr float kRestSize = 640;  // pixels
constexpr float kPoseSize = 210;
constexpr float kLargestPropSize = 330;
// On a screen of 768 by 1024 this puts the animal's origin at (344, 822), and the letter's offset
// below puts its origin at (384, 435).
constexpr Vec2 kAnimalPlace{-40, 310};  // from the middle of the screen
constexpr Vec2 kLetterPlace{0, -77};
constexpr Paint kSamplePaint{Rgb(0xb47cf0), Rgb(0x7d4fd6), Rgb(0x5a36a3)};
constexpr float kAlphabetScale = 0.27f;

// The floor of 1 keeps an empty area from dividing by zero. An area of 320 x 500 at size 640 gets
// 1.28.
float ScaleToFit(const Rect& area, float size) { return size / std::max({area.size.x, area.size.y, 1.f}); }

void DrawPivot(cairo_t* context, Vec2 at, float radius) {
    SetColor(context, kPivotColor);
    cairo_arc(context, at.x, at.y, radius, 0, glm::radians(360.f));
    cairo_fill(context);
}

// As fractions of the clip.
std::vector<float> KeyMoments(const Clip& clip) {
    if (clip.layer == "face" || clip.layer == "tongue" || clip.layer == "blink" || clip.length < 0.3f) {
        return {clip.hold ? 1 : 0.4f};
    }
    if (clip.layer == "idle" || clip.layer == "mouth") return {0.25f, 0.5f};
    if (clip.hold) return {0.25f, 0.5f, 0.75f, 1};
    return {0.2f, 0.45f, 0.75f};
}

void DrawJoints(cairo_t* context, const Rig& rig, const Figure& figure, float scale) {
    // Undoes the sheet's scale, so that lines, dots and labels keep their size in pixels;
    // positions are multiplied by the scale to make up for it. At scale 2, a pivot at 30 is drawn
    // at 60 and lands on 30 again.
    const Placed inPixels(context, {}, 1 / scale);
    cairo_set_line_width(context, 1.5);
    for (const RigMarker& marker : rig.markers) {
        // Markers are still in the rig's coordinates and need the flip; pivots come from the
        // Figure, which has flipped them already.
        const Rect box = FlipY(Rect{marker.area.min * scale, marker.area.size * scale});
        DrawLabel(context, marker.name, box.min - Vec2(0, 3), kMarkerColor);
        cairo_rectangle(context, box.min.x, box.min.y, box.size.x, box.size.y);
        cairo_stroke(context);
    }
    // Figure makes its parts in the order of the rig's bones, so one index serves both.
    for (int i = 0; i < std::ssize(rig.bones); ++i) {
        DrawPivot(context, figure.Pivot(i) * scale, 3.5f);
        DrawLabel(context, rig.bones[i].name, figure.Pivot(i) * scale + 5.f, kPivotColor);
    }
}

std::string SizeLabel(const std::string& name, const Rect& area) {
    return name + ' ' + std::to_string(int(area.size.x)) + 'x' + std::to_string(int(area.size.y));
}

void AddPoses(ContactSheet& sheet, const Art& art, const Rig& rig) {
    const Figure rest(art, rig);
    // Grows to hold the rest pose and all the others. The poses share this area and one scale, so
    // they can be compared with each other.
    Rect reach = rest.Bounds();
    std::vector<std::pair<std::string, Figure>> poses;
    for (const Clip& clip : rig.clips) {
        for (const float moment : KeyMoments(clip)) {
            // Rounded, because a fraction such as 0.45 need not be exact in a float.
            poses.emplace_back(clip.name + ' ' + std::to_string(std::lround(moment * 100)) + '%',
                               Figure(art, rig, &clip, moment * clip.length));
            reach = reach.Joined(poses.back().second.Bounds());
        }
    }
    const Rect restArea = Grown(rest.Bounds(), 10);
    const float restScale = ScaleToFit(restArea, kRestSize);
    // The figure is copied into the function, as are the poses below, because the sheet is saved
    // after this method returns. The rig is held by reference and must still exist then.
    sheet.SetLead({SizeLabel(rig.name, rest.Bounds()), restArea, restScale, [=, &rig](cairo_t* context) {
                       rest.DrawOn(context);
                       DrawJoints(context, rig, rest, restScale);
                   }});
    // Fits the side of a square with the same area as reach, so long and squat characters fill
    // about as many pixels: 100 x 400 counts as 200, gets 1.05 and is drawn 105 x 420.
    const float scale = ScaleToFit({{}, Vec2(glm::sqrt(reach.size.x * reach.size.y))}, kPoseSize);
    for (const auto& [label, figure] : poses) {
        sheet.Add({label, reach, scale, [figure = figure](cairo_t* context) { figure.DrawOn(context); }});
    }
}

void AddSprites(ContactSheet& sheet, const Art& art, float zoom) {
    for (const auto& [name, image] : art.images) {
        if (name.find('/') != name.npos) continue;
        // Sprites are shrunk to fit but not enlarged beyond zoom. With zoom 1, one 660 wide is
        // halved, while one 100 wide stays at 1.
        const float scale = std::min(zoom, ScaleToFit(image.area(), kLargestPropSize * zoom));
        sheet.Add({SizeLabel(name, image.area()), image.area(), scale, [&image = image](cairo_t* context) {
                       image.DrawOn(context);
                       // A sprite's pivot is the origin of its own drawing.
                       DrawPivot(context, {}, 1.2f);
                   }});
    }
}

// As the game shows it in the middle of play.
void DrawPartlyPainted(cairo_t* context, const Letter& letter) {
    constexpr float kPaintedShare = 0.55f;
    letter.Painted().DrawOn(context);
    letter.Outline().DrawOn(context);
    const auto slices = letter.Cover();
    // The first 55% of the slices are left off, which bares the paint beneath. With 10 slices, 5.5
    // is cut to 5, so slices 5 to 9 still cover the letter.
    for (size_t i = slices.size() * kPaintedShare; i < slices.size(); ++i) slices[i].picture.DrawOn(context);
}

// The line a finger follows, with an arrowhead where it ends.
void DrawCourse(cairo_t* context, const Stroke& stroke) {
    constexpr float kHead = 26;
    SetColor(context, kCourseColor);
    cairo_set_line_width(context, 5);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    for (const Vec2 point : stroke.points()) cairo_line_to(context, point.x, point.y);
    cairo_stroke(context);
    // A stroke shorter than the head has no point that far back to take a direction from, so it
    // gets the line alone.
    if (stroke.length() < kHead) return;
    const Vec2 tip = stroke.At(stroke.length());
    // The direction comes from the point 26 units back along the stroke. On a curve that point is
    // nearer than 26 in a straight line, so the vector is brought back to full length.
    const Vec2 back = glm::normalize(stroke.At(stroke.length() - kHead) - tip) * kHead;
    // At right angles to back and half as long, which makes the head 26 wide as well.
    const Vec2 side{-back.y / 2, back.x / 2};
    cairo_move_to(context, tip.x, tip.y);
    cairo_line_to(context, tip.x + back.x + side.x, tip.y + back.y + side.y);
    cairo_line_to(context, tip.x + back.x - side.x, tip.y + back.y - side.y);
    cairo_close_path(context);
    cairo_fill(context);
}

// Each stroke's number stands at its start, and an arrow runs along it.
void DrawAlphabets(const Path& folder, const Path& png) {
    ContactSheet sheet;
    for (const char* file : {"en.txt", "ru.txt", "digits.txt"}) {
        for (const Glyph& glyph : ReadGlyphs(folder / file)) {
            const Letter letter{glyph, kSamplePaint};
            sheet.Add(
                {SizeLabel(glyph.text, letter.Area()), letter.Area(), kAlphabetScale, [=](cairo_t* context) {
                     letter.Painted(1).DrawOn(context);
                     int number = 0;
                     for (const Stroke& stroke : letter.glyph.strokes) {
                         DrawCourse(context, stroke);
                         // Half a thickness along the stroke, the number sits inside the painted
                         // line; the inverse scale keeps its label in pixels.
                         const Placed placed(context, stroke.At(letter.glyph.thickness / 2),
                                             1 / kAlphabetScale);
                         DrawLabel(context, std::to_string(++number), {-4, 5}, kWhite);
                     }
                 }});
        }
    }
    sheet.Save(png);
}

void DrawScreen(cairo_t* context, const Scene& scene, const Art& art) {
    if (const auto files = scene.Backgrounds(); !files.empty()) RenderPicture(files[0], 1).DrawOn(context);
    if (!scene.letters.empty()) {
        const Placed placed(context, kScreenSize / 2.f + kLetterPlace);
        // The map is sorted by language, so "en" is shown when a scene has both.
        DrawPartlyPainted(context, scene.LoadLetter(scene.letters.begin()->first));
    }
    const Placed placed(context, kScreenSize / 2.f + kAnimalPlace);
    Figure(art, art.rigs.at(scene.animal)).DrawOn(context);
}

void DrawScene(const Scene& scene, const Path& png) {
    const Art art = scene.LoadArt();
    art.CheckBoneImages();
    ContactSheet sheet;
    sheet.SetLead(
        {scene.Name(), {{}, kScreenSize}, 1, [&](cairo_t* context) { DrawScreen(context, scene, art); }});
    for (const auto& [name, rig] : art.rigs) {
        const Figure figure(art, rig);
        // The scene's own animal is already on the lead picture.
        if (name == scene.animal) continue;
        sheet.Add({SizeLabel(name, figure.Bounds()), figure.Bounds(), 1,
                   [=](cairo_t* context) { figure.DrawOn(context); }});
    }
    AddSprites(sheet, art, 1);
    sheet.Save(png);
}

// A character may show sprites from the sheets beside it, or from those that its scene uses.
void AddNeighbourSprites(const Path& file, Art& art) {
    // A bare file name has no parent path, hence absolute.
    const Path folder = absolute(file).parent_path();
    auto files = exists(folder / "scene.txt") ? Scene::Read(folder).uses : std::vector<Path>{};
    // The folder's own sheets go in front of those that the scene uses.
    std::ranges::copy(SvgFilesIn(folder), std::inserter(files, files.begin()));
    for (const Path& other : files) {
        // A plain text search spares parsing the drawings that hold no sprites.
        if (exists(other) && ReadFile(other).find("data-sprite") != std::string::npos) art.Add(other);
    }
}

void DrawSvg(const Svg& svg, const Path& png) {
    ContactSheet sheet;
    Art art;
    if (IsCharacter(svg)) {
        art.Add(svg.file(), 2 * kLargeDensity);
        // Must come before AddPoses, since a Figure looks up its bones' pictures when it is built.
        AddNeighbourSprites(svg.file(), art);
        AddPoses(sheet, art, art.rigs.at(svg.file().stem()));
    } else if (svg.root().select_node(".//*[@data-sprite]")) {
        art.Add(svg.file());
        AddSprites(sheet, art, kLargeDensity);
    } else {
        sheet.SetLead({svg.file().stem(), svg.ViewBox(), 1,
                       [&](cairo_t* context) { RenderPicture(svg.file(), 1).DrawOn(context); }});
    }
    sheet.Save(png);
}

}  // namespace

void DrawPreview(const Path& source, const Path& png) {
    if (!is_directory(source)) return DrawSvg(Svg(source), png);
    // digits.txt marks the folder of letters; any other folder is read as a scene.
    if (exists(source / "digits.txt")) return DrawAlphabets(source, png);
    DrawScene(Scene::Read(source), png);
}

void DrawIcon(const Path& source, int size, const Path& png) {
    const Svg svg(source);
    // The width alone sets the density: a drawing 512 wide at size 256 is rendered at 0.5, and the
    // height follows.
    const Canvas canvas = svg.Render(static_cast<float>(size) / svg.ViewBox().size.x);
    // Cairo reports success as 0, so any other status is an error.
    if (cairo_surface_write_to_png(canvas.surface(), png.c_str())) throw BakeError(png, "cannot be written");
}

}  // namespace zimblora::bake
