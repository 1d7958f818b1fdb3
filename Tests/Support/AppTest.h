#pragma once

#include "Driver/Driver.h"

#include <gmock/gmock.h>

namespace tumbix {

/// The whole app under the driver, in this process and on a fresh data folder. It starts on its splash.
class AppTest : public testing::Test {
public:
    ~AppTest() override;

protected:
    explicit AppTest(Options options = {});

    /// The test plays the controller, with `link up` and `receive`.
    static Options manualController() { return {.simulatedController = false}; }

    /// Each command must succeed. Returns the answer.
    std::string drive(const std::string& command);
    void play(std::initializer_list<std::string> commands);
    bool succeeds(const std::string& command) { return driver_->execute(command).ok; }
    /// A list of texts from a command's answer, such as "frames" from "tx".
    std::vector<std::string> ask(const std::string& command, const char* key);

    void goHome() { drive("wait 2"); }
    /// Brings the link up, with its handshake, whatever screen is showing.
    void connect();
    /// A frame that starts with these hexadecimal digits and is otherwise empty.
    void receive(std::string start);
    /// The frames written since the last call.
    std::vector<std::string> tx() { return ask("tx", "frames"); }
    /// Ends the app and starts it again on the same data folder, with `options` as they are then.
    void restart();

    /// The frontmost shown node that a driver's target names.
    template <class T = Node>
    static T* find(std::string_view target)
    {
        return dynamic_cast<T*>(findTarget(*stage().scene(), target));
    }
    /// Whether the running scene is a `T` or has one as a child.
    template <class T>
    static bool showing()
    {
        const auto isOne = [](const Node* node) { return dynamic_cast<const T*>(node) != nullptr; };
        return isOne(stage().scene()) || std::ranges::any_of(stage().scene()->children(), isOne);
    }
    AppHost& host() { return driver_->host(); }

    Options options;

private:
    std::unique_ptr<Driver> driver_;
};

} // namespace tumbix
