/*
 * Builds 20-byte frames from hexadecimal text and hands them to a simulated robot that the
 * constructor has already connected. `run` downloads a program through `start` and then advances
 * the robot, after which a test can look at `variable` or `sent`. `say` bypasses the frames and
 * gives the robot words directly.
 */
#pragma once

#include "Controller/Script.h"

#include <gmock/gmock.h>

#include <iterator>

namespace sim {

/// A connected robot, with the test as its phone.
class RobotTest : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    RobotTest() { robot.connect(); }

    static Lines wordsOf(const std::string& text)
    {
        std::istringstream words(text);
        return {std::istream_iterator<std::string>(words), {}};
    }

    /// From bytes 1 and on in hexadecimal; the rest is filled in.
    static Packet frame(const std::string& hex)
    {
        Packet packet{0x55};
        size_t at = 1;
        for (const auto& byte : wordsOf(hex))
            packet.at(at++) = static_cast<uint8_t>(std::stoi(byte, nullptr, 16));
        // The checksum is the XOR of bytes 0 to 17, so the text may fill bytes 1 to 17 at most: a
        // word for byte 18 would be mixed into it.
        for (at = 0; at < 18; ++at)
            packet[18] ^= packet[at];
        packet[19] = 0xAA;
        return packet;
    }

    void send(const std::string& hex) { robot.receive(frame(hex)); }
    Lines say(const std::string& words) { return runRobotWords(robot, wordsOf(words)); }

    std::vector<Packet> sent(PacketKind kind)
    {
        auto packets = robot.takePackets();
        std::erase_if(packets, [=](const Packet& packet) { return kindOf(packet) != kind; });
        return packets;
    }

    /// Downloads the statements and an end after them. One without "-> NEXT [ALTERNATIVE]" leads to the next.
    void start(Lines program)
    {
        // The size is read before the push, so the end jumps to its own index: after 3 statements
        // it is "A2 -> 3", and the count sent is 4.
        program.push_back(joined("A2 -> ", program.size()));
        const auto count = joined(" 01 00 00 00 ", std::hex, program.size());
        send("01 05 00 0C");
        send("01 03 00 01 02 07" + count);
        for (size_t index = 0; index < program.size(); ++index)
            send("02 07 00 " + withJumps(program[index], index));
        send("01 03 01 01 02 07" + count);
        send("01 03 00 01 02 08 01");
        send("01 03 01 01 02 08 01");
        say("trace");
    }

    void run(const Lines& program, double seconds = 1)
    {
        start(program);
        robot.advance(seconds);
    }

    std::string variable(char name) const { return robot.program().variable(name - 'A').text(); }

    Robot robot;

private:
    static std::string withJumps(const std::string& statement, size_t index)
    {
        const size_t arrow = statement.find("->");
        size_t next = index + 1;
        size_t alternative = 0;
        // Jumps are read as decimal but written as hexadecimal: "-> 12" ends the statement in "00
        // 0 00 c".
        if (arrow != std::string::npos)
            std::istringstream(statement.substr(arrow + 2)) >> next >> alternative;
        std::string bytes = statement.substr(0, arrow);
        // These ten bytes, the four of the jumps and the three that `start` puts in front make 17,
        // which reach exactly to the checksum.
        for (size_t count = wordsOf(bytes).size(); count < 10; ++count)
            bytes += " 00";
        return joined(bytes, std::hex, " 00 ", alternative, " 00 ", next);
    }
};

} // namespace sim
