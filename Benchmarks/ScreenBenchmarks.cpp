// How long a screen takes to build: from the call that opens it to the end of the first frame that shows it, drawn.
// Each is opened once, in a freshly started app, so that none of its pictures has been decoded before.

#include "AppBench.h"
#include "AppShell/GameSceneManager.h"
#include "Core/Text.h"
#include "Manual/ManualBuildLayer.h"
#include "Programming/Core/ElementData.h"
#include "Programming/Editor/ProgrammingScene.h"
#include "Programming/InputPad/InputValueLayer.h"
#include "Render/Texture.h"
#include "Render/TextureData.h"
#include "SensorView/ShowDataPhySensorLayer.h"
#include "Widgets/ListView.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace tumbix {
namespace {

using benchmark::State;

/// The app on its home screen, linked to the simulated robot, with the pictures of home decoded.
class Home : public AppBench {
public:
    explicit Home(const Options& options = {}) : AppBench(options) { play({"wait 2", "link up", "wait 0.5", "draw"}); }

    /// The time that `open` takes, with the drawn frame that follows it.
    double timeOpening(const std::function<void()>& open)
    {
        return secondsOf([&] {
            open();
            play({"draw"});
        });
    }

    void tap(const Node& node)
    {
        const Point centre = node.worldBounds().center();
        play(
            {formatText("touch down 0 %f %f", centre.x, centre.y), formatText("touch up 0 %f %f", centre.x, centre.y)});
    }
};

/// A scene that builds the screen in a child of its own is named after that child.
std::string nameOf(const Node& scene)
{
    const bool isWrapper = classOf(scene) == "Scene" && !scene.children().empty();
    return classOf(isWrapper ? *scene.children().front() : scene);
}

/// The live view that is open over the sensor screen.
const Node& sensorView()
{
    for (const Ref<Node>& child : stage().scene()->children()) {
        if (dynamic_cast<const ShowDataPhySensorLayer*>(child.get()))
            return *child;
    }
    throw std::runtime_error("no live view opened");
}

template <class Open>
void timeEach(State& state, Open open, const Options& options = {})
{
    while (state.KeepRunning()) {
        try {
            Home home(options);
            state.SetIterationTime(open(home, state));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

/// Each type of screen that the scene manager can open, as the app's forward move opens it.
void openScene(State& state)
{
    const auto type = static_cast<eGameSceneType>(state.range());
    timeEach(state, [type](Home& home, State& state) {
        return home.timeOpening([&] {
            if (Scene* scene = GameSceneManager::getInstance()->replaceScene(type, ChangeMoveInR, SceneChangeSeconds))
                state.SetLabel(nameOf(*scene));
            else
                throw std::runtime_error("no scene of this type");
        });
    });
}

/// The live view of each of the simulated robot's sensors, opened from its card on the sensor screen.
void openSensorView(State& state)
{
    timeEach(state, [](Home& home, State& state) {
        home.play({"tap key:Sensor", "wait 0.5", "tap key:Cancel", "draw"});
        auto& list = dynamic_cast<ListView&>(*findTarget(*stage().scene(), "lv_infinite"));
        if (state.range() >= list.itemCount())
            throw std::runtime_error("the robot has fewer sensors");
        Node& card = *list.items().at(state.range());
        list.scrollTo({card.position().x, 0});
        home.play({"draw"});
        const double seconds = home.timeOpening([&] { home.tap(*findTarget(card, "btn_open")); });
        state.SetLabel(classOf(sensorView()));
        return seconds;
    });
}

/// Each kind of value pad, over a new program in the editor.
void openPad(State& state)
{
    const auto type = static_cast<ImputShowType>(state.range());
    timeEach(state, [type](Home& home, State& state) {
        home.play({"tap key:Programm", "wait 0.2", "tap btn_add", "wait 0.3", "draw"});
        auto& editor = dynamic_cast<ProgrammingScene&>(*stage().scene());
        const auto data = make<ElementData>();
        data->ownerElement = editor.getNodeBeginElement();
        const auto input = make<Node>();
        input->setUserObject(data);
        return home.timeOpening([&] {
            const Ref<InputValueLayer> pad = InputValueLayer::createWithShowType(type, input);
            if (!pad)
                throw std::runtime_error("no pad of this kind");
            state.SetLabel(classOf(*pad));
            editor.addChild(pad, InputValueLayer::Z);
        });
    });
}

/// A manual downloaded from the server, opened at its first page, drawn as a window draws it: the viewer's frames do
/// not wait for the page, which is larger than the screen. "pageMs" is the time until a frame has shown it, and
/// "turnMs" the time to turn to the next page.
void openManual(State& state)
{
    timeEach(state,
             [](Home& home, State& state) {
                 home.play({"tap key:manual", "wait 0.3", "settle", "tap \"text:Starter Kit\"", "wait 0.3", "settle",
                            "tap tag:11/Button_down", "settle", "wait 0.3", "draw"});
                 const double seconds = home.timeOpening([&] { home.play({"tap tag:11/btn_open"}); });
                 auto& viewer = dynamic_cast<ManualBuildLayer&>(*stage().scene()->children().front());
                 const Ref<Texture> page = TextureCache::getInstance()->get(viewer.getFileNameVector().front());
                 const auto isDrawn = [&] {
                     return std::ranges::any_of(page->data().uploads,
                                                [](const auto& upload) { return upload != nullptr; });
                 };
                 // A window draws a frame each sixtieth of a second.
                 const double untilPage =
                     seconds + secondsOf([&] {
                         for (auto frame = std::chrono::steady_clock::now(); !isDrawn(); home.play({"draw"})) {
                             frame += std::chrono::microseconds(1'000'000 / 60);
                             std::this_thread::sleep_until(frame);
                         }
                     });
                 state.counters["pageMs"] = untilPage * 1e3;

                 // The next page has been decoded meanwhile: turning to it costs a frame.
                 const Ref<Texture> next = TextureCache::getInstance()->get(viewer.getFileNameVector().at(1));
                 if (next->data().decodedAhead.valid())
                     next->data().decodedAhead.wait();
                 state.counters["turnMs"] = 1e3 * secondsOf([&] {
                                                viewer.updateNodePosition(1, false);
                                                home.play({"draw"});
                                            });
                 state.SetLabel(nameOf(*stage().scene()));
                 return seconds;
             },
             {.leavesOutLatePictures = true});
}

void once(benchmark::internal::Benchmark* bench)
{
    bench->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(openScene)->DenseRange(SceneMain, SceneAgainst)->Apply(once);
BENCHMARK(openSensorView)->DenseRange(0, 12)->Apply(once);
BENCHMARK(openPad)->DenseRange(ShowNumber, ShowDataKeyName)->Apply(once);
BENCHMARK(openManual)->Apply(once);

} // namespace
} // namespace tumbix
