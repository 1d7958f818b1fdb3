// What the link can do although no screen asks for it.

#include "Core/Text.h"
#include "DataExchange/Bluetooth/LinkTest.h"
#include "DataExchange/Bluetooth/ReserveCommands.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LinkReserve = LinkTest;

TEST_F(LinkReserve, CommandsRecordsAndFilesHaveTheirBytes)
{
    receive("55050000 0C 51 0102030405 0B 00000000 1011");
    // 12 was announced above, so its record repeats bytes of that announcement. 7 gets a record
    // without one, and 99 gets none.
    const auto records = BlueDataManager::getCompisteCardWorkingSensorMessage({12, 99, 7});
    for (const Frame& record : records)
        blueService().sendBytes(record);
    blueService().shakeHandsCallfun();
    for (const ZUCommand& command :
         std::vector<ZUCommand>{ZUVirtualSensorCommand(9), ZUSensorStateCommand(1, 2, 3), ZUSetSpeedCommand(1, 2, 3),
                                ZUSendregisty(1, 2, 3, 4, 5, 6, 7, 8, 9, 10)})
        blueService().sendZUCommand(command);
    EXPECT_THAT(tx(), areFrames("020800 0C510B 0000000000 100011", "020800 0793", "010100",
                                "050000 0009 0000000000000000000000 01", "020600 01000000 0203", "03000A 010203",
                                "050000 010203 00000000 0405060708090A"));

    files::createFolder(files::writableFolder() + "image");
    // 31 bytes, at 15 to a data frame, make two full frames and a third with the single byte 0x22
    // and zeros.
    files::writeAtomically(files::writableFolder() + "image/file", std::string(30, '\x11') + '"');
    std::vector<std::string> frames;
    for (const ZUCommand& command : ZUFileCommand("file").toVectorCommands(1, 2, 3, 4, 3))
        frames.push_back(bytesAsText(command.getMESSY(), "%02X"));
    // Not built with `onWire`, since `getMESSY` gives no check byte: in a data frame the file's
    // bytes reach right up to 0xAA.
    const std::string full = "55010302" + std::string(30, '1') + "AA";
    EXPECT_THAT(frames,
                ElementsAre("55010300010203040000000300000000000000AA", full, full,
                            "55010302220000000000000000000000000000AA", "55010301010203040000000300000000000000AA"));
}

TEST_F(LinkReserve, OlderMessagesAreRepeatedUntilTheyTimeOut)
{
    std::vector<std::string> timeOuts;
    const Subscription timeOut("timeOut",
                               [&](const Event& event) { timeOuts.push_back(*event.payload<std::string>()); });
    connect();
    blueData().checkBleConnect(); // Displaced by the next.
    blueData().setId(7, "abcdefgh");
    blueData().resetDevice(3);
    drive("wait 2");
    // The third byte is the length of the whole message, 0x12 = 18, and the fourth the XOR of all
    // the others. Only seven letters of the name are sent; the id 7 takes the place of the eighth.
    const std::string setId = "500212D3FF00010108036162636465666707";
    const std::string reset = "50020A7000030120000A";
    EXPECT_THAT(tx(), ElementsAre(setId, setId, setId, reset, reset, reset));
    EXPECT_TRUE(blueService().getIsConnected());

    // With no answer, the check is written three times and the link is then given up, whereas the
    // two messages before it left the link connected.
    blueData().checkBleConnect();
    drive("wait 3.2");
    const std::string check = "50020A5600000102000D";
    EXPECT_THAT(tx(), ElementsAre(check, check, check));
    EXPECT_THAT(timeOuts, ElementsAre("3", "20"));
    EXPECT_FALSE(blueService().getIsConnected());

    // Asked for while there is no link, the query is dropped, not kept for the next connection.
    blueData().query();
    drive("wait 0.1");
    connect();
    drive("wait 1");
    EXPECT_THAT(tx(), IsEmpty());
}

TEST(OlderMessages, AreCheckedAndPackTheirValues)
{
    // 0x50 ^ 2 ^ 5 ^ 1 = 0x56, so 0x57 fails; a length of 200 is more than the five bytes given.
    for (auto [message, right] : {std::pair{LegacyMessage{0x50, 2, 5, 0x56, 1}, true},
                                  {{0x50, 2, 5, 0x57, 1}, false},
                                  {{0x50, 2, 200, 0x56, 1}, false}})
        EXPECT_EQ(BleReplyMessageDataTool::isReplyMessageDataCheckValueRight(message), right);

    // The first byte is a set top bit, four bits of channel and the value's upper three bits; the
    // second holds its lower seven. For 5 and 1000 that is 1 0101 111 and 0 1101000, as 7 * 128 +
    // 104 = 1000.
    EXPECT_THAT(BlueDataTool::getChar(5, 1000), ElementsAre(0xAF, 0x68));
    const BlueScratchData data = BlueDataTool::getData({0xAF, 0x68});
    EXPECT_EQ(std::pair(data.channel, data.value), std::pair(5, 1000));
}

} // namespace
} // namespace tumbix
