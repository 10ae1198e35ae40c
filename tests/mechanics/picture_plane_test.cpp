/*
 * Checks that a picture plane takes a sharper texture on a larger screen while its size in the
 * world stays the same, and that a plane with a language prefix shares one texture and releases it
 * when destroyed. The results are read from the plane itself and from the texture container that
 * outlives it.
 */
#include "framework/images/sprite_textures_controller.h"
#include "mechanics/letters/plane_texture_controller.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

TEST(PicturePlane, IsSharperButNoLargerOnALargeScreen) {
    for (const auto& [screen, pixels] : {std::pair{Vec2(768, 1024), 768}, {{1536, 2048}, 1536}}) {
        TestGame game({}, {.screen = screen});
        auto& plane = PlaneTextureController::AddTo(NewObject("Plane"), {.pngName = "Bg/Bg_Bog"});
        // Halving only the height shows that the bounds follow the scale: 1024 becomes 512 while
        // the width stays 768.
        plane.localScale = {1, 0.5f};
        EXPECT_EQ(plane.UsesTexture()->width, pixels);
        const Vec2 size = plane.object().Get<Plane>()->Bounds().size;
        EXPECT_FLOAT_EQ(size.x, 768);
        EXPECT_FLOAT_EQ(size.y, 512);
    }
}

TEST(PicturePlaneInBothLanguages, FallsBackOnEnglishKeepsWhatItHasAndGivesItBack) {
    const ScratchFolder folder;
    create_directory(folder.path / "Images");
    copy_file(ResourceFolder() / "Images/Bg/Bg_Bog.webp", folder.path / "Images/Sign-en.webp");
    TestGame game;
    // From here on the only picture to be found is Sign-en, so another language has to fall back
    // on it and Missing finds nothing.
    game.backend.resources = Resources(folder.path);
    auto& plane =
        PlaneTextureController::AddTo(NewObject("Plane"), {.pngName = "Sign", .isUseLangPrefix = true});
    for (const char* name : {"Sign", "Sign", "Missing"}) {
        plane.pngName = name;
        plane.UpdateImage();
        // Neither asking again for the same name nor asking for a missing one may add a second
        // texture or drop the first.
        ASSERT_EQ(SpriteTexturesController::TexturesContainer().size(), 1u);
        EXPECT_EQ(plane.UsesTexture()->name, "Sign-en");
    }
    plane.object().Destroy();
    game.Step();
    EXPECT_TRUE(SpriteTexturesController::TexturesContainer().empty());
}

}  // namespace

}  // namespace zimblora
