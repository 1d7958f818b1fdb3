/*
 * Feeds hand-written controller frames to the sensor page and checks the texts, rows and dialogs
 * that come of them. The fixture opens the page over a live link; attach() then announces a sensor
 * on register 3, report() sends a reading for it, and textOf() reads the label from that
 * register's view. The order matters, because a sensor has to be announced before its view can be
 * opened. The last suite starts the app again at several screen sizes to check the layout of the
 * phone's own rows.
 */
#include "AppShell/CultrureService.h"
#include "Core/Text.h"
#include "SensorView/ReadingViews.h"
#include "Support/AppTest.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

class SensorViews : public AppTest {
protected:
    SensorViews() : AppTest(manualController())
    {
        goHome();
        connect();
        // The closing "tx" drops what opening the page and linking have sent, so that later checks
        // of tx() see only the frames caused by the test.
        play({"tap key:Sensor", "wait 0.5", "tx"});
    }

    /// As register 3, in a version that needs no update.
    void attach(int type) { receive(formatText("55 05 00 00 03 %02X 0000000001 000000 0F 08", type)); }
    // The three bytes are mostly a signed 16-bit whole number and a signed count of hundredths,
    // though colours use them as three separate values. The item goes to the end of the frame.
    void report(int item, const std::string& bytes)
    {
        receive(formatText("55 02 06 00 03 %s 000000 %02X", bytes, item));
    }
    // A missing label gives a text that no case expects, so the comparison fails with a readable
    // message and no null pointer is followed.
    static std::string textOf(const std::string& node)
    {
        const auto* label = find<Label>("SensorShowLayer_3/" + node);
        return label ? label->text() : "(no such text)";
    }
};

TEST_F(SensorViews, ShowEachReadingInItsOwnText)
{
    struct Case {
        int type, item;
        std::string bytes, node, text;
    };
    // A null key stands for a heading without a direction name, for which the brackets are left
    // out too.
    const auto heading = [](const std::string& degrees, const char* key) {
        return "Heading:" + degrees + "°" + (key ? "(" + tr(key) + ")" : "");
    };
    // 012C19 is 300 and 25 hundredths, hence 300.25. Both parts carry a sign: in FFFF9C they are
    // -1 and -100 hundredths, together -2.00. 001964 is 25 and 100 hundredths, shown as 26. For
    // the colour FF8000 the middle byte alone gives G, 128. The headings test the borders: 22 is
    // still North and 22.01 is Northeast, while 360.01 has no name.
    const Case cases[] = {
        {81, 1, "012C19", "Text_2", tr("sensor_laster_distance1") + ":300.25cm"},
        {81, 0, "012C00", "Text_2", tr("sensor_laster_distance1") + ":"},
        {81, 2, "000032", "Text_3", tr("KeyState") + ":0(" + tr("Release") + ")"},
        {82, 0, "00054B", "ctx", "5(" + tr("sensor_color_5") + ")"},
        {82, 2, "FF8000", "gtx", "G: 128"},
        {82, 3, "002A05", "jtx", tr("sensor_color_ambientlight") + ":42.05"},
        {85, 3, "000300", "txt_show3", tr("BallSensorDirection") + ":3(" + tr("Center") + ")"},
        {85, 0, "000600", "txt_show0", tr("DistinguishFire") + ":6"},
        {86, 0, "001600", "Text_2", heading("22", "North")},
        {86, 0, "001601", "Text_2", heading("22.01", "Northeast")},
        {86, 0, "015200", "Text_2", heading("338", "Northwest")},
        {86, 0, "016801", "Text_2", heading("360.01", nullptr)},
        {87, 3, "F83000", "txt_show3", tr("Acceleration") + "Y:-2000"},
        {87, 1, "000132", "txt_show1", tr("KeyState") + ":1.50(" + tr("PressDown") + ")"},
        {88, 0, "000800", "txt_show0", tr("AttackedAngle") + ":8(" + tr("PKSType8") + ")"},
        {139, 0, "FFFF9C", "txt_show0", tr("AngleReading") + ":-2.00"},
        {89, 2, "001964", "ly_2/tag:100", " 26"},
        {117, 0, "0102C8", "ly_0/tag:100", " 1,2,200"},
    };
    for (const auto& [type, item, bytes, node, text] : cases) {
        attach(type);
        // The view is opened before the reading comes and closed at the end of the round, because
        // the next type arrives on the same register and uses the same node names.
        drive("tap btn_open");
        report(item, bytes);
        EXPECT_EQ(textOf(node), text) << type << " item " << item;
        drive("tap Button_2_0");
    }
}

TEST_F(SensorViews, AModulesRowsShareThePanelInOrderOfArrival)
{
    attach(89);
    report(3, "003200");
    play({"expect-no btn_position", "tap btn_open"});
    report(2, "001900");
    // The second reading of item 3 replaces the first in its row: 0033 is 51 and 32 is 50
    // hundredths, so 51.50 is shown. With two items reported, each has half of the panel.
    report(3, "003332");
    EXPECT_EQ(textOf("ly_3/tag:100"), " 51.50");
    EXPECT_EQ(find("ly_3")->position().y, 2 * find("ly_2")->position().y);
    EXPECT_EQ(find("ly_3")->height(), find("Panel_ShowData")->height() / 2);
}

TEST_F(SensorViews, AViewIsModalAndGoesWithItsSensor)
{
    for (const bool linkLost : {false, true}) {
        attach(81);
        // The tap on btn_phone must not get through the open view. On the bare page the same tap
        // takes lv_infinite away, as the test of the phone's values shows.
        play({"tap btn_open", "tap btn_phone", "expect lv_infinite"});
        // Both branches of the conditional need the same type, so the result of drive is cast to
        // void to match receive.
        linkLost ? void(drive("link down")) : receive("55 05 03 00 03");
        play({"expect-no tag:888", "expect-no btn_open", "expect \"text:" + tr("SensorCount") + ":0\""});
    }
}

TEST_F(SensorViews, ASensorIsAskedToBlinkOnlyOnceTheUserIsWatching)
{
    attach(80);
    play({"tap btn_open", "expect-no tag:888", "tap btn_position"});
    EXPECT_THAT(tx(), testing::IsEmpty());
    // Announcing the sensor again brings up the dialog that was not there before. Since nothing
    // was sent until now, the single frame checked below can only come from answering it.
    attach(80);
    play({"tap tag:1003", "wait 0.1"});
    EXPECT_THAT(tx(), testing::ElementsAre(testing::StartsWith("5502060103000001")));
}

TEST_F(SensorViews, ThePhonesValuesRefreshEverySecond)
{
    // The value is set after the list is already open, so only a refresh can bring it in; 1.1
    // seconds is just over one period.
    play({"tap btn_phone", "expect-no lv_infinite", "phone sound 61.5", "wait 1.1", "expect text:61.50dB"});
}

TEST_F(SensorViews, TheDiceDisablesTheFaceThatIsUp)
{
    attach(87);
    auto* dice = stage().scene()->addChild(make<LiuzSensorLayer>(), 100);
    dice->initData({.registerId = 3, .type = 87});
    // The second number is the box that must be disabled, and 0 means none, as the boxes run from
    // 1 to 6. Face 0 counts as 1, but 256 disables nothing: a view that looked only at the low
    // byte would take it for 0 and disable box 1.
    for (const auto& [face, box] : {std::pair{4, 4}, {0, 1}, {256, 0}}) {
        report(0, formatText("%04X00", face));
        for (int number = 1; number <= 6; ++number)
            EXPECT_EQ(dice->require<CheckBox>(formatText("CheckBox_%d", number))->isEnabled(), number != box) << face;
    }
    play({"draw", "tap Button_2_0", "expect-no CheckBox_1"});
}

TEST_F(SensorViews, ANameMadeFromTheRobotsDataMayHaveNoText)
{
    // These types have no text for their name, which leaves the space and the number. The number
    // stays 1 because each type takes the place of the one before on register 3.
    for (const int type : {90, 92, 116, 60, 5}) {
        attach(type);
        EXPECT_EQ(find<Label>("txt_name")->text(), " 1") << type;
    }
    attach(82);
    drive("tap btn_open");
    // The number becomes part of the text's key, and a number without a text leaves empty
    // brackets: 000D00 gives "13()", and FFFF00, read as signed, gives "-1()".
    for (const auto& [bytes, text] : {std::pair{"000D00", "13()"}, {"FFFF00", "-1()"}, {"006400", "100()"}}) {
        report(0, bytes);
        EXPECT_EQ(textOf("ctx"), text);
    }
    // A key that the code itself names is still a fault of the texts.
    tr("NoSuchText");
    // The fault is raised by the next step of a script, so a step that does nothing is enough to
    // collect it.
    EXPECT_FALSE(succeeds("wait 0"));
}

class SensorList : public AppTest {};

TEST_F(SensorList, ThePhonesRowsStandInTheMiddleOfAnyScreen)
{
    for (const auto& [width, height, notch] : {std::tuple{1334, 750, false}, {1024, 768, false}, {2340, 1080, true}}) {
        // The options are read when the app starts, so they take effect only through the restart
        // below.
        options.width = width;
        options.height = height;
        options.notch = notch;
        restart();
        play({"wait 2", "tap key:Sensor", "wait 0.5", "tap btn_phone"});
        const auto* list = find<ListView>("lv_phone");
        ASSERT_TRUE(list);
        const float left = list->items().front()->worldBounds().x;
        const float right = list->items().back()->worldBounds().right();
        // The middle of the row lies halfway between the left edge of its first item and the right
        // edge of its last. It may miss the middle of the visible area by 2 units.
        EXPECT_NEAR((left + right) / 2, stage().visibleSize().width / 2, 2) << width;
    }
}

} // namespace
} // namespace tumbix
