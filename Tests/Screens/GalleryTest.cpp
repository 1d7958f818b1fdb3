/*
 * Photographs screens by putting them on the stage directly, once for each usable row of the
 * configurations table. The table is read before any test runs, and a row supplies both the
 * options with which the app starts and the folder that takes its pictures. Inside a test the
 * steps share one running app, so a picture shows whatever the steps before it left on the stage.
 * The file numbers keep the pictures in the order in which the tests take them.
 */
#include "AppShell/AppUpdate.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Home/MainScene.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Firmware/SystemUpdateScene.h"
#include "Manual/ManualPromptLayer.h"
#include "Programming/PadTest.h"
#include "Services/Files.h"
#include "Settings/EmptyPages.h"
#include "Settings/SkinChooseScene.h"

#include <fstream>
#include <sstream>

namespace tumbix {
namespace {

/// A row of configurations.txt: the screen in which the screen scripts and the gallery are shown.
struct Configuration {
    // Serves as the folder name of the pictures and, with its hyphens replaced, as the suffix of
    // the test name.
    std::string name;
    Options options;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages in place
// of the raw bytes of the struct.
void PrintTo(const Configuration& configuration, std::ostream* out)
{
    *out << configuration.name;
}

std::vector<Configuration> configurations()
{
    std::vector<Configuration> found;
    // A table that cannot be opened yields no lines, so the result is empty and no gallery test is
    // made.
    std::ifstream table(TUMBIX_SCREEN_CONFIGURATIONS);
    for (std::string line; std::getline(table, line);) {
        std::istringstream columns(line);
        std::string name;
        std::string size;
        std::string language;
        std::string notch;
        // A row with fewer than four columns is skipped just like a remark, without an error;
        // columns after the fourth are ignored.
        if (line.starts_with('#') || !(columns >> name >> size >> language >> notch))
            continue;
        // The width relies on parseInteger stopping at the 'x': of "1334x750" the first call takes
        // 1334, and the second is given "750". Without an 'x', find returns npos, adding 1 wraps
        // to 0, and the height becomes the same number as the width.
        const int width = parseInteger(size);
        const int height = parseInteger(size.substr(size.find('x') + 1));
        found.push_back({name, {.width = width, .height = height, .systemLanguage = language, .notch = notch == "on"}});
    }
    return found;
}

/// The screens that no path of the app opens, in the pictures' own folder beside those of the screen scripts.
class Gallery : public PadTest, public testing::WithParamInterface<Configuration> {
protected:
    Gallery() : PadTest(GetParam().options)
    {
        // The environment variable wins over the folder that was compiled in under the same name.
        const char* root = std::getenv("TUMBIX_SCREENS");
        folder_ = formatText("%s/%s/gallery/", root ? root : TUMBIX_SCREENS, GetParam().name);
        // ASSERT_TRUE returns from its function and so cannot be used in a constructor; a folder
        // that fails is reported here, and the test still runs.
        EXPECT_TRUE(files::createFolder(folder_));
    }

    void screenshot(const std::string& file) { drive("screenshot " + folder_ + file); }
    // The assertion leaves only this helper. A scene that the manager refuses is therefore a
    // failure without a picture, and the calling test goes on to its next screen.
    void showAndTake(eGameSceneType type, const std::string& file)
    {
        ASSERT_TRUE(GameSceneManager::getInstance()->replaceScene(type, eSceneChangeType(0), 0));
        drive("wait 0.5");
        screenshot(file);
    }
    // For pages that are made by a function of their own: the scene goes straight to the stage,
    // past the scene manager.
    void showAndTake(Ref<Scene> (*create)(), const std::string& file)
    {
        stage().show(create());
        drive("wait 0.5");
        screenshot(file);
    }

    /// The controller's update, which only the page's timer opens, and nothing starts that timer.
    void openControllerUpdate()
    {
        play({"link up", "wait 1", "settle"});
        auto* page = stage().scene()->addChild(make<SystemUpdateScene>(), 30);
        // The request goes out first and is left to settle, so that its answer can be there when
        // the check step is called by hand in place of the timer.
        page->firmRequestToNetwork();
        drive("settle");
        page->myupdate(SystemUpdateScene::FirmwareCheck);
        play({"settle", "wait 0.5"});
    }
    void runToDialog()
    {
        // Looks for the dialog before each round, so one that is already up costs no time. After
        // 100 rounds, at least 50 seconds of app time, it gives up without a failure, and the
        // picture that follows shows whatever is there.
        for (int round = 0; round < 100 && !find("tag:1003"); ++round)
            play({"settle", "wait 0.5"});
    }

private:
    std::string folder_;
};

TEST_P(Gallery, ShowsTheScreensThatNoPathOpens)
{
    open({{"MidiE"}});
    openPad(ShowMidiMusic, block(1).entry("midiType").nodeWidget);
    drive("wait 2");
    screenshot("01-melody-editor.png");

    showAndTake(SceneAgainst, "02-game.png");
    showAndTake(SceneMoveEngine, "03-drive-mode.png");
    showAndTake(SceneFAQ, "04-faq.png");
    // Works on the FAQ page that the line above left on the stage, so it must stay directly behind
    // it.
    play({"tap key:FAQ_2", "wait 0.5"});
    screenshot("04-faq-answer.png");
    showAndTake(SceneVersioninformation, "05-versions.png");
    showAndTake(SkinChooseScene::createScene, "06-skins.png");
    showAndTake(MusicConfigScene::createScene, "07-empty-music.png");
    showAndTake(BalanceCalibraScene::createScene, "08-empty-balance.png");

    // A script reaches this only in the language that it switches to.
    showAndTake(SceneLanguageSwitch, "09-language-switch.png");

    // Nothing asks yet to stop a program that runs on its own, nor offers the firmware that has arrived.
    GameSceneManager::getInstance()->replaceScene(SceneMain, eSceneChangeType(0), 0);
    // The offline state has to be set before the question is asked, since the call below depends
    // on it. The question is then cancelled, so that it does not cover the offer in the next
    // picture.
    blueService().setOffline(OfflineRunning);
    GlobalFunction::IsOfflineAndShow([] {});
    drive("wait 0.5");
    screenshot("10-stop-program.png");
    drive("tap btn_cancel");
    AppUpdate::getInstance()->getCurmainScene()->addprompt("Controller:\nThe motors start more gently.",
                                                           MainScene::FirmwarePrompt);
    drive("wait 0.3");
    screenshot("11-firmware-offer.png");
}

TEST_P(Gallery, ShowsTheControllersUpdate)
{
    openControllerUpdate();
    screenshot("20-firmware-update.png");
    play({"tap key:Updates", "wait 6"});
    screenshot("21-firmware-progress.png");
    runToDialog();
    screenshot("22-firmware-done.png");
}

TEST_P(Gallery, ShowsTheControllersUpdateFailing)
{
    openControllerUpdate();
    // The failure is arranged after the page has opened and before the update is started, so it
    // strikes the transfer and not the opening.
    play({"robot firmware fail 4 9", "tap key:Updates"});
    runToDialog();
    screenshot("23-firmware-failed.png");
    // The first dialog must be closed before the second attempt: runToDialog stops at any node
    // with tag 1003 and would otherwise return at once, with the old dialog in the picture.
    play({"robot firmware normal", "robot firmware drop 9", "tap tag:1003", "wait 1", "settle", "tap key:Updates"});
    runToDialog();
    screenshot("24-firmware-link-lost.png");
}

TEST_P(Gallery, ShowsTheManualsTutorial)
{
    // The viewer reads whether its tutorial has been seen, and nothing shows the tutorial.
    ASSERT_TRUE(GameSceneManager::getInstance()->replaceScene(SceneMain, eSceneChangeType(0), 0));
    play({"wait 0.5", "tap key:manual", "wait 0.3", "settle", "tap tag:0", "wait 0.3", "settle",
          "tap tag:11/Button_down", "settle", "wait 0.5", "tap tag:11/btn_open", "wait 0.5"});
    // The layer hangs on the scene's first child, which is why the manual has to be open before it
    // is added.
    stage().scene()->children().front()->addChild(make<ManualPromptLayer>());
    // The touch at the end of a round moves the tutorial on, so the picture must come before it;
    // the wait gives the new step time to appear.
    for (const char* step : {"30-tutorial-swipe.png", "31-tutorial-zoom.png", "32-tutorial-tool-bar.png"}) {
        drive("wait 1.5");
        screenshot(step);
        play({"touch down 0 567 325", "touch up 0 567 325"});
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Gallery, testing::ValuesIn(configurations()),
                         [](const testing::TestParamInfo<Configuration>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a row called "wide-notch" would give "wide_notch". Two
                             // rows that differ only in that character would collide.
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace tumbix
