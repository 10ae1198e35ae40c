/*
 * Dresses a stone in a random set of pictures, and plays what its taps do. Bang cracks it and
 * GemTap moves the gem, and both end in OnAnimationComplete, which makes the stone wait for
 * another tap.
 */
#include "scenes/hidden/level12_koala/level12.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr int kStoneKinds = 6;
constexpr int kShards = 4;
constexpr Vec2 kGemJump{50, 100};

}  // namespace

void Level12_Stone::OnBegin() {
    FallingHidenObjectStatic::OnBegin();
    SpriteTexturesController::ChangeMaterials(*bangAnim);
}

void Level12_Stone::GenerateRndItem() {
    stoneId = random::Int(1, kStoneKinds + 1);
    const std::string stone = Numbered("stone_", stoneId);
    SmoothMoviesController::ChangeImages(*bangAnim, "Stone", "stone_1_1", stone + "_1");
    SmoothMoviesController::ChangeImages(*bangAnim, "Gem", "stone_1_2", stone + "_2");
    // The shards share one picture: for stoneId 3, bones part_01 to part_04 all show part_3,
    // beside stone_3_1 and stone_3_2 above.
    for (int shard = 1; shard <= kShards; ++shard)
        SmoothMoviesController::ChangeImages(*bangAnim, Numbered("part_0", shard), "part_1",
                                             Numbered("part_", stoneId));
}

void Level12_Stone::Bang() {
    // Filling this reference is what turns the next OnTap into a GemTap.
    script_MoveItemByScreen = object().Add<MoveItemByScreen>();
    script_MoveItemByScreen->moveDist = kGemJump;
    SoundOnTriggers(*bangAnim, SOUND_TYPE::NAIL);
    // The next tap is awaited only once the crack has played to its end.
    Invoke("OnAnimationComplete", SmoothMoviesController::PlayAnimation(*bangAnim, "Bang"));
}

void Level12_Stone::GemTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    script_MoveItemByScreen->MoveObject(bangAnim->Bounds().size);
    OnAnimationComplete();
}

}  // namespace zimblora
