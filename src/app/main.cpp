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
fs::path FindResources() {
    const fs::path built = SdlDevice::ProgramFolder() / "resources";
    const fs::path installed =
        (SdlDevice::ProgramFolder() / ("../share/zimblora-" + LanguageCode())).lexically_normal();
    for (const fs::path& folder : {built, installed}) {
        std::error_code error;
        if (fs::is_directory(folder / "Images", error)) return folder;
    }
    throw std::runtime_error("the game's resources are neither in " + built.string() + " nor in " +
                             installed.string());
}

Preferences OpenPreferences() {
    const fs::path folder = SdlDevice::UserDataFolder();
    if (!folder.empty()) return Preferences(folder / ("preferences-" + LanguageCode() + ".json"));
    log::Error("There is no data folder, so the preferences will not be kept");
    return {};
}

void Play(const Options& options) {
    Resources resources(FindResources());
    Window window({.size = options.window, .isFullscreen = options.isFullscreen});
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
    try {
        const Options options = ParseOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.isHelp) {
            std::cout << "usage: zimblora-" << LanguageCode() << ' ' << kUsage << '\n';
        } else {
            Play(options);
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "zimblora: " << error.what() << '\n';
        return 1;
    }
}
