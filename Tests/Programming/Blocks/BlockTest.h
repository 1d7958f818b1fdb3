#pragma once

#include "Programming/PadTest.h"

namespace tumbix {

/// A block as a file holds it, with what it must show and send.
struct BlockCase {
    std::string type;
    /// "key=value" for each input that is set; "key=$B" lays the variable B on it.
    std::vector<std::string> inputs;
    /// Its labels from left to right, in English, joined by '|'; empty where they do not matter.
    std::string labels;
    /// The first ten bytes of each of its statements, without their trailing zeros.
    std::vector<std::string> statements;
};

/// The editor, for tests of single blocks.
class BlockTest : public PadTest {
protected:
    using PadTest::PadTest;

    static Block stored(const std::string& type, const std::vector<std::string>& inputs = {});
    static std::string labelsOf(ElementBase& block);
    /// The program as its file would hold it.
    static std::string saved();
    /// The last four bytes of each statement: the alternative index and the next.
    static std::vector<std::string> compiledJumps();
    /// Opens the blocks as one program and checks them, then does so again from the file that it saves.
    void check(const std::vector<BlockCase>& cases);

private:
    static void checkProgram(const std::vector<BlockCase>& cases);
};

} // namespace tumbix
