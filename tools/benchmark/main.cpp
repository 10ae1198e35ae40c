// Measures every level's frames and the game's footprint, then sets the worst of each figure beside its
// limit.
// `--benchmark_filter=Letter_13L`, `=memory`, `=idle` or `=installed` measures only that. The idle game
// needs a display: run it all under xvfb-run.

#include <benchmark/benchmark.h>

#include "benchmark/apart.h"
#include "benchmark/footprint.h"
#include "benchmark/frames.h"
#include "benchmark/idle.h"
#include "framework/flow/loading_general.h"
#include "playtest/tour.h"

namespace zimblora {
namespace {

// A limit that the game keeps to, and the nearest that anything has come to it.
struct Budget {
    const char* what;
    const char* counter;
    double limit;
    std::optional<double> worst;
    std::string where;

    void Note(benchmark::State& state, double figure, const std::string& place) {
        state.counters[counter] = figure;
        if (worst && *worst >= figure) return;
        worst = figure;
        where = place;
    }
};

Budget logic{"logic, ms a frame", "logic_ms", 0.1};
Budget drawing{"drawing, times the background alone", "draw_ratio", 2};
Budget drawCalls{"draw calls", "calls", 25};
Budget longest{"longest frame at 768x1024, ms", "longest_ms", 8};
Budget longestDense{"longest frame at 1536x2048, ms", "longest_2x_ms", 8};
Budget decodedTwice{"images decoded twice", "twice", 0};
Budget peak{"peak memory over an empty window, MB", "over_empty_mb", 64};
Budget peakGrowth{"growth of the peak over a tour, MB", "peak_growth_mb", 5};
Budget growth{"growth of memory in use over a tour, MB", "growth_mb", 5};
Budget idleWindow{"empty SDL window, cores, one thread", "cores", 0.05};
Budget idleWindowThreaded{"empty SDL window, cores, Mesa's threads", "cores", 0.05};
Budget idleMenu{"idle menu, cores, one thread", "cores", 0.05};
Budget idleMenuThreaded{"idle menu, cores, Mesa's threads", "cores", 0.05};
Budget idlePopUp{"open pop-up, cores, one thread", "cores", 0.05};
Budget idlePopUpThreaded{"open pop-up, cores, Mesa's threads", "cores", 0.05};
// Something always moves in a level, so it draws every frame: no more than it took before frames that change
// nothing were left out.
Budget idle{"idle level at 768x1024, cores, one thread", "cores", 1};
Budget idleThreaded{"idle level at 768x1024, cores, Mesa's threads", "cores", 2};
Budget idleSmall{"idle level at 384x512, cores, one thread", "cores", 1};
Budget installed{"installed language, MB", "installed_mb", 45};

template <class... Arguments>
void Register(const std::string& name, Arguments... arguments) {
    benchmark::RegisterBenchmark(name.c_str(), arguments...)->Iterations(1)->Unit(benchmark::kSecond);
}

void Frames(benchmark::State& state, const std::string& scene) {
    for (auto _ : state) {
        const auto plain = Apart([&] { return MeasureFrames(scene, {768, 1024}, true); });
        const auto dense = Apart([&] { return MeasureFrames(scene, {1536, 2048}, false); });
        if (!plain || !dense) return state.SkipWithError("the level was not played to its end");
        logic.Note(state, plain->logic, scene);
        drawing.Note(state, plain->drawing / plain->background, scene);
        drawCalls.Note(state, std::max(plain->drawCalls, dense->drawCalls), scene);
        longest.Note(state, plain->longest, scene);
        longestDense.Note(state, dense->longest, scene);
        decodedTwice.Note(state, plain->decodedTwice + dense->decodedTwice, scene);
        state.counters["draw_ms"] = plain->drawing;
    }
}

void MemoryOverTour(benchmark::State& state) {
    for (auto _ : state) {
        const auto empty = Apart(MeasureEmptyWindow);
        const auto tour = Apart(MeasureTour);
        if (!empty || !tour) return state.SkipWithError("the tour was not played to its end");
        peak.Note(state, tour->backAtMenu.peak - empty->peak, "");
        peakGrowth.Note(state, tour->backAtMenu.peak - tour->afterFirstLevel.peak, "");
        growth.Note(state, tour->afterLastLevel.now - tour->afterFirstLevel.now, "");
        state.counters["empty_mb"] = empty->peak;
    }
}

// The scene whose drawing came nearest its limit, or the first when no frames were measured.
std::string BusiestLevel(const std::string& firstLevel) {
    return drawing.where.empty() ? firstLevel : drawing.where;
}

// `run` is asked as the measure starts, so that a level can be the busiest of those measured before.
void Idle(benchmark::State& state, const std::function<IdleRun()>& run, Budget& budget) {
    for (auto _ : state) {
        const IdleRun chosen = run();
        const auto figures = Apart([&] { return MeasureIdle(chosen); });
        if (!figures)
            return state.SkipWithError("it needs a display as large as its window, such as xvfb-run's");
        // Near a whole core, it rests only if it keeps up with the frames.
        const auto rate = std::to_string(std::lround(figures->framesPerSecond));
        const std::string where =
            chosen.scene.empty() ? "" : chosen.scene + " at " + rate + " frames a second";
        budget.Note(state, figures->cores, where);
        state.counters["fps"] = figures->framesPerSecond;
    }
}

// At rest with nothing shown, at the menu, with the rate prompt open over it, and in a level; each with Mesa
// on one thread and on its default threads. A small window, drawn in good time, shows whether the game
// rests between frames.
void RegisterIdle(const std::string& firstLevel) {
    using Run = std::function<IdleRun()>;
    const auto both = [](const std::string& name, const Run& run, Budget& oneThread, Budget& threaded) {
        Register("idle/" + name, Idle, run, std::ref(oneThread));
        const Run threadedRun = [run] {
            IdleRun chosen = run();
            chosen.isMesaThreaded = true;
            return chosen;
        };
        Register("idle/" + name + "/threaded", Idle, threadedRun, std::ref(threaded));
    };
    const auto always = [](const IdleRun& run) { return Run([run] { return run; }); };
    both("window", always({}), idleWindow, idleWindowThreaded);
    both("menu", always({.scene = kMainMenuScene}), idleMenu, idleMenuThreaded);
    both("popup", always({.scene = kMainMenuScene, .isRatePromptDue = true}), idlePopUp, idlePopUpThreaded);
    both(
        "level", [=] { return IdleRun{.scene = BusiestLevel(firstLevel)}; }, idle, idleThreaded);
    const Run small = [=] { return IdleRun{.scene = BusiestLevel(firstLevel), .window = {384, 512}}; };
    Register("idle/level/384x512", Idle, small, std::ref(idleSmall));
}

void Installed(benchmark::State& state, const std::string& language) {
    for (auto _ : state) {
        const auto size = MeasureInstalled(language);
        if (!size) return state.SkipWithError("it could not be installed");
        installed.Note(state, *size, language);
    }
}

void PrintBudgets() {
    std::printf("\n%-48s %8s %6s\n", "", "worst", "limit");
    for (const Budget& budget :
         {logic, drawing, drawCalls, longest, longestDense, decodedTwice, peak, peakGrowth, growth,
          idleWindow, idleWindowThreaded, idleMenu, idleMenuThreaded, idlePopUp, idlePopUpThreaded, idle,
          idleThreaded, idleSmall, installed}) {
        if (!budget.worst) continue;
        std::printf("%-48s %8.3g %6g  %-4s %s\n", budget.what, *budget.worst, budget.limit,
                    *budget.worst <= budget.limit ? "ok" : "OVER",
                    *budget.worst > 0 ? budget.where.c_str() : "");
    }
}

std::vector<std::string> AllLevels() {
    const Session session({});
    return LevelsInOrder();
}

}  // namespace
}  // namespace zimblora

int main(int count, char** arguments) {
    using namespace zimblora;
    // The limits are for a machine with no GPU. The driver draws on this thread, where it can be timed.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    setenv("LP_NUM_THREADS", "0", true);
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;
    for (const std::string& scene : AllLevels()) Register("frames/" + scene, Frames, scene);
    Register("memory", MemoryOverTour);
    RegisterIdle(AllLevels().front());
    for (const std::string language : {"en", "ru"}) Register("installed/" + language, Installed, language);
    benchmark::RunSpecifiedBenchmarks();
    PrintBudgets();
}
