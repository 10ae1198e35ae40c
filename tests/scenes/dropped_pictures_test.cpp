/*
 * Watches the pictures that items show from the moment they can be tapped. Landings compares the
 * active items with those it already knows and hands back the pictures of the newcomers, so an
 * item is reported once. Both tests poll it from a never condition, which therefore records as
 * well as judges. In the first test that record also feeds the seen conditions, one for each
 * expected picture. The recorders sit behind shared pointers because the conditions capture by
 * value and must still work on the same data.
 */
#include <set>

#include "mechanics/catching/level_general_catching.h"
#include "support/sights.h"

namespace zimblora {
namespace {

struct Pictures {
    std::string prefix;
    int count;  // numbered from 1
};

// An item counts as watched once the drag service holds a record whose component is this very
// item, so another component on the same object does not match.
bool IsWatched(const Behaviour& item) {
    return std::ranges::any_of(DragService().List_objects(),
                               [&](const auto& record) { return record->selfComponent.Is(item); });
}

// The picture of each item as it lands and can first be tapped, in the order in which they land.
class Landings {
public:
    // An item that is not yet watched is passed over without being remembered, so a later call
    // still reports it when it becomes tappable.
    std::vector<std::string> New() {
        // Refs that have gone empty are dropped first, because the search below dereferences the
        // ones that remain.
        std::erase_if(known_, [](const auto& item) { return !item; });
        std::vector<std::string> landed;
        for (auto* item : engine().world.FindActive<CatchingAnimalItem>()) {
            if (!IsWatched(*item) ||
                std::ranges::any_of(known_, [&](const auto& each) { return each.Is(*item); }))
                continue;
            known_.emplace_back(item);
            landed.push_back(item->selfSprite->Image());
        }
        return landed;
    }

private:
    std::vector<Ref<CatchingAnimalItem>> known_;
};

// Each numbered picture of an item turns up in play, and nothing outside the numbers that are drawn.
TEST(DroppedPictures, EveryVariantLandsAndNoOtherInBothLanguages) {
    const struct {
        const char* scene;
        std::vector<Pictures> families;
        std::set<std::string> others = {};
    } cases[] = {
        {"Letter_3W", {{"ball_", 6}}},
        {"Letter_6E", {{"item_eat_", 5}, {"item_", 7}}},
        {"Letter_7Ee", {{"fruit_", 7}}},
        {"Letter_18R", {{"star_", 4}}},
        {"Letter_20T", {{"feather_", 5}}},
        {"Letter_24C", {{"seed_", 6}}},
        {"Letter_27Sch", {{"stone_", 5}, {"item_", 4}}},
        {"Letter_28Tz", {{"honey_", 2}}},
        {"Letter_30Mz", {{"ball_", 6}, {"candy_", 3}}, {"bell"}},
        {"Letter_32Ju", {{"fruit_", 7}}},
    };
    for (const auto& each : cases) {
        // The others may land but need not: "bell" in Letter_30Mz is allowed and has no seen
        // condition of its own.
        std::set<std::string> drawn = each.others;
        // A play drops only a few, and the raccoon's bucket holds twelve pictures.
        SceneCase sceneCase{.scene = each.scene, .mostSeeds = 20};
        auto landings = std::make_shared<Landings>();
        auto landed = std::make_shared<std::set<std::string>>();
        for (const Pictures& family : each.families) {
            // For {"honey_", 2} this gives honey_1 and honey_2, and each is both allowed and
            // required.
            for (int n = 1; n <= family.count; ++n) {
                const std::string picture = family.prefix + std::to_string(n);
                drawn.insert(picture);
                sceneCase.seen.push_back(
                    {picture, [=](const Session&) { return landed->contains(picture); }});
            }
        }
        sceneCase.never.push_back({"an item lands showing another picture", [=](const Session&) {
                                       for (const std::string& picture : landings->New()) {
                                           landed->insert(picture);
                                           if (!drawn.contains(picture)) return true;
                                       }
                                       return false;
                                   }});
        ExpectInPlay(sceneCase);
    }
}

// These draw again until the picture differs from the last of its kind, also on the next visit.
TEST(DroppedPictures, NoTwoRunningOfAKindLookAlikeInBothLanguages) {
    const struct {
        const char* scene;
        std::vector<std::string> kinds;
    } cases[] = {{"Letter_27Sch", {"stone_", "item_"}}, {"Letter_32Ju", {"fruit_"}}};
    for (const auto& each : cases) {
        auto landings = std::make_shared<Landings>();
        // Keyed by kind, so an item_ picture landing between two stone_ pictures does not hide
        // that the stones are alike.
        auto last = std::make_shared<std::map<std::string, std::string>>();
        ExpectInPlay({
            .scene = each.scene,
            .seen = {{"a second visit",
                      [visit = Ref<GamesGeneral>(), visits = 0](const Session&) mutable {
                          // The ref goes empty when the level of the first visit is gone, and the
                          // next instance then raises the count to 2. Comparing with 1 makes the
                          // play last into a second visit, where the last pictures are still
                          // remembered.
                          if (!visit && GamesGeneral::instance) visit = GamesGeneral::instance, ++visits;
                          return visits > 1;
                      }}},
            .never = {{"two running look alike",
                       [=, kinds = each.kinds](const Session&) {
                           for (const std::string& picture : landings->New()) {
                               for (const std::string& kind : kinds) {
                                   // The digit keeps longer prefixes apart: "item_eat_3" starts
                                   // with "item_" but goes on with a letter, so it is not of that
                                   // kind. When nothing follows the prefix, indexing at size()
                                   // yields the null character, which is no digit.
                                   if (!picture.starts_with(kind) || !std::isdigit(picture[kind.size()]))
                                       continue;
                                   // The exchange stores the new picture and returns the one
                                   // before: stone_2, stone_4, stone_2 passes, while stone_2,
                                   // stone_2 is reported.
                                   if (std::exchange((*last)[kind], picture) == picture) return true;
                               }
                           }
                           return false;
                       }}},
        });
    }
}

}  // namespace

}  // namespace zimblora
