#include "benchmark/footprint.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/media/mixer.h"
#include "platform/sdl/picture_taker.h"
#include "playtest/tour.h"

namespace zimblora {
namespace {

namespace fs = std::filesystem;

constexpr Vec2 kScreen{768, 1024};
constexpr double kMegabyte = 1e6;
constexpr float kFramesPerSecond = 20;  // a quicker tour
constexpr int kFramesBetweenShows = 100;

Memory MemoryOfProcess() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> memory.now;
        if (word == "VmHWM:") status >> memory.peak;
    }
    return {memory.now * 1024 / kMegabyte, memory.peak * 1024 / kMegabyte};
}

// A page of a library counts once it is read, and the system reads those next to it when they are at hand,
// which depends on what other programs have read. Reading them all leaves the same in each measure, so
// that they differ by what the game itself takes. The driver's compiler alone is a hundred megabytes.
void ReadEveryLibrary() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions, offset, device, inode, path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        if (permissions.front() != 'r' || path.find(".so") == std::string::npos) continue;
        const std::size_t dash = range.find('-');
        const auto* page =
            reinterpret_cast<const volatile char*>(std::stoull(range.substr(0, dash), nullptr, 16));
        const auto* end =
            reinterpret_cast<const volatile char*>(std::stoull(range.substr(dash + 1), nullptr, 16));
        for (; page < end; page += sysconf(_SC_PAGESIZE)) static_cast<void>(*page);
    }
}

}  // namespace

std::optional<Memory> MeasureEmptyWindow() {
    PictureTaker window(kScreen);
    ReadEveryLibrary();
    window.Draw({}, {{}, kScreen});
    window.Finish();
    return MemoryOfProcess();
}

std::optional<TourMemory> MeasureTour() {
    PictureTaker window(kScreen);
    ReadEveryLibrary();
    const Resources resources(kResourceFolder);
    Mixer mixer(resources);
    Session session(
        {.screen = kScreen, .framesPerSecond = kFramesPerSecond, .graphics = &window, .speaker = &mixer});
    // Drawing and mixing now and then takes the same memory as doing so all the time, if a new scene is drawn
    // at once: the driver holds on to the textures of the latest picture, which may be those of the last
    // scene.
    std::string shownScene;
    session.runFrame = [&](float seconds) {
        engine().Step(seconds);
        const DrawList list = engine().Draw();
        const bool isNewScene = engine().scenes.ActiveName() != shownScene;
        shownScene = engine().scenes.ActiveName();
        if (engine().clock.frame % kFramesBetweenShows != 1 && !isNewScene) return;
        window.Draw(list, engine().camera.View());
        window.Finish();
        std::array<float, 2048> samples;
        mixer.Mix(samples);
    };

    std::vector<Memory> stops;
    bool isAllWell = true;
    PlayTour(session, {}, [&](const LevelResult& result) {
        stops.push_back(MemoryOfProcess());
        isAllWell &= result.failure.empty();
    });
    if (!isAllWell) return std::nullopt;
    return TourMemory{stops.front(), stops.end()[-2], stops.back()};
}

std::optional<double> MeasureInstalled(const std::string& language) {
    const fs::path build = fs::path(kResourceFolder).parent_path();
    const fs::path prefix = build / ("installed-" + std::to_string(getpid()));
    const std::string install = "cmake --install '" + build.string() + "' --component " + language +
                                " --prefix '" + prefix.string() + "' >/dev/null";
    if (std::system(install.c_str()) != 0) return std::nullopt;
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    fs::remove_all(prefix);
    return static_cast<double>(bytes) / kMegabyte;
}

}  // namespace zimblora
