/*
 * Takes tiles from the controller's pool, gives each a letter and sets it moving, as a running
 * line or as rows that pop up. Tiles in play sit in list_Letters, and the counter that List raises
 * tells when dealing is over. Each tile's mover reports back through the events wired in
 * GenerateOneLetter: one lets the running line add a tile, the other takes the tile off the list
 * and back to the pool. An emptied list then brings either a new line or the end of the stage.
 */
#include "mechanics/bonus/letter_eater_line.h"

#include "framework/level/depths.h"
#include "framework/util/useful_features.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {
namespace {

constexpr float kLineY = -420;

LetterEaterObject& TakeTile() {
    return LetterEaterController::instance->Script_LetterGenerator().getObject<LetterEaterObject>();
}

}  // namespace

LetterEaterObject& LetterEaterLine::GenerateOneLetter(GENERATE_LETTER_TYPE genType, bool isAddToList) {
    // True until the first tile is listed. The extra tile taken here never enters the list, so it
    // does not count towards the limit.
    if (letterGenerateCount == 0) GeneratMaterial();
    LetterEaterObject& tile = TakeTile();
    tile.object().SetParent(object().Parent());
    tile.object().SetScale(1);
    LetterEaterObjectMove& mover = tile.Script_LetterEaterObjectMove();
    mover.OnLetterEaterMoveComplete = {this, &LetterEaterLine::OnLetterEaterMoveComplete};
    mover.OnLetterEaterShowScreen = {this, &LetterEaterLine::OnLetterEaterShowScreen};
    tile.SetLetterStruct(GetRndLetter(genType));
    if (isAddToList) List(tile);
    return tile;
}

void LetterEaterLine::List(LetterEaterObject& tile) {
    list_Letters.emplace_back(tile);
    ++letterGenerateCount;
}

// An unseen tile with every letter of the stage, so that their glyphs are made behind the fade.
void LetterEaterLine::GeneratMaterial() {
    LetterEaterObject& tile = TakeTile();
    for (const auto& letter : SceneLetter().List_AvailableLetter())
        tile.script_TextMesh->text += letter.strText;
    tile.object().SetScale(0);
    tile.object().SetPosition({0, -500, 100});
}

LetterEaterStruct LetterEaterLine::GetRndLetter(GENERATE_LETTER_TYPE genType) {
    const LetterEaterStruct& own = SceneLetter().letterSrtuct;
    // A random deal gives the scene's own letter on a roll below 35. A wrong deal skips the roll
    // and goes straight to the draw.
    if (genType == GENERATE_LETTER_TYPE::right ||
        (genType == GENERATE_LETTER_TYPE::random && random::Percent() < 35))
        return own;
    return GenerateAvailableLetter::GetRndLetter(SceneLetter().List_AvailableLetter(), {own});
}

void LetterEaterLine::RotateLetter(LetterEaterObject& tile) {
    const std::string& text = tile.LetterStruct().strText;
    if (text != "6" && text != "9")
        tile.object().SetAngle(random::Whole(0, 360));  // those two would turn into each other
}

void LetterEaterLine::OnLetterEaterMoveComplete(LetterEaterObjectMove& mover) {
    // Must come before the check below, since it refills an emptied line while tiles are left to
    // deal.
    HideLetter(mover.object());
    if (list_Letters.empty() && IsGameComplete()) LetterEaterController::instance->LevelComplete();
}

void LetterEaterLine::HideLetter(SceneObject& tile) {
    // Tiles are matched by the address of their object. One that has already left the list stops
    // here and is not returned to the pool twice.
    if (std::erase_if(list_Letters, [&](const auto& each) { return &each->object() == &tile; }) == 0) return;
    tile.Get<LetterEaterObject>()->LetterHide();
    if (list_Letters.empty() && !IsGameComplete()) GenerateLine();
}

void LetterEaterLineRun::GenerateLine() {
    // Placed from right to left, so the last tile listed is the rearmost, which
    // OnLetterEaterShowScreen relies on.
    for (float x = View().right(); x > View().left();) {
        LetterEaterObject& tile = GenerateOneLetter(GENERATE_LETTER_TYPE::random, true);
        tile.object().SetPosition({x, kLineY, depth::kBonusTiles});
        tile.Script_LetterEaterObjectMove().Move(LETTER_SPEED);
        x -= tile.Size().x + LETTER_OFFSET;
    }
}

LetterEaterObject& LetterEaterLineRun::GenerateOneLetter(GENERATE_LETTER_TYPE genType, bool isAddToList) {
    LetterEaterObject& tile = LetterEaterLine::GenerateOneLetter(genType, isAddToList);
    if (random::Percent() < 20) RotateLetter(tile);
    return tile;
}

void LetterEaterLineRun::OnLetterEaterShowScreen(LetterEaterObjectMove& mover) {
    if (IsGameComplete() || list_Letters.empty() || &list_Letters.back()->object() != &mover.object()) return;
    LetterEaterObject& tile = GenerateOneLetter(GENERATE_LETTER_TYPE::random, true);
    // Positions are centres. Behind a tile 100 wide at -600, a new one 80 wide goes to -600 - 50 -
    // 40 - 50 = -740, which leaves a gap of 50 between their edges.
    const float x = mover.object().X() - mover.size.x / 2 - tile.Size().x / 2 - LETTER_OFFSET;
    tile.object().SetPosition({x, kLineY, depth::kBonusTiles});
    tile.Script_LetterEaterObjectMove().Move(LETTER_SPEED);
}

// The limit is tested between rows, not inside one: with 21 tiles dealt in rows of seven, another
// full row follows and the count ends at 28.
void LetterEaterLineStatic::GenerateLine() {
    float width = 0;
    for (;;) {
        LetterEaterObject& tile = GenerateOneLetter(
            list_Letters.empty() ? GENERATE_LETTER_TYPE::right : GENERATE_LETTER_TYPE::wrong, false);
        // The first tile is kept whatever its width, so no row is empty. In a view 1000 wide,
        // tiles of 200 bring width to 250, 500, 750 and 1000, and the fifth is dropped uncounted.
        if (!list_Letters.empty() && width + tile.Size().x >= View().size.x) {
            tile.object().Destroy();
            break;
        }
        List(tile);
        width += tile.Size().x + LETTER_OFFSET;
    }
    MixLetterList();

    // width still includes the gap after the last tile. With the four tiles above the row is 950
    // wide and starts 475 left of the centre.
    float left = View().center().x - (width - LETTER_OFFSET) / 2;
    for (const auto& tile : list_Letters) {
        // Throws if the controller's generation type is line_move, because the tile then has the
        // other kind of mover.
        auto& mover = dynamic_cast<LetterEaterObjectMoveStatic&>(tile->Script_LetterEaterObjectMove());
        mover.showPos = {left + mover.size.x / 2, kLineY, depth::kBonusTiles};
        // Dividing by 1.8 rather than 2 sinks the tile a little past its half height: one 90 high
        // rests 50 below the edge, 5 clear of the view.
        mover.SetHidePos({mover.showPos.x, View().bottom() - mover.size.y / 1.8f, depth::kBonusTiles});
        mover.OnLetterEaterObjectMoveStaticHideComplete = mover.OnLetterEaterMoveComplete;
        left += mover.size.x + LETTER_OFFSET;
    }
    Show();
}

void LetterEaterLineStatic::MixLetterList() {
    // The right letter was dealt first and would otherwise stand leftmost in each row. This has to
    // precede the placing, which follows list order.
    const auto row = std::exchange(list_Letters, {});
    const int count = static_cast<int>(row.size());
    for (const int index : UsefulFeatures::GenerateRandomList(0, count, count))
        list_Letters.push_back(row[index]);
}

void LetterEaterLineStatic::Show() {
    RotateLetter(*random::Pick(list_Letters));
    // The first row waits a second longer, so its tiles start at 1, 1.2, 1.4 and so on, and those
    // of later rows at 0, 0.2, 0.4.
    float delay = std::exchange(isFirstGen, false) ? 1 : 0;
    for (const auto& tile : list_Letters) {
        tile->Script_LetterEaterObjectMove().Move(0.5f, delay);
        delay += 0.2f;
    }
}

}  // namespace zimblora
