#include "Core/Log.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

/// The simulated robot, connected on the home screen; the phone's reports of the link as the app takes them in.
class Phone : public AppTest {
public:
    ~Phone() override { captureLog({}); }

protected:
    Phone()
    {
        play({"wait 2", "link up", "wait 0.1"});
        captureLog([this](LogLevel, std::string_view line) {
            if (line.starts_with(ReportPrefix))
                reports.emplace_back(line.substr(std::string_view(ReportPrefix).size()));
        });
    }

    static constexpr char ReportPrefix[] = "BluetoothUtils.device";
    std::vector<std::string> reports;
};

TEST_F(Phone, TellsADropBeforeTheNextConnection)
{
    // The phone notices that the robot has gone at its next frame, which may come after the next connection.
    for (const std::string between : {"wait 0.1", "tx"}) {
        reports.clear();
        play({"robot drop", between, "link up", "wait 0.1"});
        EXPECT_THAT(reports, testing::ElementsAre("Disconnected", "Connected")) << between;
        drive("robot expect connected 1");
    }
}

} // namespace
} // namespace tumbix
