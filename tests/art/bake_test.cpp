/*
 * Tests the art tools from source to finished index. The Baker tests write a small drawing and its
 * clips to a scratch folder, load them and look at the rig or the error that comes out. The others
 * check that a damaged atlas index is refused or loses only its bad entries, that boxes are packed
 * without overlap, and that a letter's cover hides its paint.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bake/art.h"
#include "bake/letter.h"
#include "bake/packing.h"
#include "platform/art/atlas.h"
#include "support/overlap.h"

namespace zimblora::bake {
namespace {

const std::string kBody = R"(<g data-bone="Body" data-pivot="0 10"><circle r="20"/></g>)";

class Baker : public testing::Test {
protected:
    Baker() {
        // mkdtemp writes the folder's real name over the six X's, so it needs a buffer it may
        // change.
        std::string pattern = testing::TempDir() + "bake-XXXXXX";
        folder_ = mkdtemp(pattern.data());
    }
    ~Baker() override { remove_all(folder_); }

    Art Load(const std::string& plan, const std::string& parts, const std::string& clips = "") {
        WriteFile(folder_ / "cub.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" data-plan=")" + plan + "\">" + parts + "</svg>");
        WriteFile(folder_ / "cub.clips", clips);
        Art art;
        art.Add(folder_ / "cub.svg");
        art.CheckBoneImages();
        return art;
    }

    Path folder_;
};

TEST_F(Baker, ABrokenSourceIsNamedWithTheReason) {
    // Each message is only a piece of the full error, chosen to pin down the file, the line where
    // there is one, and the reason.
    const struct {
        std::string plan, parts, clips, message;
    } cases[] = {
        {"none", "\n<g>", "", "cub.svg:2: "},
        {"six_legs", kBody, "", "cub.svg: unknown plan"},
        {"none", kBody + kBody, "", "cub.svg: two bones"},
        {"none", R"(<g data-bone="A" data-parent="B"/><g data-bone="B" data-parent="A"/>)", "",
         "lead to Root"},
        {"none", R"(<g data-bone="A"><use href="#nose"/></g>)", "", "cub.svg: nothing has the id \"nose\""},
        {"none", R"(<g data-bone="A" data-shows="cheese"/>)", "", "cub.svg: bone \"A\" has no picture"},
        {"none", kBody, "clip Wag 1\nTail turn 0:0", "cub.clips:2: there is no bone"},
        {"none", kBody, "clip Wag 1\nBody image 0:shut", "cub.clips: bone \"Body\" has no picture"},
        {"none", kBody, "clip Wag 1\nBody x 1:0 0:5", "cub.clips:2: the keys are out of order"},
        {"none", kBody, "clip Wag 1\nRoot scale 0:2", "cub.clips:2: the scale of Root"},
        {"none", kBody, "clip Wag", "cub.clips:1: something is missing"},
    };
    for (const auto& broken : cases) {
        std::string message;
        try {
            Load(broken.plan, broken.parts, broken.clips);
        } catch (const BakeError& error) {
            message = error.what();
        }
        // If nothing was thrown, the message is still empty and the search fails, so a broken
        // source that loads is caught as well.
        EXPECT_NE(message.find(broken.message), message.npos) << broken.message << " / " << message;
    }
}

TEST_F(Baker, EveryPlanServesACreatureThatIsOnlyABody) {
    for (const char* plan : {"four_legs", "two_legs", "bird", "flyer", "swimmer", "crawler", "thing"}) {
        const Rig rig = Load(plan, kBody).rigs.at("cub");
        // The rig goes out to JSON and back, because the reader drops unsound rigs into leftOut. A
        // plan that made clips for limbs this body lacks would show up there.
        const auto atlas = ParseAtlas(ToJson(Atlas{.rigs = {{"cub", rig}}}));
        EXPECT_TRUE(atlas && atlas->rigs.contains("cub") && atlas->leftOut.empty()) << plan;
    }
}

TEST_F(Baker, ClipsAddUpAndTheLaterPictureWins) {
    const Art art =
        Load("none", R"(<g data-bone="Eye" data-images="open sad closed"><use href="#eye-*"/></g>)", R"(
        clip Droop 2
          Eye turn linear 0:0 1:40
          Eye scale 0:2
          Eye image 0:sad
        clip Blink 1
          Eye turn 0:0 1:10
          Eye sx 0:3
          Eye image .6:closed)");
    const auto poseAt = [&](float time) {
        // Two bones: Root at 0 and Eye at 1.
        std::vector<BonePose> pose(2);
        for (const Clip& clip : art.rigs.at("cub").clips) AddToPose(clip, time, pose);
        return pose[1];
    };
    // Key times are fractions of the clip's length. After half a second the two-second Droop is a
    // quarter done and has turned 10 of its 40, and the one-second Blink is half done and has
    // turned 5 of its 10.
    EXPECT_EQ(poseAt(0.5f).turn, 15);
    // Long past both ends, each clip holds its last key: 40 + 10.
    EXPECT_EQ(poseAt(9).turn, 50);
    // Scales multiply where turns add: Droop gives 2 on both axes, and Blink another 3 on x alone.
    EXPECT_EQ(poseAt(0.5f).scale, Vec2(6, 2));
    // Blink has no picture before its key at .6, so Droop's shows until then.
    EXPECT_EQ(poseAt(0.5f).image, "sad");
    EXPECT_EQ(poseAt(0.7f).image, "closed");
    EXPECT_FALSE(poseAt(0.5f).offset);
}

// Damage to the index as a whole gives no atlas at all: text cut short, the wrong outer type, a
// name that is a number, and images missing or not an object.
TEST(AtlasIndex, ADamagedOneIsRefused) {
    for (const char* text : {R"({"name": "Level_13_At)", "[]", R"({"name": 13, "images": {}, "rigs": {}})",
                             R"({"name": "a", "rigs": {}})", R"({"name": "a", "images": [], "rigs": {}})"})
        EXPECT_FALSE(ParseAtlas(text)) << text;
}

TEST(AtlasIndex, LeavesOutAnEntryThatIsMalformedOrOutsideItsImage) {
    using nlohmann::json;
    // Its track moves bone 1, but Root at 0 is the only bone.
    const Rig unsound{.bones = {{.name = "Root"}}, .clips = {{.tracks = {{.bone = 1, .keys = {{}}}}}}};
    const json rig =
        json::parse(ToJson(Atlas{.rigs = {{"cub", {.bones = {{.name = "Root"}}}}}}))["rigs"]["cub"];
    // Changes one field of a sound rig, so that field alone can be the reason it is left out.
    const auto with = [&](const char* key, const json& value) {
        json changed = rig;
        changed["bones"][0][key] = value;
        return changed;
    };
    const auto picture = [](const char* uv, const char* area) {
        return json::parse(std::string(R"({"uv": )") + uv + R"(, "area": )" + area + "}");
    };
    // A parent of 4294967295 would wrap to -1 in a signed 32-bit int, and 1e39 is beyond the
    // largest float. The picture at 0.5 with a width of 0.75 starts inside its image but ends at
    // 1.25.
    const std::pair<const char*, json> cases[] = {
        {"rigs", json::parse(ToJson(Atlas{.rigs = {{"cub", unsound}}}))["rigs"]["cub"]},
        {"rigs", with("parent", -1.5)},
        {"rigs", with("parent", 4294967295u)},
        {"rigs", with("name", nullptr)},
        {"rigs", json::object()},
        {"images", picture("[1.25, 0, 0.25, 0.5]", "[0, 0, 1, 1]")},
        {"images", picture("[0.5, 0, 0.75, 0.5]", "[0, 0, 1, 1]")},
        {"images", picture("[0.5, 0, -0.25, 0.5]", "[0, 0, 1, 1]")},
        {"images", picture("[0.5, 0, 0.25, 0.5]", "[0, 0, -1, 1]")},
        {"images", picture("[0.5, 0, 0.25, 0.5]", "[-1e30, 0, 1, 1]")},
        {"images", picture("[0.5, 0, 0.25, 0.5]", "[0, 0, 1e39, 1]")},
        {"images", picture("[0.5, 0, 0.25]", "[0, 0, 1, 1]")},
        {"images", picture(R"([0.5, 0, 0.25, "0.5"])", "[0, 0, 1, 1]")},
        {"images", 7},
    };
    for (const auto& [member, bad] : cases) {
        // The good picture reaches exactly to 1 on both axes, so the edge itself must still count
        // as inside.
        json index = {{"name", "a"},
                      {"images", {{"good", picture("[0, 0.5, 1, 0.5]", "[-2, -1, 4, 2]")}}},
                      {"rigs", {{"cub", rig}}}};
        index[member]["bad"] = bad;
        const auto atlas = ParseAtlas(index.dump());
        ASSERT_TRUE(atlas) << bad;
        EXPECT_EQ(atlas->leftOut, std::vector<std::string>{"bad"}) << bad;
        EXPECT_TRUE(atlas->FindImage("good") && atlas->rigs.contains("cub")) << bad;
    }
}

TEST(Packing, BoxesNeverOverlapNorOutgrowThePage) {
    std::vector<glm::ivec2> boxes;
    // Spreads the sizes without chance, up to 160 by 120: box 1 is 76 by 48 and box 3 is 64 by 20.
    for (int i = 0; i < 60; ++i) boxes.emplace_back(2 + i * 74 % 160, 2 + i * 46 % 120);
    const auto packing = PackBoxes(boxes, 1024);
    ASSERT_TRUE(packing);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Rect box{packing->corners[i], boxes[i]};
        EXPECT_TRUE((Rect{{}, packing->size}).Contains(box.max()));
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(box, {packing->corners[j], boxes[j]}));
    }
    // The first fifteen boxes alone cover more than the 65,536 pixels of a 256 by 256 page, so no
    // arrangement could fit.
    EXPECT_FALSE(PackBoxes(boxes, 256));
}

TEST(LetterCover, NoPaintShowsBeforeTheFirstStroke) {
    const Paint red{Rgb(0xff0000), Rgb(0xff0000), Rgb(0x00ff00)};
    for (const char* text : {"8", "Ж", "Ё"}) {
        const Letter letter{FindGlyph(ArtRoot(".") / "letters", "ru", text), red};
        // The order matters: the finished letter goes down first, then the outline, and the
        // cover's slices last, as they have to hide all the paint below them.
        const Canvas screen = letter.Painted();
        letter.Outline().DrawOn(screen.context());
        for (const auto& slice : letter.Cover()) slice.picture.DrawOn(screen.context());
        // The white, the guide dots and the outline all have plenty of green.
        const auto isPaint = [](uint32_t pixel) {
            // Counts a pixel as paint when its red is high and its green low. Pure red has 255 and
            // 0 and is counted, while white has 255 in both and is not.
            return (pixel >> 16 & 255) > 128 && (pixel >> 8 & 255) < 128;
        };
        EXPECT_EQ(std::count_if(screen.row(0), screen.row(screen.height()), isPaint), 0) << text;
    }
}

}  // namespace
}  // namespace zimblora::bake
