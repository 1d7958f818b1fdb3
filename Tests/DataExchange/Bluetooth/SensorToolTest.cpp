/*
 * Follows the list of sensors as the controller's frames change it. The tests feed announcements,
 * readings and removals in through the link, then look at the shared `SensorTool` for places,
 * numbers, names and stored readings. Others check that a live view closes when its sensor or the
 * link goes, and how the phone's own values are worded.
 */
#include "DataExchange/Bluetooth/SensorTool.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "DataExchange/Bluetooth/LinkTest.h"

namespace tumbix {
namespace {

using testing::ElementsAre;

class SensorRegistry : public LinkTest {
protected:
    void announce(int registerId, int type, int serial)
    {
        receive(formatText("55050000 %02X %02X 00000000%02X", registerId, type, serial));
    }

    std::vector<std::string> listed() const
    {
        std::vector<std::string> lines;
        for (const Sensor& sensor : *sensors.getSensorList())
            lines.push_back(formatText("%d %s", sensor.registerId, sensor.sensorName));
        return lines;
    }

    SensorTool& sensors = *SensorTool::getInstance();
};

TEST_F(SensorRegistry, ASensorKeepsItsPlaceAndNumberWhenAnnouncedAgain)
{
    announce(12, SensorLaser, 1);
    announce(13, SensorColor, 2);
    announce(14, SensorLaser, 3);
    announce(12, SensorLaser, 1);
    // The same type and serial as register 14, so this is that sensor under a new register: it
    // keeps its place and its number 2.
    announce(20, SensorLaser, 3);
    EXPECT_THAT(listed(), ElementsAre("12 Laser 1", "13 Colour 1", "20 Laser 2"));

    receive("55050300 0C");
    // Another sensor on a register in use takes over the entry's place, ahead of 20.
    announce(13, 0x3A, 4);
    // The removal of 12 freed number 1 among the lasers, and the newcomer gets it, though it is
    // listed last.
    announce(15, SensorLaser, 5);
    EXPECT_THAT(listed(), ElementsAre("13 Shake 1", "20 Laser 2", "15 Laser 1"));

    config().setLanguageType(LangCh);
    CultrureService::getInstance()->loadCurrentLanguage();
    // Sensors already listed are renamed too, and keep their numbers.
    EXPECT_THAT(listed(), ElementsAre("13 摇晃 1", "20 激光 2", "15 激光 1"));
}

TEST_F(SensorRegistry, TheExpansionBoardIsNamedAsSuchInBothLanguages)
{
    announce(12, 138, 1);
    EXPECT_THAT(listed(), ElementsAre("12 Expansion board 1"));
    config().setLanguageType(LangCh);
    CultrureService::getInstance()->loadCurrentLanguage();
    EXPECT_THAT(listed(), ElementsAre("12 扩展板 1"));
}

TEST_F(SensorRegistry, ARecordHoldsTheAnnouncementAndTheLatestReadingOfEachItem)
{
    const EventCount readings("sensorStatus12");
    // Comes before its sensor is announced, so it raises no event: four readings arrive, but three
    // are counted below.
    receive("55020600 0C 000100");
    receive("55050000 0C 51 A1B2C3D4E5 00 0000 0305");
    // The last byte is the item and the first three are its values. The third reading therefore
    // replaces the first, both being for item 2, and leaves item 1 alone.
    for (const char* reading : {"000100 000000 02", "000200 000000 01", "FF0332 000000 02"})
        receive(formatText("55020600 0C %s", reading));
    EXPECT_EQ(readings.times, 3);

    const Sensor& laser = *sensors.getSensorData(12);
    // The type in decimal, 0x51 = 81, followed by the five serial bytes in lower-case hexadecimal.
    EXPECT_EQ(laser.typeSerial + " " + laser.version, "81a1b2c3d4e5 2.3.1");
    std::vector<std::array<int, 4>> items;
    items.reserve(laser.readings.size());
    for (const SensorStatus& item : laser.readings)
        items.push_back({item.itemIndex, item.valueByte0, item.valueByte1, item.valueByte2});
    EXPECT_THAT(items, ElementsAre(std::array{2, 255, 3, 50}, std::array{1, 0, 2, 0}));
    // An unknown register gives a sensor with the id -1, not a null pointer.
    EXPECT_EQ(sensors.getSensorData(13)->registerId, -1);
}

TEST_F(SensorRegistry, ALiveViewClosesWithItsOwnSensorAndWithTheLink)
{
    for (const auto& leave : {"rx " + onWire("050300 0C"), std::string("link down")}) {
        announce(12, SensorLaser, 1);
        announce(13, SensorLaser, 2);
        Node* view = stage().scene()->addChild(make<Node>());
        view->setName("SensorShowLayer_12");
        view->setTag(888);
        // Sensor 13 leaves first, and the view of 12 has to outlast it.
        receive("55050300 0D");
        play({"expect SensorShowLayer_12", leave, "expect-no SensorShowLayer_12"});
    }
}

TEST_F(SensorRegistry, ThePhonesValuesAreShownWithTheirUnits)
{
    play({"phone longitude 113.9476", "phone latitude unknown", "phone sound 45.678"});
    // Values are rounded to two decimals, and an unknown latitude reads as zero. Type 50 has no
    // value from the phone, so its text is empty.
    const std::pair<int, const char*> cases[] = {
        {140, " 113.95°"}, {141, " 0.00°"}, {147, "45.68dB"}, {50, ""}, {148, "不可用"}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(sensors.getSensorValue(type), text);
    drive("phone location off");
    // With location off, the longitude set above no longer counts.
    EXPECT_EQ(sensors.getSensorValue(140), " 0.00°");
}

} // namespace
} // namespace tumbix
