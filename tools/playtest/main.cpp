// Plays levels through with a finger, and says for each whether all went well.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "framework/config/config_main.h"
#include "framework/images/sprite_textures_controller.h"
#include "platform/sdl/picture_taker.h"
#include "playtest/file_list.h"
#include "playtest/tour.h"

namespace zimblora {
namespace {

constexpr const char* kUsage =
    "usage: playtest [--tour | --scene NAME...] [--seed N] [--screen WxH] [--player careful|toddler]\n"
    "                [--fps N] [--mute] [--shots DIR] [--every SECONDS] [--trace] [--check-files]\n"
    "       playtest --list-files FILE\n";

struct Options {
    std::vector<std::string> scenes;
    bool isTour = false;
    SessionOptions session;
    Player player = Player::careful;
    std::filesystem::path shots;
    float every = 0;              // seconds between shots, besides those of the five moments
    bool isFilesChecked = false;  // a file that a scene read and its list lacks fails the play
    std::string listFile;         // the JSON file to write the lists of each scene's files to
};

// Reads an option that takes a value. False means an unknown name or an unusable value; the target
// may have been written by then, but ReadOptions drops the options altogether.
bool ReadOption(Options& options, std::string_view name, const char* value) {
    const std::string_view text = value;
    Vec2& screen = options.session.screen;
    float& rate = options.session.framesPerSecond;
    if (name == "--scene") return options.scenes.emplace_back(text), true;
    if (name == "--shots") return options.shots = text, true;
    if (name == "--list-files") return options.listFile = text, true;
    if (name == "--seed") return std::sscanf(value, "%u", &options.session.seed) == 1;
    if (name == "--every") return std::sscanf(value, "%f", &options.every) == 1;
    if (name == "--fps") return std::sscanf(value, "%f", &rate) == 1 && rate >= 1 && rate <= 1000;
    if (name == "--screen")
        return std::sscanf(value, "%fx%f", &screen.x, &screen.y) == 2 && screen.x > 0 && screen.y > 0;
    // Unknown names fall through to here too, and the next line refuses them.
    options.player = text == "toddler" ? Player::toddler : Player::careful;
    return name == "--player" && (text == "toddler" || text == "careful");
}

std::optional<Options> ReadOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        if (name == "--trace") {
            options.session.isTraced = true;
        } else if (name == "--tour") {
            options.isTour = true;
        } else if (name == "--mute") {
            options.session.isMuted = true;
        } else if (name == "--check-files") {
            // Past the plain flags, `++i` steps on to the value, so in "--seed 7" the 7 is not
            // taken for a name. A name at the very end has no value and is refused.
            options.isFilesChecked = true;
        } else if (++i == arguments.size() || !ReadOption(options, name, arguments[i])) {
            return std::nullopt;
        }
    }
    if (options.isTour && !options.scenes.empty()) return std::nullopt;
    return options;
}

// The session ends with this call, so it is gone before PlayApart forks for the first scene.
std::vector<std::string> AllScenes() {
    const Session session({});
    return LevelsInOrder();
}

// That scene, or the whole tour.
bool Play(Options options, const std::string& scene) {
    // Declared before the session, which gets a pointer to it, so that it is destroyed after the
    // session.
    std::optional<PictureTaker> camera;
    LevelRunOptions run{.player = options.player, .seed = options.session.seed};
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        options.session.graphics = &camera.emplace(options.session.screen);
        run.onMoment = [&](const std::string& moment) {
            const std::string name =
                engine().scenes.ActiveName() + "-" + ConfigMain::CurrentLanguage() + "-" + moment + ".png";
            if (!camera->Save(engine().Draw(), engine().camera.View(), options.shots / name))
                log::Error("Cannot write " + name);
        };
        // `due` starts at 0, so the first shot comes with the first frame. The next is counted
        // from the shot actually taken: with 5 seconds between them, one at 5.02 makes the next
        // due at 10.02. The callback calls run.onMoment by reference, so `run` must stay where it
        // is.
        run.onFrame = [&, due = 0.0]() mutable {
            if (options.every <= 0 || engine().clock.realTime < due) return;
            due = engine().clock.realTime + options.every;
            char time[16];
            // Padded to six characters, 7.5 seconds become "t007.50", and the names sort by time
            // up to 999.99.
            std::snprintf(time, sizeof time, "t%06.2f", engine().clock.realTime);
            run.onMoment(time);
        };
    }
    Session session(options.session);
    // Declared after the session, so it goes first and can still take its callback off the
    // resources.
    std::optional<FileList> files;
    if (options.isFilesChecked) files.emplace(session.backend.resources);
    bool isAllWell = true;
    const auto report = [&](const LevelResult& result) {
        std::puts(result.Line().c_str());
        std::fflush(stdout);
        isAllWell &= result.failure.empty();
    };
    if (options.isTour) {
        PlayTour(session, run, report);
    } else {
        OpenAt(scene);
        report(PlayLevel(session, scene, run));
    }
    SpriteTexturesController::removeAllTextures();  // before the renderer that holds them goes
    for (const std::string& unlisted :
         files ? files->Unlisted(ListSceneFiles(kResourceFolder)) : std::vector<std::string>{}) {
        std::printf("%s FAIL: read and not listed\n", unlisted.c_str());
        // An unlisted file fails the play even when every level went well.
        isAllWell = false;
    }
    return isAllWell;
}

// In a process of its own: a seed then replays whatever was played before, and a crash fails one scene only.
bool PlayApart(const Options& options, const std::string& scene) {
    // The child gets a copy of the output buffer; text still in it would be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    // The exit keeps the child from returning into main's loop and playing the remaining scenes as
    // well. It also flushes what the child printed.
    if (child == 0) std::exit(Play(options, scene) ? 0 : 1);
    int status = 0;
    // A failed fork, a failed wait and an end by signal are all reported as a crash. A child that
    // exits normally has printed its own lines, and only its status counts.
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        std::printf("%s FAIL: the game crashed\n", scene.c_str());
        return false;
    }
    return WEXITSTATUS(status) == 0;
}

}  // namespace
}  // namespace zimblora

int main(int count, char** arguments) {
    using namespace zimblora;
    const auto options = ReadOptions({arguments + 1, arguments + count});
    if (!options) return std::fputs(kUsage, stderr), 2;
    // Writing the lists comes before any play, so scenes or a tour named along with it are not
    // played.
    if (!options->listFile.empty()) {
        const Session session({});
        std::ofstream out(options->listFile);
        out << ListSceneFiles(kResourceFolder).Json();
        // The stream's state covers a file that did not open as well as a write that failed.
        if (out.flush()) return 0;
        return std::fprintf(stderr, "Cannot write %s\n", options->listFile.c_str()), 1;
    }
    // "tour" is only the name for the crash line; Play does not look at the scene when isTour is
    // set.
    if (options->isTour) return PlayApart(*options, "tour") ? 0 : 1;
    bool isAllWell = true;
    for (const std::string& scene : options->scenes.empty() ? AllScenes() : options->scenes)
        isAllWell &= PlayApart(*options, scene);
    return isAllWell ? 0 : 1;
}
