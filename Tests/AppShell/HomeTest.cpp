/*
 * Drives the home scene through its back key, battery gauge, Bluetooth button, update prompts and
 * guarded actions. The fixture starts at home with a manual controller, so robot frames arrive
 * only when a test calls `receive`. Results are mostly read from the scene tree, where `count`
 * finds dialogs, labels and the gauge's covers.
 */
#include "AppShell/AppUpdate.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Home/MainScene.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Services/Files.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

class Home : public AppTest {
protected:
    Home() : AppTest(manualController()) { goHome(); }

    static int count(const std::function<bool(Node*)>& matches)
    {
        int found = 0;
        // Matches are added up from the visitor, which returns false even on a match so that the
        // walk goes on to the rest of the tree.
        GlobalFunction::ergodicNodeChildern(stage().scene(), [&](Node* node) {
            found += matches(node);
            return false;
        });
        return found;
    }

    static int dialogs()
    {
        return count([](Node* node) { return dynamic_cast<PopMenu*>(node); });
    }

    // More covers mean less charge: a full gauge shows none.
    static int covers()
    {
        return count([](Node* node) {
            const auto* sprite = dynamic_cast<Sprite*>(node);
            return sprite && sprite->path().ends_with("/battery_bg.png");
        });
    }
};

TEST_F(Home, QuickKeysOpenOneLeavePromptWhoseYesEndsTheApp)
{
    // Two presses come at once and two more after the prompt has had time to appear; together they
    // must leave a single prompt.
    play({"key back", "key back", "wait 0.3", "key back", "key back", "wait 0.3"});
    EXPECT_EQ(dialogs(), 1);
    EXPECT_FALSE(stage().isQuitting());
    drive("tap popscene/tag:1004");
    EXPECT_TRUE(stage().isQuitting());
}

TEST_F(Home, TheGaugeOnlyFallsDuringOneVisit)
{
    connect();
    // A reading of 5500 gives 7 covers. The later 6500 alone would give 5, but the gauge does not
    // rise again during the visit. Readings go out as four hex digits, 7500 as 1D4C.
    for (const auto& [reading, expected] : {std::pair{7500, 2}, {5500, 7}, {6500, 7}}) {
        // The scene hears of a frame before its reading is stored.
        for (int time = 0; time < 2; ++time)
            receive(formatText("55020600C8000000%04X", reading));
        EXPECT_EQ(covers(), expected) << reading;
    }
    // A new visit forgets the lowest level and starts from the stored 6500, hence 5 covers.
    goForward(SceneMain);
    drive("wait 0.3");
    EXPECT_EQ(covers(), 5);
}

TEST_F(Home, ANewConnectionStartsTheGaugeAfresh)
{
    const auto batteryAt = [this](int reading, int frames) {
        for (int frame = 0; frame < frames; ++frame)
            receive(formatText("55020600C8000000%04X", reading));
    };
    for (const std::string ending : {"button", "link down"}) {
        connect();
        // This leaves the gauge at 7 covers. If that low level outlived the connection, the 8000
        // sent after the next one could not bring it back to 2.
        batteryAt(5001, 2);
        EXPECT_EQ(covers(), 7);
        if (ending == "button")
            play({"tap btn_bluetooth", "tap tag:1004"});
        else
            drive(ending);
        drive("wait 0.3");
        EXPECT_EQ(covers(), 0) << ending;

        connect();
        batteryAt(8000, 3);
        EXPECT_EQ(covers(), 2) << ending;
    }
}

TEST_F(Home, TheBluetoothButtonAsksOnlyBeforeDroppingAWorkingLink)
{
    for (const bool handshake : {false, true}) {
        // "link up" gives a link without a handshake. The cast to void lets both branches have one
        // type.
        handshake ? connect() : void(drive("link up"));
        drive("expect \"key:Bluetooth to connect\"");
        drive("tap btn_bluetooth");
        // Only after a handshake is there a question to confirm. Without one the same tap drops
        // the link at once, and the 1004 tap would find no button.
        if (handshake) {
            EXPECT_TRUE(blueService().getIsShakeHands());
            drive("tap tag:1004");
        }
        drive("wait 0.3");
        drive("expect \"key:Not connected blue\"");
        EXPECT_EQ(dialogs(), 0);
    }
}

TEST_F(Home, WithoutLocationTheBluetoothButtonExplainsFirst)
{
    // The button with tag 1003 closes the explanation and still leads on to the connection scene.
    play({"phone location off", "tap btn_bluetooth", "wait 0.2", "expect \"key:Bluetooth permissions\"", "tap tag:1003",
          "wait 0.3"});
    EXPECT_EQ(GameSceneManager::getInstance()->history().back(), SceneBlueconnect);
}

TEST_F(Home, AnAppUpdateShowsOnTheHomeSceneOnly)
{
    goForward(SceneMain);
    drive("wait 0.3");
    AppUpdate::getInstance()->updateVersion("unused", "News", "");
    drive("wait 0.2");
    drive("expect text:News");

    // An update that arrives on another scene is not kept for later: going home afterwards shows
    // no dialog.
    goForward(SceneStart);
    drive("wait 0.3");
    AppUpdate::getInstance()->updateVersion("unused", "News", "");
    goHome();
    drive("expect btn_bluetooth");
    EXPECT_EQ(dialogs(), 0);
}

TEST_F(Home, FirmwareThatDiffersIsOfferedOnceItIsOnThePhone)
{
    // This equals the version offered for "main", so only "voice" can differ.
    blueData().setVersionFirmStrCC("1.2.0");
    config().serverInitFirmLocal(R"({"info":{"firmNum":2,"firm":[
        {"id":"3","filename":"main","firmVersion":"1.2.0","down_address":"./a.b"},
        {"id":"2","filename":"voice","firm_en_name":"Voice","updataEnContent":"Louder","firmVersion":"1.0.1",
         "down_address":"./a.b"}]}})");
    // "voice" differs, but its file is not yet in the sensor folder, so nothing may be offered.
    AppUpdate::getInstance()->getCurmainScene()->downloadBin();
    drive("wait 0.3");
    EXPECT_EQ(dialogs(), 0);

    files::createFolder(files::writableFolder() + "sensor/");
    files::writeAtomically(files::writableFolder() + "sensor/voice", "x");
    // The offer appears without a second call once the file is there. The back key must neither
    // close it nor lay a leave prompt over it.
    play({"wait 0.3", "key back", "wait 0.3"});
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(count([](Node* node) {
                  const auto* label = dynamic_cast<Label*>(node);
                  return label && label->text() == "Voice:\nLouder";
              }),
              1);
}

TEST_F(Home, AGuardedActionWaitsForTheStopAndIsDroppedWithItsBox)
{
    // What happens while the box waits for the program to stop: nothing, a second OK, Cancel, or a
    // lost link. Only the first lets the action run when the stop is reported.
    for (const std::string closer : {"", "tap btn_OK", "tap btn_cancel", "link down"}) {
        connect();
        receive("55 01 04 01 00 00 00 00 01"); // A program runs on its own.
        int runs = 0;
        GlobalFunction::IsOfflineAndShow([&] { ++runs; });
        drive("tap btn_OK");
        drive("expect key:StoppingProgramming");
        if (!closer.empty())
            drive(closer);
        EXPECT_EQ(runs, 0);
        if (closer == "link down") {
            drive("expect-no key:StoppingProgramming");
            // The lost link must be restored before the stop report can arrive, and even then the
            // dropped action must not run.
            connect();
        }
        receive("550105010B");
        EXPECT_EQ(runs, closer.empty() ? 1 : 0) << closer;
        drive("expect-no btn_OK");
    }
}

} // namespace
} // namespace tumbix
