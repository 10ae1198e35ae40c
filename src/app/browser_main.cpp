// The game in a browser: the page's services, the preferences it keeps and the settings its site gives.

#include <random>

#include "app/options.h"
#include "app/scene_list.h"
#include "framework/config/language.h"
#include "platform/web/browser.h"

namespace zimblora {

std::unique_ptr<Engine> MakeGame(Browser& browser) {
    const std::string language = DEFAULT_LANGUAGE == GAMES_LANGUAGES::ru ? "ru" : "en";
    browser.preferences = Preferences("/data/preferences-" + language + ".json");
    std::string error;
    const auto settings = ReadSettings("/game/settings.json", error);
    if (!settings) log::Error("The site's settings are not used: " + error);
    return std::make_unique<Engine>(
        Services{browser.resources, browser.graphics, browser.mixer, browser.device, browser.preferences,
                 browser.screen, settings.value_or(Settings{})},
        SceneList(), std::random_device()());
}

}  // namespace zimblora
