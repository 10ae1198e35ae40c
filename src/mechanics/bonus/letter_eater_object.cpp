/*
 * Dresses a pooled tile with font, letter and colour, and prepares it for reuse. Falling and being
 * eaten both end in OnLeftPlay, which raises the mover's completion event, and the line answers
 * that by calling LetterHide. The tile then passes through the generator's addObject, where what
 * the last round left on it is cleared. Font, mover and drag registration are set up once and stay
 * with the tile from one deal to the next.
 */
#include "mechanics/bonus/letter_eater_object.h"

#include "framework/level/games_general.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

void LetterEaterObject::ChangeFont() {
    // Runs once per tile, from OnBegin or SetLetterStruct, whichever comes first. iFontType must
    // be a valid index into the tile's own array.
    if (std::exchange(isChangeFont, true)) return;
    const LetterEaterObjectFontStruct& type = letterFontStructArr[LetterEaterController::iFontType];
    script_TextMesh->font = type.font;
    script_TextMesh->fontSize = type.size;
    script_TextMesh->characterSize = static_cast<float>(type.size);
}

void LetterEaterObject::OnBegin() {
    ChangeFont();
    script_FallDownObject->Tossed().OnFallDownObjectComplete = {this, &LetterEaterObject::OnLeftPlay};
    script_AnimalsEat->OnAnimalEatFallDownComplete = {this, &LetterEaterObject::OnLeftPlay};
    script_AnimalsEat->OnAnimalEatComplete = {this, [this](SceneObject&) { OnLeftPlay(); }};
    // The tile is pooled, so being eaten must leave both its object and this component in place
    // for the next deal.
    script_AnimalsEat->isDestroyItem = false;
    script_AnimalsEat->isDestroyScript = false;
}

void LetterEaterObject::SetLetterStruct(const LetterEaterStruct& letter) {
    ChangeFont();  // the line measures a new tile before that has begun
    letterStruct = letter;
    script_TextMesh->text = letter.strText;
    SetRndColor();
    // Measured last, because the size depends on the font and text set above. The movers and the
    // line's spacing use this stored copy.
    Script_LetterEaterObjectMove().size = Size();
}

LetterEaterObjectMove& LetterEaterObject::Script_LetterEaterObjectMove() {
    // The mover stays on the tile through the pool, so the kind chosen at the first call holds for
    // every later deal.
    if (script_LetterEaterObjectMove) return *script_LetterEaterObjectMove;
    if (LetterEaterController::instance->LetterGenerationType() ==
        LetterEaterController::LETTER_GENERATION_TYPE::line_move) {
        script_LetterEaterObjectMove = object().Add<LetterEaterObjectMoveLine>();
    } else {
        script_LetterEaterObjectMove = object().Add<LetterEaterObjectMoveStatic>();
    }
    return *script_LetterEaterObjectMove;
}

Vec2 LetterEaterObject::Size() const {
    return glm::abs(AnimalsNameLettersStruct::GetCharacterSizeInfo(*script_TextMesh));
}

void LetterEaterObject::SayLetterName() const {
    const std::string name =
        AnimalsNameGenerator::GetVoiceLetterStr(letterStruct.strSound, letterStruct.isLetter);
    // Asking again while this very name is being spoken lets it finish instead of restarting it.
    // Other voices are faded out.
    if (Audio().IsVoicePlayNow(AudioController::GetVoicePath(name))) return;
    Audio().FadeOut(VOICE_TYPE::ALL);
    Audio().PlayVoice(name);
}

void LetterEaterObject::SetRndColor() {
    const auto& colors = LetterColor::GetRndColor();
    script_TextMesh->SetFill(colors.innerColor);
    script_TextMesh->outlineColor = colors.borderColor;
}

void LetterEaterObject::LetterHide() {
    isLetterMoveToEat = false;
    ReturnToPool();
}

void LetterEaterObject::OnLeftPlay() {
    // Needs the mover to exist already, which SetLetterStruct sees to when the tile is dealt.
    script_LetterEaterObjectMove->OnLetterEaterMoveComplete(*script_LetterEaterObjectMove);
}

void LetterEaterGenerator::addObject(ObjectPoolItem& item) {
    SceneObject& tile = item.object();
    // A movement left running could carry the tile off, or report it finished, after it has been
    // dealt again.
    tween::Stop(tile);
    DragService().EndDrag(tile);  // it may be dealt again at once, and is then no longer in the child's hand
    tile.SetParent(nullptr);
    tile.SetScale(1);
    // GenerateOneLetter sets parent and scale anew but not the angle, so a tile turned by
    // RotateLetter would otherwise come back turned.
    tile.SetAngle(0);
    ObjectPoolController::addObject(item);
}

ObjectPoolItem& LetterEaterGenerator::getNewObject() {
    ObjectPoolItem& tile = ObjectPoolController::getNewObject();
    // Done when a tile is made, not at each deal, as addObject leaves the registration in place.
    DragService().AddWatchObject(tile.object(),
                                 {.component = tile, .kind = touchType::touchTestBy_mesh, .isMoving = true});
    return tile;
}

}  // namespace zimblora
