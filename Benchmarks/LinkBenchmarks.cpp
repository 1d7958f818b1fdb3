// How soon the controller's request for data is answered: in frames, and in real time from the moment that the phone
// hands the chunk over to the moment that the app writes its answer.

#include "AppBench.h"
#include "AppShell/GameSceneManager.h"
#include "Platform/NativeEntries.h"
#include "Services/HostCalls.h"

#include <benchmark/benchmark.h>

namespace tumbix {
namespace {

using benchmark::State;
using Clock = std::chrono::steady_clock;

constexpr int Requests = 200;
constexpr int MostFrames = 3;

std::vector<uint8_t> frameOf(std::initializer_list<uint8_t> start)
{
    std::vector<uint8_t> frame(20);
    std::ranges::copy(start, frame.begin());
    frame.back() = 0xAA;
    return frame;
}

/// Notes when the app last wrote to the controller, and passes every call on to the phone.
class WriteClock : public HostCalls {
public:
    explicit WriteClock(HostCalls& phone) : phone_(phone) { setHostCalls(this); }
    ~WriteClock() override { setHostCalls(&phone_); }
    WriteClock(const WriteClock&) = delete;
    WriteClock& operator=(const WriteClock&) = delete;

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override
    {
        if (method.name.starts_with("writeDataToDevice"))
            lastWrite = Clock::now();
        return phone_.call(method, arguments);
    }

    std::optional<Clock::time_point> lastWrite;

private:
    HostCalls& phone_;
};

/// The app with the benchmark as the controller, linked and past the handshake.
class Link : public AppBench {
public:
    Link() : AppBench({.simulatedController = false})
    {
        play({"wait 2", "link up"});
        native::bytesReceived(frameOf({0x55, 0x01, 0x04, 0x01}));
        play({"wait 0.1", "tx"});
    }

    /// Sends one request for data and runs frames until something is written. Returns the frames and the seconds
    /// from the arrival to the write; no frames when nothing was written.
    std::pair<int, double> request()
    {
        WriteClock clock(host().phone());
        const auto arrival = Clock::now();
        native::bytesReceived(frameOf({0x55, 0x01, 0x02, 0x00}));
        for (int frames = 1; frames <= MostFrames; ++frames) {
            play({"wait 0.0167"});
            if (clock.lastWrite)
                return {frames, std::chrono::duration<double>(*clock.lastWrite - arrival).count()};
        }
        return {0, 0};
    }
};

/// Reports the most frames that an answer took, and the median and worst real time.
void report(State& state, std::vector<std::pair<int, double>> answers)
{
    state.counters["unanswered"] =
        static_cast<double>(std::erase_if(answers, [](const auto& answer) { return answer.first == 0; }));
    if (answers.empty())
        return state.SkipWithError("nothing was answered");
    std::ranges::sort(answers, {}, &std::pair<int, double>::second);
    state.counters["answers"] = static_cast<double>(answers.size());
    state.counters["mostFrames"] = std::ranges::max(answers, {}, &std::pair<int, double>::first).first;
    state.counters["medianMicros"] = answers[answers.size() / 2].second * 1e6;
    state.counters["worstMicros"] = answers.back().second * 1e6;
    state.SetIterationTime(answers.back().second);
}

/// A program of a hundred blocks is downloaded, a statement for each request.
void answerDuringDownload(State& state)
{
    while (state.KeepRunning()) {
        Link link;
        storeChain(100);
        link.play({"tap key:Programm", "wait 0.3", "tap btn_open", "wait 0.3", "tap btn_start"});
        native::bytesReceived(frameOf({0x55, 0x01, 0x05, 0x01, 0x0C}));
        link.play({"wait 0.1", "tx"});
        std::vector<std::pair<int, double>> answers;
        for (auto answer = link.request(); answer.first > 0 && answers.size() < Requests; answer = link.request())
            answers.push_back(answer);
        report(state, answers);
    }
}

/// A finger holds a joystick and moves it a little before each request.
void answerWithAMoveWaiting(State& state)
{
    while (state.KeepRunning()) {
        Link link;
        GameSceneManager::getInstance()->replaceScene(SceneHandleMain, ChangeMoveInR, SceneChangeSeconds);
        link.play({"wait 0.3", "tx", "touch down 0 293 285"});
        std::vector<std::pair<int, double>> answers;
        for (int request = 0; request < Requests; ++request) {
            link.play({formatText("touch move 0 293 %d", 300 + request % 2 * 25)});
            answers.push_back(link.request());
        }
        report(state, answers);
    }
}

BENCHMARK(answerDuringDownload)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(answerWithAMoveWaiting)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tumbix
