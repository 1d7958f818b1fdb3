/*
 * Turns the tree of blocks into numbered statements. Loops get their ids first, then each block
 * learns the index of its first statement, and last the blocks write their statements.
 * findExceededLimit looks at what that leaves behind, so it must follow compileProgram.
 */
#include "Programming/Editor/ProgramCompiler.h"

#include "Programming/Core/ElementTree.h"
#include "Programming/Core/LoopElement.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

/// Each kind of loop has a range of this many ids, from 1 on; the id after the last range is the break's.
constexpr int LoopsOfAKind = 32;
constexpr size_t MostStatements = 0x10000;

void readyToProgramming()
{
    ProgrammingStatement::deleteProgrammingStatement();
    ProgrammingData& data = programmingData();
    data.clearMapContainScreen();
    data.clearMapContainVirBtn();
    data.clearMapTemVar();
    data.swapMapProShowType();
}

/// Returns how many loops there are of the commonest kind.
int numberLoops(const std::vector<ElementBase*>& blocks)
{
    std::array<int, LoopKinds.size()> counts{};
    for (ElementBase* block : blocks) {
        if (block->getElementType() != sElementTpye::LoopE)
            continue;
        auto& loop = static_cast<LoopElement&>(*block);
        // A kind that is not in LoopKinds ends up as kind 0 through the remainder. The third loop
        // of kind 1 gets the id 32 + 3 = 35.
        const auto kind = (std::ranges::find(LoopKinds, loop.getLoopType()) - LoopKinds.begin()) % LoopKinds.size();
        loop.setLoopIndex(static_cast<int>(kind) * LoopsOfAKind + ++counts[kind]);
    }
    return std::ranges::max(counts);
}

} // namespace

void compileProgram(ElementBase& start)
{
    readyToProgramming();
    const Ref<ElementBase> end = ElementBase::createWithType(sElementTpye::ProgrammingEndE);
    // The end block is there for the compile alone and is taken off again below.
    start.getLastElement()->attach(*end, CopyAfter);

    const std::vector<ElementBase*> blocks = ElementTree::inOrder(start);
    numberLoops(blocks);
    int totalSentenceCount = 0;
    // The indices are complete before any statement is written, so a block can refer to a later
    // one. Counts of 1, 0 and 2 give the indices 0, 1 and 1.
    for (ElementBase* block : blocks) {
        block->setCurIndex(totalSentenceCount);
        totalSentenceCount += block->getSentenceCount();
    }
    for (ElementBase* block : blocks) {
        if (block->getSentenceCount() > 0)
            block->resetProNextIndex();
        block->getStatement();
    }
    end->cutAbove();
    end->removeFromParent();
}

std::optional<std::string> findExceededLimit(ElementBase& start)
{
    if (numberLoops(ElementTree::inOrder(start)) > LoopsOfAKind)
        return "TooManyLoops";
    if (statements().getVecBYTE().size() > MostStatements)
        return "ProgramTooLong";
    if (programmingData().hasRunOutOfCodes())
        return "TooManyVariables";
    return std::nullopt;
}

} // namespace tumbix
