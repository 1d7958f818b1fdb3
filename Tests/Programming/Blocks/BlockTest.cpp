/*
 * Turns short test rows into programs and compares the blocks' labels and compiled statements with
 * what the rows expect. check() builds a chain with stored(), opens it and runs checkProgram(),
 * then does the same with the text it saved. checkProgram() walks the blocks and the statements
 * side by side, so the cases must come in program order.
 */
#include "Programming/Blocks/BlockTest.h"

#include "Programming/Editor/ProgramCanvas.h"

namespace tumbix {
namespace {

// Ten bytes in hex; the eight digits after them are the two jump indices.
constexpr size_t OperandDigits = 20;

void collectLabels(const Node& node, std::map<float, std::string>& byX)
{
    // A hidden node hides its children too, so the whole branch is left out.
    if (!node.isVisible())
        return;
    // The map sorts by x. Of two labels at the same x, the one visited later remains.
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty())
        byX[label->worldBounds().x] = label->text();
    for (const Ref<Node>& child : node.children())
        collectLabels(*child, byX);
}

} // namespace

Block BlockTest::stored(const std::string& type, const std::vector<std::string>& inputs)
{
    // This first pair lets each input be appended with a leading comma.
    std::string values = R"("":"")";
    std::string variables = values;
    for (const std::string& input : inputs) {
        const std::vector<std::string> parts = splitText(input, '=');
        if (parts[1].starts_with('$'))
            variables += formatText(R"(,"%s":{"typeName":"VariableE","defaultMap":{"Variable":"%s"}})", parts[0],
                                    parts[1].substr(1));
        else
            values += formatText(R"(,"%s":"%s")", parts[0], parts[1]);
    }
    // Numbers go into both maps, so a row need not know which of the two its block reads.
    return {type, formatText(R"("defaultMap":{%s},"selfMap":{%s},"changeMap":{%s})", values, values, variables)};
}

std::string BlockTest::labelsOf(ElementBase& block)
{
    std::map<float, std::string> byX;
    collectLabels(*block.getImgProgramFrame(), byX);
    std::string labels;
    for (const auto& [x, label] : byX)
        labels += (labels.empty() ? "" : "|") + label;
    return labels;
}

std::string BlockTest::saved()
{
    return programCanvas::serialise(*editor().getNodeProgrammingBg(), start());
}

std::vector<std::string> BlockTest::compiledJumps()
{
    std::vector<std::string> jumps = compiled();
    for (std::string& statement : jumps)
        statement.erase(0, OperandDigits);
    return jumps;
}

void BlockTest::check(const std::vector<BlockCase>& cases)
{
    Chain program;
    for (const BlockCase& each : cases)
        program.push_back(stored(each.type, each.inputs));
    open(program);
    checkProgram(cases);

    SCOPED_TRACE("after saving");
    const std::string file = saved();
    openText(file);
    // Loading and saving again must not alter the text.
    EXPECT_EQ(saved(), file);
    checkProgram(cases);
}

void BlockTest::checkProgram(const std::vector<BlockCase>& cases)
{
    const std::vector<std::string> sent = compiled();
    size_t index = 1;
    ElementBase* block = &start();
    for (const BlockCase& each : cases) {
        SCOPED_TRACE(each.type + testing::PrintToString(each.inputs));
        // A block and its partner count as one case, so the walk goes on after the partner.
        block = (block->getPartner() ? block->getPartner() : block)->getNextElement();
        ASSERT_TRUE(block);
        if (!each.labels.empty()) {
            EXPECT_EQ(labelsOf(*block), each.labels);
        }
        for (const std::string& start : each.statements) {
            std::string expected = hexOf(start);
            // "A6 06" as statement 1 becomes A606, sixteen zeros, then 0000 and 0002.
            expected.resize(OperandDigits, '0');
            // A wait leads back to itself until it is over.
            expected += formatText("%04X%04X", expected.starts_with("A4") ? index : 0, index + 1);
            ASSERT_LT(index, sent.size());
            EXPECT_EQ(sent[index++], expected);
        }
    }
    // One closing statement follows the last block.
    EXPECT_EQ(sent.size(), index + 1);
}

} // namespace tumbix
