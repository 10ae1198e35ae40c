/*
 * Checks which catch phrases are spoken in each of a table of scenes. CatchWords turns the paths
 * of the clips played so far into a set of short words, and every row of the table becomes one
 * SceneCase built on that set. Each word of a row's sentence has to be heard at some time, while a
 * word from outside it, or a plain cheer where none belongs, must not be.
 */
#include <set>

#include "support/sights.h"

namespace zimblora {
namespace {

constexpr std::string_view kCatchClip = "GeneralPhrases/catch_";
constexpr const char* kEatCatch = "Food/eat_catch";
constexpr const char* kFruits = "GeneralPhrases/fruits";

// The parts of catch phrases heard so far: "he", "him", "lamp", and "1" or "2" for the plain cheer.
std::set<std::string> CatchWords(const Session& session) {
    std::set<std::string> words;
    // The whole list is read anew on each call, and the set swallows repeats, so a word stays
    // found once its clip has been played.
    for (const std::string& path : session.clips) {
        // The prefix may stand anywhere in the path, so folders in front of it do not matter.
        const auto at = path.find(kCatchClip);
        if (at == path.npos) continue;
        const auto from = at + kCatchClip.size();
        // Takes what lies between the prefix and the next dash: "GeneralPhrases/catch_him-3" gives
        // "him". With no dash the length comes out far too large, and substr then stops at the end
        // of the path.
        words.insert(path.substr(from, path.find('-', from) - from));
    }
    return words;
}

bool IsPlainCatch(const std::string& word) { return word == "1" || word == "2"; }

// One row of the table: a scene and all that may be heard there when something is caught.
struct CatchCase {
    const char* scene;
    std::set<std::string> sentence;  // every word of the scene's own sentence
    bool hasPlainCatch;              // it takes turns with the sentence, or the scene never says it
    // An empty string means that there is none. It must not be null, as its first character is
    // read below.
    const char* alternative = "";    // said instead now and then
};

TEST(CatchPhrases, EachSceneSaysOnlyItsOwnSentenceAndAPlainCatchOnlyWhereItTakesTurnsInBothLanguages) {
    // An empty sentence is a rule too: with no plain catch beside it, as for Letter_100, no catch
    // word at all may be heard, and for Letter_109 nothing but the plain cheer.
    const CatchCase cases[] = {
        {"Letter_1A", {"he", "her", "monkey"}, true, kEatCatch},
        {"Letter_3W", {"he", "him", "rabbit"}, true},
        {"Letter_6E", {"he", "him", "trash"}, false, kEatCatch},
        {"Letter_7Ee", {"he", "him", "worm"}, true, kFruits},
        {"Letter_8J", {"he", "him", "ball"}, false},
        {"Letter_18R", {"she", "him", "worm"}, true},
        {"Letter_19S", {"he", "cloud"}, false},
        {"Letter_20T", {"he"}, true},
        {"Letter_24C", {"he", "him", "bag"}, false, kEatCatch},
        {"Letter_27Sch", {"she", "her", "burrel"}, false},
        {"Letter_28Tz", {"he"}, true, "GeneralPhrases/honey"},
        {"Letter_30Mz", {"he", "him"}, false},
        {"Letter_32Ju", {"he", "him"}, true, kFruits},
        {"Letter_100", {}, false},
        {"Letter_106", {"him", "lamp"}, false},
        {"Letter_107", {"she", "him"}, true, kEatCatch},
        {"Letter_109", {}, true},
    };
    for (const CatchCase& each : cases) {
        SceneCase sceneCase{.scene = each.scene};
        // A sight of its own for each word, so that hearing one part of a sentence does not cover
        // for another that is missing.
        for (const std::string& word : each.sentence) {
            sceneCase.seen.push_back({"catch_" + word, [word](const Session& session) {
                                          return CatchWords(session).contains(word);
                                      }});
        }
        // Either of the two plain cheers is enough.
        if (each.hasPlainCatch) {
            sceneCase.seen.push_back({"a plain catch", [](const Session& session) {
                                          return std::ranges::any_of(CatchWords(session), IsPlainCatch);
                                      }});
        }
        if (*each.alternative) sceneCase.seen.push_back(Heard(each.alternative));
        // The row is captured by reference, which holds because the case is played before the loop
        // moves on.
        sceneCase.never.push_back(
            {"a word of another sentence, or a plain catch out of turn", [&each](const Session& session) {
                 return std::ranges::any_of(CatchWords(session), [&](const auto& word) {
                     // A plain cheer is judged by the flag alone and any other word by the
                     // sentence. In Letter_8J a "1" is reported because the flag is false, and in
                     // Letter_1A a "him" because the sentence has "her".
                     return IsPlainCatch(word) ? !each.hasPlainCatch : !each.sentence.contains(word);
                 });
             }});
        ExpectInPlay(sceneCase);
    }
}

}  // namespace

}  // namespace zimblora
