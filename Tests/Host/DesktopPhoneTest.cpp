#include "Core/Text.h"
#include "Support/AppTest.h"

namespace tumbix {
namespace {

/// Notes what the phone tells the app of the link, in order, and passes every report on.
class LinkReports : public PhoneReports {
public:
    void foundedDeviceChanged(const std::string& device) override
    {
        calls.emplace_back("foundedDeviceChanged");
        PhoneReports::foundedDeviceChanged(device);
    }
    void deviceConnected(const std::string& name, const std::string& address) override
    {
        calls.emplace_back("deviceConnected");
        PhoneReports::deviceConnected(name, address);
    }
    void didDiscoverCharacteristicsForService(int type) override
    {
        calls.push_back(formatText("didDiscoverCharacteristicsForService %d", type));
        PhoneReports::didDiscoverCharacteristicsForService(type);
    }
    void deviceDisconnected() override
    {
        calls.emplace_back("deviceDisconnected");
        PhoneReports::deviceDisconnected();
    }

    std::vector<std::string> calls;
};

/// The simulated robot, connected on the home screen, and what the phone tells the app from then on.
class Phone : public AppTest {
public:
    ~Phone() override { host().phone().reports = toTheApp_; }

protected:
    Phone() : toTheApp_(host().phone().reports)
    {
        play({"wait 2", "link up", "wait 0.1"});
        host().phone().reports = &heard;
    }

    LinkReports heard;

private:
    PhoneReports* toTheApp_;
};

TEST_F(Phone, TellsADropBeforeTheNextConnection)
{
    // The phone notices that the robot has gone at its next frame, which may come after the next connection.
    for (const std::string between : {"wait 0.1", "tx"}) {
        heard.calls.clear();
        play({"robot drop", between, "link up", "wait 0.1"});
        EXPECT_THAT(heard.calls, testing::ElementsAre("deviceDisconnected", "deviceConnected",
                                                      "didDiscoverCharacteristicsForService 1",
                                                      "didDiscoverCharacteristicsForService 2"))
            << between;
        drive("robot expect connected 1");
    }
}

TEST_F(Phone, TellsADropWhileTheAppIsInTheBackground)
{
    play({"background", "robot drop", "wait 0.1"});
    EXPECT_THAT(heard.calls, testing::ElementsAre("deviceDisconnected"));
    drive("foreground");
}

} // namespace
} // namespace tumbix
