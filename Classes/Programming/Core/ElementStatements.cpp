/*
 * Works out what a block's compiled statement needs: the index to go on with, and the codes and
 * numbers behind its inputs. At the end of a chain, control passes to whatever follows the
 * enclosing container, however many levels up that is. An index of 0 means that nothing follows.
 */
#include "Programming/Core/ElementBase.h"

#include "Core/Log.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {

const ElementBase* ElementBase::getCenterNextElement() const
{
    // A bound on the climb, so that containers linked in a ring end in null and not in an endless
    // loop.
    constexpr int MostContainers = 2002;
    const ElementBase* block = this;
    for (int containers = 0; block && !block->nextElement_; ++containers) {
        if (containers == MostContainers) {
            logDebug("loop ElementBase::getCenterNextElement max break");
            return nullptr;
        }
        block = block->container_;
    }
    return block ? block->nextElement_ : nullptr;
}

int ElementBase::indexOf(const ElementBase* block)
{
    // A block without statements shares its index with the next in the numbering, which may lie in another branch.
    while (block && block->sentenceCount_ == 0)
        block = block->getCenterNextElement();
    return block ? block->curIndex_ : 0;
}

int ElementBase::integer(std::string_view key) const
{
    return parseInteger(value(key));
}

uint8_t ElementBase::variableCode(std::string_view key) const
{
    return programmingData().getVarValue(value(key));
}

int ElementBase::symbolCode(std::string_view key, std::span<const SymbolCode> table) const
{
    const auto found = std::ranges::find(table, value(key), &SymbolCode::symbol);
    // An unknown symbol takes the first code, so the table must not be empty.
    return found == table.end() ? table.front().code : found->code;
}

Operand ElementBase::operand(std::string_view key) const
{
    const ElementNode& input = entry(key);
    // A variable lying on the input wins over the number typed there.
    if (input.dropped)
        return Operand::variable(programmingData().getVarValue(input.dropped->userObject<ElementData>()->dataValue));
    return {parseNumber(input.data->dataValue)};
}

} // namespace tumbix
