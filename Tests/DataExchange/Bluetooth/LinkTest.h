#pragma once

#include "Core/Events.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Support/AppTest.h"

namespace tumbix {

/// A frame as `tx` gives it: 0x55, these hexadecimal digits, zeros, the check byte and 0xAA.
inline std::string onWire(const std::string& start)
{
    std::string digits = "55" + start;
    std::erase(digits, ' ');
    digits.resize(36, '0');
    int check = 0;
    for (size_t at = 0; at < digits.size(); at += 2)
        check ^= std::stoi(digits.substr(at, 2), nullptr, 16);
    return digits + formatText("%02XAA", check);
}

/// Matches these frames and no others.
template <class... Starts>
auto areFrames(const Starts&... starts)
{
    return testing::ElementsAre(onWire(starts)...);
}

/// Counts an event for as long as it lives.
struct EventCount {
    explicit EventCount(std::string event) : subscription(std::move(event), [this](const Event&) { ++times; }) {}

    int times = 0;
    Subscription subscription;
};

/// Notes the app's calls to the phone for as long as it lives, and passes them on.
class PhoneCalls : public HostCalls {
public:
    explicit PhoneCalls(HostCalls& phone) : phone_(phone) { setHostCalls(this); }
    ~PhoneCalls() override { setHostCalls(&phone_); }

    std::optional<HostValue> call(const HostMethod& method, const std::vector<HostValue>& arguments) override
    {
        // Every placement at a side of the screen asks for the notch; the tests follow the link's calls.
        if (method.name == "isHaveNotch")
            return phone_.call(method, arguments);
        const bool* flag = arguments.empty() ? nullptr : std::get_if<bool>(&arguments.front());
        names_.push_back(std::string(method.name) + (!flag ? "" : *flag ? " on" : " off"));
        return phone_.call(method, arguments);
    }

    /// The methods called since the last time.
    std::vector<std::string> take() { return std::exchange(names_, {}); }

private:
    HostCalls& phone_;
    std::vector<std::string> names_;
};

/// The home screen, with the test as the controller and no link yet.
class LinkTest : public AppTest {
protected:
    LinkTest() : AppTest(manualController()) { goHome(); }

    /// What the app writes when the controller asks for data this many times.
    std::vector<std::string> pull(int times = 1)
    {
        for (int time = 0; time < times; ++time)
            receive("55 01 02 00");
        return tx();
    }
};

} // namespace tumbix
