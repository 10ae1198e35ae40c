/*
 * Tests how command line arguments and the settings file they point to are parsed. Good input must
 * fill every option given, and bad input must yield a complaint that helps the user without
 * repeating the keys in the file.
 */
#include "app/options.h"

#include "support/scratch_folder.h"

namespace zimblora {
namespace {

// Gives an empty string when parsing succeeds, so a test that looks for words in the complaint
// also fails if bad input is accepted.
std::string Complaint(const std::vector<std::string_view>& arguments) {
    std::string error;
    return ParseOptions(arguments, error) ? "" : error;
}

TEST(Options, AreReadWithTheirSettings) {
    const ScratchFolder folder;
    const std::string file = folder.Write("s.json", R"({"vkUrl": "https://vk", "analyticsKeyEn": "key"})");
    std::string error;
    const auto options = ParseOptions(
        std::vector<std::string_view>{"--settings", file, "--window", "576x1024", "--fullscreen"}, error);
    // An assertion that ends the test here, as the lines below dereference the result.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->window, glm::ivec2(576, 1024));
    EXPECT_TRUE(options->isFullscreen);
    EXPECT_EQ(options->settings.vkUrl, "https://vk");
    EXPECT_EQ(options->settings.analyticsKeyEn, "key");
    EXPECT_EQ(options->settings.analyticsKey, "");
}

TEST(Options, ABadOneIsNamed) {
    // Each list ends with the argument at fault, and the loop relies on that. They cover a missing
    // value, an unknown word, sizes that are zero, negative, incomplete, too long or too big for
    // an int, and a settings path that does not exist or is a folder.
    const std::vector<std::string_view> cases[] = {{"--window"},
                                                   {"--settings"},
                                                   {"ru"},
                                                   {"--window", "768"},
                                                   {"--window", "0x0"},
                                                   {"--window", "-768x1024"},
                                                   {"--window", "768x"},
                                                   {"--window", "768x1024x3"},
                                                   {"--window", "99999999999x800"},
                                                   {"--settings", "/no/such.json"},
                                                   {"--settings", "/tmp"}};
    for (const auto& arguments : cases) {
        EXPECT_NE(Complaint(arguments).find(arguments.back()), std::string::npos) << arguments.back();
    }
}

TEST(Options, MalformedSettingsAreNamedInOneLineThatGivesNoKeyAway) {
    const ScratchFolder folder;
    // In turn: nothing at all, an array in place of an object, a string that is cut off, a key of
    // the wrong type, and a member name with an escaped line break. Once decoded, that last one
    // would split the complaint in two if the name were quoted as it is.
    for (const char* text : {"", "[]", R"({"analyticsKey": "secret)", R"({"analyticsKey": ["secret"]})",
                             R"({"analytics\nKey": "secret"})"}) {
        const std::string complaint = Complaint({"--settings", folder.Write("s.json", text).string()});
        EXPECT_NE(complaint.find("s.json"), std::string::npos) << text;
        EXPECT_EQ(complaint.find("secret"), std::string::npos) << complaint;
        EXPECT_EQ(complaint.find('\n'), std::string::npos) << complaint;
    }
}

}  // namespace
}  // namespace zimblora
