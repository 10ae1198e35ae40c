/*
 * Each call of Act picks one deed from the state of the level and carries it out with a single
 * finger, whose moves are what let the game run on. Chase, Uncover, Fetch and MeetDrop choose a
 * target, and Lead turns it into one frame of dragging, or into a fresh grip on the main animal.
 * Between calls the player remembers what it has tapped, when it may tap again, how many tiles it
 * has fed and when it began to watch.
 */
#include "playtest/careful_player.h"

#include "framework/util/useful_features.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/catching/level_general_catching.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {
namespace {

constexpr int kTapsPerThing = 3;
constexpr float kTapInterval = 0.7f;
constexpr float kTimeToSeeHelp = 4;     // the wiggle, the hand and the peek
constexpr float kTimeToSeeThefts = 28;  // several in a row
constexpr float kTimeToSeeDrops = 6;    // from landing to dripping off

Vec2 BodyCenter() { return MainAnimal().object().Get<Collider>()->Bounds().center(); }

bool IsPressable(Vec2 point) {
    return Rect::Around(View().center(), View().size - 20.f).Contains(point) && !IsOnMenuButton(point) &&
           !MeshContains(Level().BtnNextLevel()->ButtonMesh().Bounds(), point);
}

// The place in `area` nearest its middle that can be pressed without setting off a button.
std::optional<Vec2> PressablePlace(const Rect& area) {
    // The rounded direction has -1, 0 or 1 on each axis, so the diagonals lead towards the
    // corners. In an area of 100 by 40, share 0.35 at 45 degrees gives a point 35 and 14 from the
    // middle. The last share, 0.48, stays just inside the edge. An empty area yields no place.
    for (const float share : {0.f, 0.2f, 0.35f, 0.48f}) {
        for (float angle = 0; angle < 360 && !area.empty(); angle += 45) {
            const Vec2 point = area.center() + glm::round(UnitVector(angle)) * area.size * share;
            if (IsPressable(point)) return point;
        }
    }
    return std::nullopt;
}

const FallingItems* FirstTouchable(const FallingController& controller) {
    const auto item =
        std::ranges::find_if(controller.Items(), [](const auto& each) { return each->IsTouchable(); });
    return item == controller.Items().end() ? nullptr : item->get();
}

}  // namespace

bool IsOnMenuButton(Vec2 point) {
    const Rect button = Level().BtnMainMenu()->ButtonMesh().Bounds();
    // The clamp moves a point outside the view to the nearest edge, so it still counts if the
    // button's touch square reaches there.
    return Rect::Around(button.center(), Vec2(kSmallestTouchArea + 40))
        .Contains(glm::clamp(point, View().min, View().max()));
}

// The order is the precedence: a tap interrupts whatever drag is under way, and MeetDrop serves
// the levels that are none of the kinds asked about before it.
void CarefulPlayer::Act() {
    if (DragService().isWait) return Rest();
    if (!LetterPicture().IsActive()) return FeedTiles();
    if (TapSomething()) return;
    if (Level().IsLevelComplete()) return StandAside();
    if (const auto* level = GamesGeneral::instance.As<LevelGeneralCatching>()) return Chase(*level);

    const FallingController& controller =
        *LetterPicture().Get<FallingLettersController>()->script_FallingController;
    if (GamesGeneral::instance.As<FallingHidenGeneral>()) return Uncover(controller);
    if (GamesGeneral::instance.As<ThiefGeneral>()) return Fetch(controller);
    MeetDrop(controller);
}

bool CarefulPlayer::TapSomething() {
    if (session_.Now() < nextTapTime_) return false;
    for (const auto& record : DragService().List_objects()) {
        const auto place = record->isMoving ? std::nullopt : PressablePlace(record->Bounds());
        if (!place) continue;
        // Things are told apart by identity, not by place. After three taps a thing is passed
        // over, so that the player gets on with the level.
        auto tally =
            std::ranges::find_if(taps_, [&](const auto& each) { return each.first.Is(*record->selfObj); });
        if (tally == taps_.end()) tally = taps_.insert(tally, {record->selfObj, 0});
        if (tally->second == kTapsPerThing) continue;
        // Counted before the tap, because the tap runs frames of the game. Nothing of the walked
        // list is used after it.
        ++tally->second;
        finger_.Tap(*place);
        nextTapTime_ = session_.Now() + kTapInterval;
        return true;
    }
    return false;
}

// By turns it pushes with the far side of its body, and snaps.
void CarefulPlayer::Chase(const LevelGeneralCatching& level) {
    const CatchingLittleAnimal& chased = *level.script_LittleAnimal;
    // The watch is asked about second, so its four seconds start only when the animal is first on
    // its path.
    if (!chased.IsOnPath() || IsWatching(kTimeToSeeHelp)) return Rest();

    const Rect body = MainAnimal().object().Get<Collider>()->Bounds();
    Vec2 spot = body.center();
    // The last live collider among the bones wins; without one the body's centre serves.
    for (const Collider* collider : MainAnimal().RootBone().GetAllInTree<Collider>()) {
        if (collider->IsLive()) spot = collider->Bounds().center();
    }
    // Pushes for the first 1.1 seconds of each 2.4: at 5.0 the remainder is 0.2 and it pushes, at
    // 6.5 it is 1.7 and it snaps.
    const bool isPushing = std::fmod(session_.Now(), 2.4) < 1.1;
    Lead(isPushing ? Vec2(body.center().x, spot.y > body.center().y ? body.bottom() : body.top()) : spot,
         chased.object().Position());
}

void CarefulPlayer::Uncover(const FallingController& covers) {
    const FallingItems* live = FirstTouchable(covers);
    if (!live || IsWatching(kTimeToSeeHelp)) return Rest();
    // The drag below runs a frame in which the cover may go, so it is asked again through a Ref
    // and not the bare pointer.
    const Ref<const FallingItems> cover = live;
    LeadBody(live->object().Position());
    if (cover && cover->IsTouchable()) return;
    finger_.Lift();
    session_.Wait(kTapInterval);
}

void CarefulPlayer::Fetch(const FallingController& food) {
    const FallingItems* landed = FirstTouchable(food);
    if (!landed || IsWatching(kTimeToSeeThefts)) return StandAside();
    LeadBody(landed->object().Position());
}

void CarefulPlayer::MeetDrop(const FallingController& drops) {
    for (const auto& drop : drops.Items()) {
        if (drop->isNeedDestroy) continue;
        const Vec2 point = drop->pointFallPosGO->Position();
        if (Distance(drop->object().Position(), point) < 1) {
            // It leaves the first drop that can flow alone, to watch it go.
            const bool canFlow = dynamic_cast<const FallingWaterDrop&>(*drop).IsCantFlow(0);
            if (canFlow && !std::exchange(hasSeenFlow_, true)) watchStart_.reset();
            // While it watches, sought_ keeps its old value, so a newly landed drop is not
            // approached.
            if (!IsWatching(kTimeToSeeDrops)) sought_ = drop;
        }
        if (sought_.Is(*drop)) return LeadBody(point);
    }
    // It stays a moment by a drop that it has reached, to touch the drop itself and not just its point.
    const FallingItems* lying = FirstTouchable(drops);
    lying && lying->isNeedDestroy ? LeadBody(lying->object().Position()) : StandAside();
}

// Two right tiles, then a wrong one.
void CarefulPlayer::FeedTiles() {
    // The count rises only when a press really picked something up, so a missed tile is tried
    // again with the same kind.
    const bool wantsRight = tilesFed_ % 3 != 2;
    for (const LetterEaterObject* tile : engine().world.FindActive<LetterEaterObject>()) {
        const bool isRight = tile->LetterStruct() == SceneLetter().letterSrtuct;
        const bool isInLine = tile->object().Y() < -380 && tile->object().Z() > DragService().defZorder;
        if (isRight == wantsRight && isInLine && IsPressable(tile->object().Position()) &&
            tile->object().Scale().x > 0)
            return Feed(*tile);
    }
    Rest();
}

void CarefulPlayer::Feed(const LetterEaterObject& tile) {
    finger_.Press(tile.object().Position());
    if (session_.IsStopped()) return;  // the level may be gone
    if (!DragService().List_moving_objects().empty()) {
        const Vec2 held = DragService().List_moving_objects().front()->selfObj->Position();
        // Moves the finger by what the held tile lacks to the mouth, since the grip need not be at
        // the tile's centre. With the finger at (0, -400), the tile at (10, -390) and the mouth at
        // (50, 100), the finger goes to (40, 90).
        finger_.MoveTo(finger_.Position() + Vec2(MainAnimal().pointMouth->Position()) - held);
        ++tilesFed_;
    }
    finger_.Lift();
    session_.Wait(kTapInterval);
}

void CarefulPlayer::Lead(Vec2 part, Vec2 target) {
    const Vec2 aim = finger_.Position() + target - part;
    const bool isHolding = finger_.IsDown() && !DragService().List_moving_objects().empty();
    // A lost grip or a finger outside the view leads to a new press, which lifts the finger first.
    if (isHolding && View().Contains(finger_.Position())) {
        finger_.MoveTowards(aim);
    } else if (const auto grip = PressablePlace(MainAnimal().selfAnim->Bounds())) {
        finger_.Press(*grip);
    } else {
        Rest();
    }
}

void CarefulPlayer::LeadBody(Vec2 target) { Lead(BodyCenter(), target); }

void CarefulPlayer::StandAside() {
    const Vec2 here = MainAnimal().object().Position();
    const Vec2 start = MainAnimal().PointStartPos()->Position();
    // Within 10 units of the start it counts as there, and Rest lets go.
    Distance(here, start) > 10 ? Lead(here, start) : Rest();
}

// Either branch steps the session once; without that, Act could be called for ever with no time
// passing.
void CarefulPlayer::Rest() { finger_.IsDown() ? finger_.Lift() : session_.Step(); }

// One clock serves all callers. Once the time is over it stays over, until MeetDrop resets the
// clock for the first drop that can flow.
bool CarefulPlayer::IsWatching(float seconds) {
    if (!watchStart_) watchStart_ = session_.Now();
    return session_.Now() < *watchStart_ + seconds;
}

}  // namespace zimblora
