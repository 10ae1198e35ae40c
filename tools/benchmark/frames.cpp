#include "benchmark/frames.h"

#include <ctime>
#include <set>

#include "framework/flow/camera_fade_controller.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/picture_taker.h"
#include "playtest/level_run.h"

namespace zimblora {
namespace {

constexpr int kFramesBetweenDrawings = 90;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work>
double Time(clockid_t clock, Work work) {
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

// Passes everything on, and notices the bytes that it has decoded before.
class WatchedGraphics final : public Graphics {
public:
    explicit WatchedGraphics(Graphics& real) : real_(real) {}

    int decodedTwice = 0;

    std::shared_ptr<Texture> Decode(std::string_view bytes) override {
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
    return static_cast<int>(std::ranges::unique(list, {}, &Quad::texture).begin() - list.begin());
}

double TimeDrawing(PictureTaker& window, const DrawList& list) {
    return Time(CLOCK_PROCESS_CPUTIME_ID, [&] {
        window.Draw(list, engine().camera.View());
        window.Finish();
    });
}

// The driver compiles a shader when it first needs it.
void WarmUp(PictureTaker& window, const DrawList& list) {
    TimeDrawing(window, list);
    TimeDrawing(window, {list.front()});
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
    double opened = 0;
    session.runFrame = [&](float seconds) {
        DrawList list;
        const double logic = Time(CLOCK_THREAD_CPUTIME_ID, [&] { engine().Step(seconds); });
        const double layout = Time(CLOCK_THREAD_CPUTIME_ID, [&] { list = engine().Draw(); });
        if (engine().scenes.ActiveName() != scene) {
            opened = session.Now();
            return;
        }
        if (session.Now() < opened + CameraFadeController::timeCameraFade) return;

        figures.decodedTwice = graphics.decodedTwice;
        figures.logic += logic;
        figures.longest = std::max(figures.longest, logic + layout);
        figures.drawCalls = std::max(figures.drawCalls, CountDrawCalls(list));
        if (frames++ % kFramesBetweenDrawings != 0 || !isDrawingTimed) return;
        if (drawings++ == 0) WarmUp(window, list);
        figures.drawing += TimeDrawing(window, list);
        figures.background += TimeDrawing(window, {list.front()});
    };
    OpenAt(scene);
    if (!PlayLevel(session, scene, {}).failure.empty()) return std::nullopt;

    figures.logic /= frames;
    figures.drawing /= std::max(drawings, 1);
    figures.background /= std::max(drawings, 1);
    return figures;
}

}  // namespace zimblora
