/*
 * Compares the clip tables with the sound files on disk in both directions. EveryClip gathers each
 * path the tables can name, ExpectDecodes reads and decodes each of them, and a walk through the
 * folders then looks for files that no table names. Only the voices of the current language are
 * covered in one run.
 */
#include <set>

#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "mechanics/letters/generate_available_letter.h"
#include "platform/media/sound_file.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

constexpr int kDraws = 200;  // enough to meet every variant

std::set<std::string> EveryClip() {
    std::set<std::string> paths;
    const std::string voices = "Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/";
    // The name lookup draws among variants, so it is repeated and the set drops duplicates. With
    // five equally likely variants, the chance that 200 draws miss a given one is 0.8 to the power
    // 200, practically nil.
    for (int draw = 0; draw < kDraws; ++draw) {
        for (const auto& phrase : VoiceDefines::Phrases())
            paths.insert(voices + VoiceDefines::GetVoiceStrByType(phrase.type));
        for (const auto& effect : SoundDefines::Effects())
            paths.insert("Sounds/Effects/" + SoundDefines::GetSoundStrByType(effect.type));
    }
    using enum MUSIC_TYPE;
    // Written out by hand: a new tune has to be added here, or its file is reported as never
    // played.
    for (const MUSIC_TYPE tune : {MAIN_MENU, GAME_1, GAME_2, GAME_3, GAME_4, GAME_5}) {
        paths.insert("Sounds/Music/" + MusicDefine::GetMusicStrByType(tune));
    }
    for (const auto& letter : GenerateAvailableLetter::GetLetters(ConfigMain::CurrentEnumLanguage())) {
        for (const char* kind : {"_letter", "_sound", "_1", "_2", "_task"}) {
            paths.insert(AudioController::GetVoicePath("Letters/" + letter.strSound + kind));
        }
    }
    for (const auto& digit : GenerateAvailableLetter::GetNumbers()) {
        for (const char* kind : {"", "_task"})
            paths.insert(AudioController::GetVoicePath("Numbers/" + digit.strSound + kind));
    }
    return paths;
}

// Walks the Ogg pages: a file cut short ends on a page that is incomplete or does not close the stream.
bool EndsItsStream(std::string_view bytes) {
    constexpr std::size_t kHeader = 27;
    constexpr unsigned char kLastPage = 0x04;
    std::size_t page = 0;
    bool is_last = false;
    while (page + kHeader <= bytes.size() && bytes.substr(page, 4) == "OggS") {
        const std::size_t segments = static_cast<unsigned char>(bytes[page + kHeader - 1]);
        // Has to come before the segment sizes are read, or a cut header would lead past the end
        // of the data.
        if (page + kHeader + segments > bytes.size()) return false;
        // The body is as long as its segment sizes together: sizes of 255, 255 and 10 make 520
        // bytes, and with 27 + 3 bytes in front the next page begins 550 bytes on.
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(bytes[page + kHeader + i]);
        is_last = static_cast<unsigned char>(bytes[page + 5]) & kLastPage;
        page += kHeader + segments + body;
    }
    // A body that is cut short leaves page beyond the size, and trailing bytes leave it below;
    // empty input fails because no last page was seen.
    return page == bytes.size() && is_last;
}

void ExpectDecodes(const std::string& path) {
    SCOPED_TRACE(path);
    const auto bytes = engine().resources.Read(path, Resources::Kind::sound);
    // A failed ASSERT leaves only this function, so the caller goes on to the next clip.
    ASSERT_TRUE(bytes) << "missing";
    EXPECT_TRUE(EndsItsStream(*bytes)) << "cut short";
    SoundFile file(*bytes);
    ASSERT_TRUE(static_cast<bool>(file)) << "no sound file";
    std::vector<float> samples(8192);
    std::size_t total = 0;
    float peak = 0;
    while (const std::size_t count = file.Read(samples)) {
        total += count;
        // Only the first count values are fresh; the rest of the buffer may hold an earlier read.
        peak = std::max(peak, std::ranges::max(std::span(samples).first(count)));
    }
    EXPECT_NEAR(total / 2.0 / file.Rate(), file.Length(), 0.01) << "damaged";
    EXPECT_GT(peak, 0.02f) << "silent";
}

TEST(ClipsInBothLanguages, TheTablesNameExactlyTheRecordedClipsAndEachDecodes) {
    TestGame game;
    const std::set<std::string> paths = EveryClip();
    for (const std::string& path : paths) ExpectDecodes(path);

    for (const std::string& folder : {"Voice/" + ConfigMain::CurrentLanguage(), {"Effects"}, {"Music"}}) {
        for (const auto& file :
             std::filesystem::recursive_directory_iterator(ResourceFolder() / "Sounds" / folder)) {
            const auto path = file.path().lexically_relative(ResourceFolder()).replace_extension();
            // The walk also yields subfolders, which are no clips and therefore pass.
            EXPECT_TRUE(file.is_directory() || paths.contains(path)) << path << " is never played";
        }
    }
}

TEST(ClipsInBothLanguages, PraiseNeverRepeats) {
    TestGame game;
    std::string previous;
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::string praise = VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE);
        ASSERT_NE(praise, std::exchange(previous, praise));
    }
}

}  // namespace

}  // namespace zimblora
