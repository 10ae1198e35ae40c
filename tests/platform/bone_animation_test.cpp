/*
 * Plays a small hand-made rig and checks the poses, layers, triggers and warnings that come out.
 * The atlas is written as JSON to a scratch folder and loaded through the game's resources, so the
 * tests cover reading it as well as playing it.
 */
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

Atlas CubAtlas() {
    // A straight ramp on the head bone from 0 to the given value in one second; halfway, a ramp to
    // 100 stands at 50.
    const auto ramp = [](Track::Channel channel, float to) {
        return std::vector<Track>{{.bone = 1, .channel = channel, .linear = true, .keys = {{0, 0}, {1, to}}}};
    };
    Rig cub{.name = "Cub",
            .bones = {{.name = "Root"}, {.name = "Head", .parent = 0, .position = {10, 0}, .image = "head"}},
            .markers = {{.name = "Mouth", .bone = 1, .area = Rect::Around({15, 0}, {2, 2})}},
            .clips = {{.name = "Move", .layer = "walk", .tracks = ramp(Track::Channel::y, 100)},
                      {.name = "Jump", .layer = "walk", .hold = true, .tracks = ramp(Track::Channel::y, 40)},
                      {.name = "Lean", .layer = "face", .tracks = ramp(Track::Channel::x, 20)},
                      {.name = "Tick",
                       .layer = "step",
                       .length = 0.0625f,
                       .loop = true,
                       .triggers = {{0, "a"}, {0.03f, "b"}, {0.0625f, "c"}}}}};
    return {.name = "Cubs",
            .images = {{"Cub/Head/head", {.uv = {{0, 0}, {1, 1}}, .area = Rect::Around({}, {8, 8})}}},
            .rigs = {{"Cub", cub}}};
}

class Bones : public testing::Test {
protected:
    // The atlas file has to exist before the resources point at its folder, and the atlas has to
    // be set before a rig in it can be named.
    Bones() {
        create_directories(folder.path / "Images/Atlas");
        folder.Write("Images/Atlas/Cubs.json", ToJson(CubAtlas()));
        game.backend.resources = Resources(folder.path);
        engine().atlases.SetOfScene("Cubs");
        cub = BoneAnimation::AddTo(NewObject("Cub"), {.rig = "Cub"});
    }

    // Declared before the game, so the folder is destroyed after the game that reads from it.
    ScratchFolder folder;
    TestGame game;
    Ref<BoneAnimation> cub;
};

// At half a second the clips move the head from (10, 0) to (20, 50). The mouth lies 5 units beyond
// the head, which the half turn makes 5 units before it, at 15; the mirror then gives (-15, 50).
// Once both clips have ended their offsets are gone, leaving 10 - 5 = 5, mirrored to -5.
TEST_F(Bones, LayersPlayTogetherAndMarkersAndBoundsFollowThemInAMirror) {
    const SceneObject& mouth = cub->AddMarker("Mouth");
    cub->object().Mirror();
    cub->Bone("Head")->SetLocalAngle(180);
    cub->Play("Move");
    cub->Play("Lean");
    game.Run(0.5f);
    EXPECT_LT(Distance(mouth.Position(), {-15, 50}), 0.01f);
    EXPECT_LT(Distance(cub->Bounds().center(), {-20, 50}), 0.01f);
    game.Run(0.6f);
    EXPECT_FALSE(cub->IsPlaying());
    EXPECT_LT(Distance(mouth.Position(), {-5, 0}), 0.01f);
}

TEST_F(Bones, AClipReplacesThatOfItsLayerAndMayHoldItsLastPose) {
    cub->Play("Move");
    cub->Play("Jump");
    EXPECT_FALSE(cub->IsPlaying("Move"));
    game.Run(2);
    EXPECT_FALSE(cub->IsPlaying("Jump"));
    // The held clip leaves 40 alone: nothing of the replaced clip's ramp is added to it.
    EXPECT_EQ(cub->Bone("Head")->Y(), 40);
}

TEST_F(Bones, TriggersFireOncePerPassHoweverLongTheFrame) {
    std::string tags;
    cub->OnUserTrigger = {cub.get(), [&](const std::string& tag) { tags += tag; }};
    // 0.2 seconds are 3.2 passes of 0.0625: three full ones, then 0.0125 into the fourth, far
    // enough for "a" at 0 but not for "b" at 0.03. The sum is the same whether it comes in one
    // frame or in 48.
    for (const int frames : {1, 3, 4, 48}) {
        tags.clear();
        cub->Stop("Tick");
        cub->Play("Tick");
        for (int i = 0; i < frames; ++i) cub->Animate(0.2f / frames);
        EXPECT_EQ(tags, "abcabcabca") << frames;
    }
}

TEST_F(Bones, WhatTheArtLacksIsOnlyWarnedOf) {
    cub->Play("Fly");
    EXPECT_EQ(cub->Bone("Wing"), nullptr);
    cub->ReplaceImage("Head", "head", "hat");
    BoneAnimation::AddTo(NewObject("Nobody"), {.rig = "Nobody"});
    game.Step();
    // One warning for each missing thing: the clip, the bone, the image and the rig.
    EXPECT_EQ(game.problems.size(), 4u);
}

}  // namespace
}  // namespace zimblora
