// The editor on one long chain of blocks.

#include "AppBench.h"
#include "AppShell/GameSceneManager.h"
#include "Core/Text.h"
#include "Programming/Editor/ProgramCompiler.h"
#include "Programming/Editor/ProgrammingScene.h"
#include "Services/Files.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace tumbix {
namespace {

using benchmark::State;

// At a tenth of a radian per frame, these frames cover 20 radians, a little over three turns of
// the circle.
constexpr int Frames = 200;

/// The app in its program list, which holds the chain.
class Bench : public AppBench {
public:
    explicit Bench(const State& state)
    {
        storeChain(state.range());
        play({"wait 2", "tap key:Programm", "wait 0.3", "draw"});
    }

    void open() { play({"tap btn_open", "wait 0.3", "draw"}); }
    void finger(const char* phase, Point at) { play({formatText("touch %s 0 %f %f", phase, at.x, at.y)}); }
    static ProgrammingScene& editor() { return dynamic_cast<ProgrammingScene&>(*stage().scene()); }
    // Valid only while the chain hangs under the start block; once `pickUp` has succeeded, the
    // next element is null.
    static ElementBase& head() { return *editor().getNodeBeginElement()->getNextElement(); }

    /// Five slow moves on the left of the first block take it and all that follows. Returns where the finger is.
    Point pickUp()
    {
        // Worked out once, before the moves, because `head()` cannot be used after the block has
        // come loose.
        Point at = head().toWorld(Point{20, -25});
        finger("down", at);
        for (int move = 0; move < 5; ++move)
            finger("move", at = at + Point{1, 0});
        // Without this check, a grab that failed would still be timed as a drag.
        if (editor().getNodeBeginElement()->getNextElement())
            throw std::runtime_error("the chain was not picked up");
        return at;
    }

    /// The 95th percentile of drawn frames while the finger circles, in seconds.
    double circle(Point start)
    {
        std::vector<double> times(Frames);
        for (int frame = 0; frame < Frames; ++frame) {
            const float angle = static_cast<float>(frame) / 10;
            times[frame] = secondsOf([&] {
                // Frame 0 has the offset (0, 0), so the circle, of radius 80 and centred 80 below
                // the start, begins without a jump. Frame 10 lies at about (67, -37) from the
                // start.
                finger("move", start + Point{std::sin(angle), std::cos(angle) - 1} * 80);
                play({"draw"});
            });
        }
        std::ranges::sort(times);
        // Index 190 of the 200 sorted times, which leaves nine frames above it.
        return times[Frames * 95 / 100];
    }
};

/// Reports what `measure` returns, on a freshly started app each time.
template <class Measure>
void timeInEditor(State& state, bool opened, Measure measure)
{
    while (state.KeepRunning()) {
        // Starting the app and opening the editor stay outside the reported time, which is only
        // what `measure` returns.
        Bench bench(state);
        if (opened)
            bench.open();
        state.SetIterationTime(measure(bench));
    }
}

void openToFirstFrame(State& state)
{
    timeInEditor(state, false, [](Bench& bench) { return secondsOf([&] { bench.play({"tap btn_open", "draw"}); }); });
}

void pickUpTheChain(State& state)
{
    timeInEditor(state, true, [](Bench& bench) { return secondsOf([&] { bench.pickUp(); }); });
}

void dragFrame95(State& state)
{
    timeInEditor(state, true, [](Bench& bench) { return bench.circle(bench.pickUp()); });
    // The peak is that of the whole process since its start, not of this benchmark alone. Linux
    // gives it in KiB, so 204800 becomes 200 MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void panFrame95(State& state)
{
    timeInEditor(state, true, [](Bench& bench) {
        // This point must lie on no block, or the circle would drag that block instead of the
        // canvas.
        constexpr Point FreeCanvas{300, 400};
        bench.finger("down", FreeCanvas);
        return bench.circle(FreeCanvas);
    });
}

void serialise(State& state)
{
    timeInEditor(state, true,
                 [](Bench&) { return secondsOf([] { benchmark::DoNotOptimize(Bench::editor().getSaveData()); }); });
}

void compile(State& state)
{
    timeInEditor(state, true,
                 [](Bench&) { return secondsOf([] { compileProgram(*Bench::editor().getNodeBeginElement()); }); });
}

void forEachLength(benchmark::internal::Benchmark* bench)
{
    // One iteration means one app start per length. Length 100 puts 110 elements under the start
    // block, since each of its ten loops brings a LoopEndE.
    bench->Arg(100)->Arg(1000)->Arg(5000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(openToFirstFrame)->Apply(forEachLength);
BENCHMARK(pickUpTheChain)->Apply(forEachLength);
BENCHMARK(dragFrame95)->Apply(forEachLength);
BENCHMARK(panFrame95)->Apply(forEachLength);
BENCHMARK(serialise)->Apply(forEachLength);
BENCHMARK(compile)->Apply(forEachLength);

} // namespace
} // namespace tumbix
