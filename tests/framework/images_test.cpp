/*
 * Checks the texture cache and the sprites and characters that draw from it, then clip playback
 * and the measured span of a group of sprites. A test sets up a TestGame before it touches
 * engine(), because the static Images and Movies calls and NewLeaf work on the running game.
 * Sprites are made first and given their textures by a separate call, and the checks compare what
 * is drawn, cached or shared before and after it.
 */
#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/touch/hit_test.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using Images = SpriteTexturesController;
using Movies = SmoothMoviesController;

constexpr const char* kAtlas = "Level_13_Atlas";

Sprite& NewLeaf(Vec3 position = {}) {
    engine().atlases.SetOfScene(kAtlas);
    return NewObject("Leaf", position).Add<Sprite>(Sprite::Options{.image = "leaf_1"});
}

TEST(Images, SpritesShowOnlyOnceSwappedAndThenShareOneMaterial) {
    TestGame game;
    Sprite &first = NewLeaf(), &second = NewLeaf();
    // The second leaf is off, so the one drawn item below is the first, while the equal materials
    // show that the swap reaches inactive sprites too.
    second.object().SetActive(false);
    EXPECT_TRUE(engine().Draw().empty());
    Images::ChangeAllTexturesInScene();
    EXPECT_EQ(engine().Draw().size(), 1u);
    EXPECT_EQ(first.material, second.material);
    EXPECT_EQ(Images::TexturesContainer().size(), 1u);
}

TEST(Images, ALargeScreenPrefersTheFineVariantAndFallsBackOnThePlainOne) {
    const ScratchFolder folder;
    copy_file(ResourceFolder() / "Images/Bg/Bg_Bog.webp", folder.path / "Plain.webp");
    folder.Write("Plain@2x.webp", "damaged");
    for (const auto& [screen, density] : {std::pair{Vec2(768, 1024), 1.f}, {{1080, 1920}, 2.f}}) {
        TestGame game({}, {.screen = screen});
        Images::removeAllTextures();
        EXPECT_EQ(Images::LoadTexture("Bg_Bog", "Images/Bg")->density, density);

        game.backend.resources = Resources(folder.path);
        EXPECT_EQ(Images::LoadTexture("Plain", ".")->width, 768);
        // density - 1 is 0 on the small screen and 1 on the large one, where the damaged fine file
        // is tried, reported once and passed over.
        EXPECT_EQ(std::ranges::count(game.problems, "./Plain@2x Load Error text"), density - 1);
    }
}

TEST(Images, EmptyingTheCacheSparesTheExceptions) {
    TestGame game;
    Images::LoadTexture("Images/Bg/Bg_Bog");
    Images::LoadTexture("Images/Bg/Bg_Autumn");
    // An exception is a fragment of a name: "Bog" spares Images/Bg/Bg_Bog but not Bg_Autumn.
    Images::ExceptionUnloadingTextures = {"Bog"};
    Images::removeAllTextures();
    ASSERT_EQ(Images::TexturesContainer().size(), 1u);
    EXPECT_EQ(Images::TexturesContainer()[0].name, "Images/Bg/Bg_Bog");
}

TEST(Images, ComingBackFromAPauseGivesSpritesAndCharactersFreshTextures) {
    TestGame game;
    Sprite& leaf = NewLeaf();
    auto& fox = BoneAnimation::AddTo(NewObject("Fox"), {.rig = "fox"});
    Images::ChangeMaterials(fox);
    Images::ChangeTextures(leaf.object());
    const auto old = leaf.material->mainTexture;
    Images::WP8UpdateAllTexturesAndMaterials(true);
    EXPECT_EQ(leaf.material->mainTexture, old);
    Images::WP8UpdateAllTexturesAndMaterials(false);
    EXPECT_NE(leaf.material->mainTexture, old);
    EXPECT_EQ(fox.material->mainTexture, leaf.material->mainTexture);
}

TEST(BoneHelpers, AClipsTimeIgnoresItsSpeedAndWhatIsMissingIsReported) {
    TestGame game;
    engine().atlases.SetOfScene(kAtlas);
    auto& fox = BoneAnimation::AddTo(NewObject("Fox"), {.rig = "fox"});
    const float time = Movies::PlayAnimation(fox, "SayHello");
    EXPECT_EQ(Movies::PlayAnimation(fox, "SayHello", 2), time);
    EXPECT_EQ(Movies::PlayAnimation(fox, 1.5f, "SayHello"), time);
    Movies::PlayAnimation(fox, "SayHello");
    // 3 is 2 times 1.5, the product of the arguments above; the plain call in between has not
    // reset it.
    EXPECT_EQ(Movies::GetAnimationSpeed(fox, "SayHello"), 3);

    EXPECT_EQ(Movies::PlayAnimation(fox, "Juggle", 2), -1);
    EXPECT_FALSE(Movies::SetBoneVisible(fox, "Wheel", false));
}

TEST(SizeGetter, SpansItsSpritesAndMayKeepItsFirstAnswer) {
    TestGame game;
    Sprite &left = NewLeaf({-100, 0, 0}), &right = NewLeaf({200, 0, 0});
    auto& getter = NewObject("Both").Add<objectSizeGetter>();
    getter.spritesArray = {left, right};
    getter.isUpdateCalculation = false;
    // The centres are 300 apart and half a sprite sticks out on either side.
    const float width = 300 + left.Size().x;
    EXPECT_FLOAT_EQ(getter.ObjectRect().size.x, width);
    right.object().SetX(300);
    EXPECT_FLOAT_EQ(getter.ObjectRect().size.x, width);
    getter.ReInit();
    EXPECT_FLOAT_EQ(getter.ObjectRect().size.x, width + 100);
}

}  // namespace

}  // namespace zimblora
