#pragma once

#include "Programming/Editor/ProgrammingScene.h"
#include "Support/AppTest.h"

namespace tumbix {

/// A block of a test's program: its type, further members of its JSON object, and its branches.
struct Block {
    std::string type;
    std::string members = {};
    std::vector<Block> first = {};
    std::vector<Block> second = {};
};
using Chain = std::vector<Block>;

Block waitFor(const std::string& seconds);
Block repeat(const std::string& value, Chain body = {});
/// The text of a file with this program under its start block, at scale 1. It has forward links only.
std::string programText(Chain program);
/// Upper case, without blanks.
std::string hexOf(std::span<const uint8_t> bytes);
std::string hexOf(std::string spaced);

/// The app with a new program in its editor.
class EditorTest : public AppTest {
protected:
    explicit EditorTest(Options startOptions = {});

    static ProgrammingScene& editor() { return dynamic_cast<ProgrammingScene&>(*stage().scene()); }
    static ElementBase& start() { return *editor().getNodeBeginElement(); }
    /// The block with this place in the program's depth-first order; the start block is 0.
    static ElementBase& block(size_t index);

    /// Stores the text as the program "P" and opens that from the list.
    void openText(const std::string& text);
    void open(Chain program) { openText(programText(std::move(program))); }
    /// The program's statements in hexadecimal.
    static std::vector<std::string> compiled();
    /// The program's types, as "LoopE(BreakE) LoopEndE".
    static std::string outline();

    void finger(const char* phase, Point at);
    /// Leaves the finger down on a block of the canvas, at this share of its width, with the block picked up.
    void pickUp(ElementBase& picked, float share);
    /// Moves the picked block's top left corner to this point of the screen.
    void carryTo(Point corner);
    void letGo() { finger("up", finger_); }

    Point finger_;
};

} // namespace tumbix
