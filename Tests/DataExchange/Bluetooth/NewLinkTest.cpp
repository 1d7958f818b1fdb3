#include "AppShell/ConfigDataManager.h"
#include "AppShell/Json.h"
#include "DataExchange/Bluetooth/LinkTest.h"
#include "Programming/EditorTest.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Frames = std::vector<std::string>;

/// An empty program in the editor, with the test as the controller.
class NewLink : public EditorTest {
protected:
    NewLink() : EditorTest(manualController()) {}

    void request(int times = 1)
    {
        for (int time = 0; time < times; ++time)
            receive("55 01 02 00");
    }
};

TEST_F(NewLink, IsWrittenToFromItsGreetingOnWhetherItsConnectionIsReportedAfterOrBefore)
{
    // The controller speaks first, and the phone may tell its greeting before the connection that it came on.
    const std::string greeting = "rx 55010401000500000000000000000000000054AA";
    // The file's 15 bytes, padded to 194, and the XOR of all before it.
    const std::string dataFrame = "55010302" + std::string(30, '1') + std::string(358, '0') + "44AA";
    const struct {
        const char* what;
        std::function<void()> before;
        testing::Matcher<Frames> writtenBefore;
        std::function<void()> after;
        testing::Matcher<Frames> writtenAfter;
    } cases[] = {
        {"run", [&] { drive("tap btn_start"); }, areFrames("01 05 00 0C"),
         [&] {
             receive("55 01 05 01 0C");
             request();
         },
         // The start of the statements.
         ElementsAre(StartsWith("5501030001020701"))},
        {"a request for a phone value",
         [&] {
             play({"phone longitude 2.5", "tap btn_start"});
             receive("55 01 05 01 0C");
             request(6);
             tx();
             receive("55 01 08 00 00");
         },
         areFrames("02 06 00 00 00 02 32"),
         [&] {
             drive("phone longitude -2.5");
             receive("55 01 08 00 00");
         },
         areFrames("02 06 00 00 FF FE CE")},
        {"a sensor update",
         [&] {
             receive("55 01 05 01 02 01");
             files::createFolder(files::writableFolder() + "sensor");
             files::writeAtomically(files::writableFolder() + "sensor/a.bin", std::string(15, '\x11'));
             config().serverInitSensorLocal(
                 JsonDocument(R"({"info": {"filename": "a.bin", "sensorVersion": "2.3.1"}})"));
             blueData().sersonUpdateStart({.registerId = 9});
         },
         areFrames("01 03 04 01 09 00 00 00 03 05"),
         [&] {
             receive("55 01 03 05 01");
             request();
             drive("wait 1");
             request();
             drive("wait 0.5");
         },
         // The start frame, and the data frame in its ten pieces.
         testing::ResultOf(
             [](Frames frames) {
                 while (frames.size() > 2) {
                     frames[1] += frames[2];
                     frames.erase(frames.begin() + 2);
                 }
                 return frames;
             },
             ElementsAre(onWire("01 03 00 02 01 09 00 0000000F"), dataFrame))},
    };
    for (const bool greetsFirst : {true, false}) {
        for (const auto& [what, before, writtenBefore, after, writtenAfter] : cases) {
            SCOPED_TRACE(formatText("%s, the greeting %s the connection", what, greetsFirst ? "before" : "after"));
            connect();
            play({"link down", "wait 0.1"});
            if (!greetsFirst)
                drive("link up");
            play({greeting, "wait 0.1"});
            before();
            EXPECT_THAT(tx(), writtenBefore);
            // The report of the connection that the greeting came on does not end that link.
            if (greetsFirst)
                drive("link up");
            EXPECT_TRUE(blueService().getIsShakeHands());
            after();
            EXPECT_THAT(tx(), writtenAfter);
            play({"link down", "wait 0.1"});
        }
    }
}

} // namespace
} // namespace tumbix
