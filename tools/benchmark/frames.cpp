/*
 * Plays a level through the real renderer and mixer and measures its frames as they pass. The
 * session's frame callback does the measuring: it steps and lays out each frame, adds up logic
 * time, keeps the worst cases, and has a sample of the frames drawn. The sums become averages only
 * after the level has ended.
 */
#include "benchmark/frames.h"

#include <ctime>
#include <set>

#include "framework/flow/camera_fade_controller.h"
#include "platform/media/mixer.h"
#include "platform/sdl/picture_taker.h"
#include "playtest/level_run.h"

namespace zimblora {
namespace {

constexpr int kFramesBetweenDrawings = 150;

// Counts only this thread's processor time, so waiting and the work of other threads are left out.
double Milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work>
double Time(Work work) {
    const double start = Milliseconds();
    work();
    return Milliseconds() - start;
}

// Passes everything on, and notices the bytes that it has decoded before.
class WatchedGraphics final : public Graphics {
public:
    explicit WatchedGraphics(Graphics& real) : real_(real) {}

    int decodedTwice = 0;

    std::shared_ptr<Texture> Decode(std::string_view bytes) override {
        // Keeps hashes, not the bytes; `second` is false, and so adds 1, for a hash already in the
        // set.
        decodedTwice += !decoded_.insert(std::hash<std::string_view>()(bytes)).second;
        return real_.Decode(bytes);
    }
    std::shared_ptr<Texture> MakeTexture(int width, int height) override {
        return real_.MakeTexture(width, height);
    }
    void Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) override {
        real_.Write(texture, x, y, width, pixels);
    }

private:
    Graphics& real_;
    std::set<std::size_t> decoded_;
};

// One for each run of quads with the same texture.
int CountDrawCalls(DrawList list) {
    // `list` is a copy because unique moves its elements. Textures A, A, B, A leave A, B, A: three
    // calls.
    return static_cast<int>(std::ranges::unique(list, {}, &Quad::texture).begin() - list.begin());
}

// The best of a few, since the driver compiles a shader when it first needs it.
double TimeDrawing(PictureTaker& window, const DrawList& list) {
    const auto draw = [&] {
        window.Draw(list, engine().camera.View());
        window.Finish();
    };
    return std::min({Time(draw), Time(draw), Time(draw)});
}

}  // namespace

std::optional<FrameFigures> MeasureFrames(const std::string& scene, Vec2 screen, bool isDrawingTimed) {
    PictureTaker window(screen);
    WatchedGraphics graphics(window);
    const Resources resources(kResourceFolder);
    Mixer mixer(resources);
    Session session({.screen = screen, .graphics = &graphics, .speaker = &mixer});

    FrameFigures figures;
    int frames = 0, drawings = 0;
    bool isUncovered = false;
    session.runFrame = [&](float seconds) {
        DrawList list;
        const double logic = Time([&] { engine().Step(seconds); });
        const double layout = Time([&] { list = engine().Draw(); });
        // Once set it holds until another scene takes over, so a later fade in the level does not
        // stop the count.
        isUncovered &= engine().scenes.ActiveName() == scene;
        // The level's own frames begin once its fade-in has left it wholly in sight.
        isUncovered |=
            engine().scenes.ActiveName() == scene && CameraFadeController::CameraFadeObj().color.a <= 0;
        if (!isUncovered) return;

        figures.decodedTwice = graphics.decodedTwice;
        figures.logic += logic;
        figures.longest = std::max(figures.longest, logic + layout);
        figures.drawCalls = std::max(figures.drawCalls, CountDrawCalls(list));
        // The count comes first so that it goes up even when drawing is not timed. Frames 0, 150,
        // 300 and so on are drawn.
        if (frames++ % kFramesBetweenDrawings != 0 || !isDrawingTimed) return;
        ++drawings;
        figures.drawing += TimeDrawing(window, list);
        // Draws the first quad alone, as the background.
        figures.background += TimeDrawing(window, {list.front()});
    };
    OpenAt(scene);
    if (!PlayLevel(session, scene, {}).failure.empty()) return std::nullopt;

    figures.logic /= frames;
    // With no drawings the sum is 0, and dividing by 1 keeps it so.
    figures.drawing /= std::max(drawings, 1);
    figures.background /= std::max(drawings, 1);
    return figures;
}

}  // namespace zimblora
