/*
 * Opens the game screen on a chosen set of controls and checks both directions of its traffic:
 * touches on the rocker and the buttons write into the shared control map, and reported values
 * appear on the bars and the label. The map has to be filled before the screen opens, because
 * opening it already resets some entries.
 */
#include "AppShell/Constants.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/Home/MainScene.h"
#include "Core/Text.h"
#include "Programming/Core/ProgrammingData.h"
#include "Programming/Game/AgainstScene.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

using Controls = std::map<int, int8_t>;

class GameScreenTest : public AppTest {
protected:
    void open(Controls used)
    {
        goHome();
        controls() = std::move(used);
        goForward(SceneAgainst);
        drive("wait 0.3");
    }
    static Controls& controls() { return programmingData().getMapContainVirBtn(); }
    void finger(const char* phase, Point at) { drive(formatText("touch %s 0 %f %f", phase, at.x, at.y)); }
};

TEST_F(GameScreenTest, RockerSetsTheControlsOfItsDirection)
{
    open({{10, 0}, {11, 0}, {12, 0}, {13, 0}});
    // Up, down, left, right.
    const auto held = [] {
        return formatText("%d%d%d%d", controls()[10], controls()[11], controls()[12], controls()[13]);
    };
    const Point centre{230, 200};
    // The touch stays down throughout, so each row starts from the one before. Far outside the
    // rocker the direction still counts, as (200, 200) shows, and the exact centre keeps the last
    // direction, "0101".
    const std::pair<Point, const char*> moves[] = {
        {{10, 0}, "0001"},    {{200, 200}, "1001"}, {{0, 50}, "1000"},   {{-50, 50}, "1010"}, {{-50, 0}, "0010"},
        {{-50, -50}, "0110"}, {{0, -50}, "0100"},   {{50, -50}, "0101"}, {{0, 0}, "0101"},
    };
    finger("down", centre);
    for (const auto& [offset, expected] : moves) {
        finger("move", centre + offset);
        EXPECT_EQ(held(), expected) << offset.x << ", " << offset.y;
    }
    finger("cancel", centre);
    EXPECT_EQ(held(), "0000");

    // A touch that begins 120 units from the centre is not the rocker's, so its moves set nothing.
    finger("down", centre + Point{120, 0});
    finger("move", centre + Point{130, 0});
    EXPECT_EQ(held(), "0000");
    // Just below an eighth of pi, about 0.392699, which still counts as right.
    EXPECT_EQ(HRocker::directionAt(0.3926875), RockerRight);
}

TEST_F(GameScreenTest, ButtonsChangeOnlyTheControlsThatTheProgramReads)
{
    open({{1, 1}, {10, 1}, {15, 40}});
    // Opening clears the controls of the buttons, 1 and 15, and leaves the rocker's 10 as it was.
    EXPECT_EQ(controls(), (Controls{{1, 0}, {10, 1}, {15, 0}}));
    // The program does not read this button's control. Comparing whole maps also shows that no new
    // entry was made.
    drive("tap Button_3");
    finger("down", find("Button_2")->worldBounds().center());
    EXPECT_EQ(controls(), (Controls{{1, 1}, {10, 1}, {15, 0}}));
    // The finger lifts away from the button, which has to release it all the same.
    finger("up", {600, 300});
    EXPECT_EQ(controls().at(1), 0);

    play({"tap btn_back", "wait 0.3"});
    EXPECT_TRUE(showing<MainScene>());
}

TEST_F(GameScreenTest, ShowsWhatTheProgramReports)
{
    open({});
    // Each bar covers half of the range: 75 fills the first and gives the second (75 - 50) * 2 =
    // 50. Values outside 0 to 100 are held at the ends.
    for (const auto& [value, low, high] : {std::array{25.F, 50.F, 0.F}, {75, 100, 50}, {120, 100, 100}, {-5, 0, 0}}) {
        raiseEvent(CallbackScreenVarValueEvent, CallbackVarValue{1, 0, value});
        EXPECT_EQ(find<ProgressBar>("LoadingBar_1")->percent(), low);
        EXPECT_EQ(find<ProgressBar>("LoadingBar_2")->percent(), high);
    }
    raiseEvent(CallbackScreenVarValueEvent, CallbackVarValue{2, 0, 12.6F});
    drive("expect text:13");
}

} // namespace
} // namespace tumbix
