/*
 * Turns small block trees into program files, opens them in the real editor and gives the tests
 * touch helpers and readable results. programText() puts a start block in front and flattens the
 * tree into a list of JSON objects linked by index; openText() stores that text and reopens the
 * editor on it. finger() keeps the last touch point, on which pickUp(), carryTo() and letGo()
 * build, in that order. outline() and compiled() read the tree back from the start block.
 */
#include "Programming/EditorTest.h"

#include "AppShell/GameSceneManager.h"
#include "Core/Text.h"
#include "Programming/Core/ElementTree.h"
#include "Programming/Editor/ProgramCompiler.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

/// Appends the blocks' objects, which are left open for their links.
void flatten(const Chain& chain, std::vector<std::string>& objects)
{
    // Links to the object that will be appended next, so it must be called just before that
    // happens.
    const auto link = [&](size_t from, const char* key) {
        objects[from] += formatText(",\"%s\":%d", key, objects.size());
    };
    for (const Block& block : chain) {
        size_t index = objects.size();
        objects.push_back(
            formatText(R"({"typeName":"%s"%s%s)", block.type, block.members.empty() ? "" : ",", block.members));
        for (const auto& [key, branch] : {std::pair{"centerE1", &block.first}, {"centerE2", &block.second}}) {
            if (!branch->empty())
                link(index, key);
            flatten(*branch, objects);
        }
        // The loop's nextE leads to its end block, and index moves on to that end, so the
        // following block hangs there. Start, loop with a wait, wait gives 0 BeginE, 1 LoopE with
        // centerE1 2 and nextE 3, 2 the inner wait, 3 LoopEndE with nextE 4, and 4 the last wait.
        if (block.type == "LoopE") {
            link(std::exchange(index, objects.size()), "nextE");
            objects.emplace_back(R"({"typeName":"LoopEndE")");
        }
        // Compared by address, since equal blocks may occur several times in a chain.
        if (&block != &chain.back())
            link(index, "nextE");
    }
}

// Follows the chain and recurses into the branches. An empty branch still gives "()", so a
// condition with two branches always shows two pairs.
std::string outlineOf(const ElementBase* block)
{
    std::string text;
    for (; block; block = block->getNextElement()) {
        text += (text.empty() ? "" : " ") + block->getElementType();
        for (int i = 0; i < branchCountOf(block->getElementType()); ++i)
            text += "(" + outlineOf(i == 0 ? block->getCenterElement1() : block->getCenterElement2()) + ")";
    }
    return text;
}

} // namespace

Block waitFor(const std::string& seconds)
{
    return {"DeltaTimeE", formatText(R"("defaultMap":{"time":"%s"})", seconds)};
}

Block repeat(const std::string& value, Chain body)
{
    return {"LoopE", formatText(R"("selfMap":{"looptype":"%s"})", value), std::move(body)};
}

std::string programText(Chain program)
{
    // The start block also ensures that there is a last object, which closes the brackets of the
    // whole text.
    program.insert(program.begin(), {"BeginE"});
    std::vector<std::string> objects;
    flatten(program, objects);
    std::string text = R"({"pos":{"x":620,"y":620},"scale":{"x":1,"y":1},"elementGroup":[{"element":[)";
    for (const std::string& object : objects)
        text += object + (&object == &objects.back() ? "}]}]}" : "},");
    return text;
}

std::string hexOf(std::span<const uint8_t> bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        text += formatText("%02X", byte);
    return text;
}

std::string hexOf(std::string spaced)
{
    std::erase(spaced, ' ');
    return spaced;
}

EditorTest::EditorTest(Options startOptions) : AppTest(std::move(startOptions))
{
    goHome();
    play({"tap key:Programm", "wait 0.2", "tap btn_add", "wait 0.2"});
}

ElementBase& EditorTest::block(size_t index)
{
    // The order is built anew at each call, and at() throws for a place beyond the end.
    return *ElementTree::inOrder(start()).at(index);
}

void EditorTest::openText(const std::string& text)
{
    // Elements taken from the editor before this belong to the scene being left, so look them up
    // again afterwards.
    files::remove(programFolder());
    ASSERT_TRUE(files::createFolder(programFolder()) && files::writeAtomically(programFolder() + "P", text));
    goBack();
    play({"wait 0.2", "tap btn_open", "wait 0.2"});
}

std::vector<std::string> EditorTest::compiled()
{
    // Compiling fills the shared statements, which are read only after it.
    compileProgram(start());
    std::vector<std::string> texts;
    for (const Statement& statement : statements().getVecBYTE())
        texts.push_back(hexOf(statement));
    return texts;
}

std::string EditorTest::outline()
{
    return outlineOf(start().getNextElement());
}

void EditorTest::finger(const char* phase, Point at)
{
    finger_ = at;
    drive(formatText("touch %s 0 %f %f", phase, at.x, at.y));
}

void EditorTest::pickUp(ElementBase& picked, float share)
{
    const Rect box = picked.toWorld(picked.getTouchRect());
    // The steps are small enough to count as taking hold and not as a swipe. A share below one
    // half takes the rest of the chain too.
    finger("down", {box.x + box.width * share, box.top() - 12});
    for (int i = 0; i < 5; ++i)
        finger("move", finger_ + Point{0, -0.5F});
    ASSERT_EQ(editor().draggedElement.get(), &picked);
}

void EditorTest::carryTo(Point corner)
{
    // Keeps the finger's offset within the block: with the finger at (108, 388), the corner at
    // (100, 400) and a target of (200, 300), it goes to (208, 288).
    finger("move", finger_ + corner - editor().draggedElement->toWorld(Point()));
}

} // namespace tumbix
