// The driver as the radio, the phone, the robot and the server.

#include "Controller/Script.h"
#include "Core/Text.h"
#include "DataExchange/Bluetooth/Frame.h"
#include "Driver/Driver.h"
#include "Platform/NativeEntries.h"

namespace tumbix {
namespace {

// Turns "01 FF" into two bytes. Blanks are dropped before the digits are paired, so "0 1F F" gives
// the same two.
std::vector<uint8_t> parseHex(std::string digits)
{
    std::erase(digits, ' ');
    // With an even count of digits, each substr below gets exactly two, and parseHexNumber meets
    // nothing but hexadecimal digits.
    if (digits.size() % 2 != 0 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw std::runtime_error("not pairs of hexadecimal digits: " + digits);
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(parseHexNumber(std::string_view(digits).substr(at, 2))));
    return bytes;
}

} // namespace

void Driver::link(Words words)
{
    if (words.choiceAt(0, {"up", "down"}) == 0)
        host_.phone().linkUp();
    else
        host_.phone().linkDown();
    // One frame runs before the answer, so the next command finds the app a step after the change.
    runFrames(1);
}

void Driver::rx(Words words)
{
    // All the words are joined, so the bytes may be written with or without blanks between them.
    native::bytesReceived(parseHex(words.rest()));
    runFrames(1);
}

void Driver::tx(Words)
{
    std::vector<std::string> frames;
    // The exchange empties the list, so each write is reported once and the next call gives only
    // later ones.
    for (const auto& bytes : std::exchange(host_.phone().writes, {}))
        frames.push_back(bytesAsText(bytes, "%02X"));
    answerWith("frames", frames);
}

void Driver::phone(Words words)
{
    DesktopPhone& phone = host_.phone();
    // Both maps point into the phone's own fields, so an assignment through them changes the
    // phone. A new setting of either type needs only an entry here.
    const std::map<std::string, bool*> switches{{"location", &phone.locationOn}, {"notch", &phone.notch}};
    const std::map<std::string, std::string*> texts{{"longitude", &phone.longitude},
                                                    {"latitude", &phone.latitude},
                                                    {"sound", &phone.soundLevel},
                                                    {"version", &phone.appVersion}};
    const std::string& name = words.at(0);
    // "off" has index 0 and "on" has index 1, so the comparison with 1 depends on their order.
    if (switches.contains(name))
        *switches.at(name) = words.choiceAt(1, {"off", "on"}) == 1;
    else if (texts.contains(name))
        *texts.at(name) = words.at(1);
    else if (name == "refuse-writes")
        phone.writesToRefuse = truncateToInt(words.numberAt(1));
    else if (name == "update")
        native::showDialog(TUMBIX_VERSION, words.at(1), "");
    else
        throw std::runtime_error("the phone has no " + name);
}

void Driver::toasts(Words)
{
    answerWith("toasts", std::exchange(host_.phone().toasts, {}));
}

void Driver::robot(Words words)
{
    // There is no robot when the script itself answers for the controller, through rx and tx.
    if (!host_.robot())
        throw std::runtime_error("the script plays the controller");
    answerWith("lines", sim::runRobotWords(*host_.robot(), words));
}

void Driver::server(Words words)
{
    sim::Server* server = host_.server();
    if (!server)
        throw std::runtime_error("the built-in server is not in use");
    // The words that steer the server itself are tried first; what is left goes to parseFault,
    // with all its words, and an empty result means that it knows no such fault.
    if (words.at(0) == "down")
        server->goDown();
    else if (words.at(0) == "up")
        server->comeUp();
    else if (words.at(0) == "requests")
        answerWith("requests", server->takeRequests());
    else if (const auto fault = sim::parseFault(words))
        server->setFault(*fault);
    else
        throw std::runtime_error("the server does not know " + words.rest());
}

} // namespace tumbix
