/*
 * Starts the desktop game. The command line is parsed first, then the resource folder is looked
 * for, and only when both succeed are the window, the mixer and the engine built and the main loop
 * entered. Failures come back as a text or as a std::runtime_error, and end as one line on the
 * error stream with exit code 1.
 */
#include <iostream>
#include <random>

#include "app/options.h"
#include "app/scene_list.h"
#include "framework/config/language.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_device.h"

namespace zimblora {
namespace {

namespace fs = std::filesystem;

std::string LanguageCode() { return DEFAULT_LANGUAGE == GAMES_LANGUAGES::ru ? "ru" : "en"; }

// Beside the program in a build folder, or under share/ in an installed tree, one folder a language.
std::optional<fs::path> FindResources(std::string& error) {
    const fs::path built = SdlDevice::ProgramFolder() / "resources";
    const fs::path installed =
        (SdlDevice::ProgramFolder() / ("../share/zimblora-" + LanguageCode())).lexically_normal();
    // The build folder is tried first, so a program run from there uses its own resources even if
    // a tree is installed too. The Images subfolder is what proves a folder right, and the error
    // code makes a failed look count as absent instead of throwing.
    for (const fs::path& folder : {built, installed}) {
        std::error_code missing;
        if (fs::is_directory(folder / "Images", missing)) return folder;
    }
    error = "the game's resources are neither in " + built.string() + " nor in " + installed.string();
    return std::nullopt;
}

Preferences OpenPreferences() {
    const fs::path folder = SdlDevice::UserDataFolder();
    if (!folder.empty()) return Preferences(folder / ("preferences-" + LanguageCode() + ".json"));
    log::Error("There is no data folder, so the preferences will not be kept");
    return {};
}

void Play(const Options& options, const fs::path& resourceFolder) {
    // Locals are destroyed in reverse order, so the engine goes before the services it was given.
    Resources resources(resourceFolder);
    // A missing icon is no error: the window is then given an empty string.
    const std::string icon = ReadFile((resourceFolder / "Images/Icon.png").string()).value_or("");
    Window window({.size = options.window, .isFullscreen = options.isFullscreen, .icon = icon});
    Mixer mixer(resources);
    SdlDevice device;
    Preferences preferences = OpenPreferences();
    Engine game({resources, window, mixer, device, preferences, window.GetScreen(), options.settings},
                SceneList(), std::random_device()());
    RunMainLoop(game, window, mixer);
}

}  // namespace
}  // namespace zimblora

int main(int argc, char** argv) {
    using namespace zimblora;
    const auto fail = [](std::string_view error) {
        std::cerr << "zimblora: " << error << '\n';
        return 1;
    };
    std::string error;
    const auto options = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc), error);
    if (!options) return fail(error);
    if (options->isHelp) {
        std::cout << "usage: zimblora-" << LanguageCode() << ' ' << kUsage << '\n';
        return 0;
    }
    const auto resourceFolder = FindResources(error);
    if (!resourceFolder) return fail(error);
    // The desktop window says by throwing that there is no display.
    try {
        Play(*options, *resourceFolder);
    } catch (const std::runtime_error& noDisplay) {
        return fail(noDisplay.what());
    }
}
