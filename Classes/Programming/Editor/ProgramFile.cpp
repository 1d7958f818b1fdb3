/*
 * Checks a program's JSON as a whole and turns it into a ProgramFile that can be built without
 * more tests of its links. For each group readFile reads the blocks, finds the heads, takes out
 * ghosts and then checks what may stand where; the later steps rely on the earlier ones. A broken
 * rule throws BadFile through require, and ProgramFile::check turns that into a warning and an
 * empty result.
 */
#include "Programming/Editor/ProgramFile.h"

#include "AppShell/Constants.h"
#include "Core/Log.h"
#include "Programming/Core/LoopElement.h"

namespace tumbix {
namespace {

using namespace sElementTpye;
using Block = ProgramFile::Block;
using Group = ProgramFile::Group;

constexpr int NoBlock = ProgramFile::NoBlock;
/// By `eCopyPosType`.
constexpr std::array LinkKeys{NextEKey, CenterE1Key, CenterE2Key};

struct BadFile : std::runtime_error {
    using runtime_error::runtime_error;
};

// The text ends the sentence that check logs, so it has to read on from "it has".
void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw BadFile(otherwise);
}

std::optional<Point> readPoint(JsonView object)
{
    static constexpr double Farthest = 1e9;
    const auto read = [](JsonView number) {
        // Keeps the value well inside what a float can hold: 1e300 becomes 1e9. A missing
        // coordinate counts as 0.
        return float(std::clamp(number.number().value_or(0), -Farthest, Farthest));
    };
    return object.isObject() ? std::optional(Point{read(object["x"]), read(object["y"])}) : std::nullopt;
}

Block readBlock(JsonView object, int blockCount, bool (*isBlockType)(std::string_view))
{
    Block block{object, object[TypeNameKey].text().value_or("")};
    require(isBlockType(block.type) && block.type != ProgrammingEndE, "a block of unknown type");
    // Place 0 is the next block and the branches follow, so a block with one branch reads places 0
    // and 1.
    for (int i = 0; i <= branchCountOf(block.type); ++i) {
        if (const JsonView link = object[LinkKeys[i]]; link.exists()) {
            // A link that is no integer turns into NoBlock, which is -1 and so fails the range
            // test; it takes a missing key to mean no link.
            block.links[i] = link.integer().value_or(NoBlock);
            require(block.links[i] >= 0 && block.links[i] < blockCount, "a link that leads outside its group");
        }
    }

    if (block.type == LoopE) {
        std::string value = LoopInfinite;
        object[SelfMapKey][LoopTypeKey].read(value);
        require(std::ranges::count(LoopKinds, LoopElement::kindOf(value)) > 0, "a loop of unknown kind");
    } else if (const JsonView type = object[ChangeCKey][TypeNameKey]; type.exists() && branchCountOf(block.type) > 0) {
        require(posTypeOf(type.text().value_or("")) == PosCondition, "a condition of unknown type");
    }
    return block;
}

/// The blocks without a parent, of which the first block is one. No block has two, and none lies on a cycle.
std::vector<int> findHeads(const std::vector<Block>& blocks)
{
    std::vector<bool> hasParent(blocks.size());
    for (const Block& block : blocks) {
        for (const int link : block.links) {
            if (link == NoBlock)
                continue;
            // Block 0 must have no parent, so a group that is not empty has at least one head.
            require(link != 0 && !hasParent[link], "a block with two parents, or a cycle");
            hasParent[link] = true;
        }
    }
    std::vector<int> heads;
    for (int i = 0; i < std::ssize(blocks); ++i) {
        if (!hasParent[i])
            heads.push_back(i);
    }
    // With one parent at most, a block is reached once at most, so the walk ends. If 0 stands
    // alone while 1 and 2 link to each other, it reaches 1 of 3 blocks and the file is refused.
    std::vector<int> reached = heads;
    for (size_t i = 0; i < reached.size(); ++i)
        std::ranges::copy_if(blocks[reached[i]].links, std::back_inserter(reached),
                             [](int to) { return to != NoBlock; });
    require(reached.size() == blocks.size(), "a cycle");
    return heads;
}

/// Earlier versions could save in the middle of a drag.
void spliceOutGhosts(Group& group)
{
    // Leads a link past ghosts: 1 to ghost 2 to 3 becomes 1 to 3. This ends because findHeads has
    // ruled out cycles.
    const auto skipGhosts = [&](int& link) {
        while (link != NoBlock && group.blocks[link].type == CopyE)
            link = group.blocks[link].links[CopyAfter];
    };
    std::ranges::for_each(group.heads, skipGhosts);
    std::erase(group.heads, NoBlock);
    for (Block& block : group.blocks) {
        if (block.type != CopyE)
            std::ranges::for_each(block.links, skipGhosts);
    }
}

void checkPlaces(const Group& group, int first)
{
    const Block& head = group.blocks[first];
    require(head.type != LoopEndE, "a loop end without its loop");
    require(posTypeOf(head.type) == PosStatement || head.links[CopyAfter] == NoBlock, "a chain on an operand");

    // Each block goes with the number of containers around it.
    std::vector<std::pair<int, int>> pending{{first, 0}};
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        const Block& block = group.blocks[index];
        // A container counts itself: a loop inside a loop has depth 1 and makes 2.
        require(depth + (branchCountOf(block.type) > 0 ? 1 : 0) <= ProgramFile::MostNestedContainers,
                "too many containers inside each other");
        for (const eCopyPosType position : {CopyAfter, CopyCenter1, CopyCenter2}) {
            const int link = block.links[position];
            const std::string_view type = link == NoBlock ? std::string_view() : group.blocks[link].type;
            // Both sides must agree: a loop's next block is a loop end, and a loop end stands
            // nowhere else. A loop without a next block fails too.
            require((type == LoopEndE) == (block.type == LoopE && position == CopyAfter), "half a loop");
            require(type != BeginE && posTypeOf(type) == PosStatement, "a block that cannot be in a chain");
            if (link != NoBlock)
                pending.emplace_back(link, position == CopyAfter ? depth : depth + 1);
        }
    }
}

ProgramFile readFile(JsonView root, bool (*isBlockType)(std::string_view))
{
    ProgramFile file{readPoint(root[PosKey]), readPoint(root[ScaleKey])};
    size_t blockCount = 0;
    int startCount = 0;
    for (const JsonView stored : root[ElementGroupKey].items()) {
        const std::vector<JsonView> objects = stored[ElementKey].items();
        // Counted over all groups and before the blocks are read, so a huge group is refused
        // early.
        blockCount += objects.size();
        require(blockCount <= ProgramFile::MostBlocks, "too many blocks");

        Group group{readPoint(stored[PosKey]).value_or(Point())};
        for (const JsonView object : objects)
            group.blocks.push_back(readBlock(object, static_cast<int>(objects.size()), isBlockType));
        group.heads = findHeads(group.blocks);
        spliceOutGhosts(group);
        for (const int head : group.heads) {
            checkPlaces(group, head);
            // Counting heads is enough, since checkPlaces refuses a start block inside a chain.
            startCount += group.blocks[head].type == BeginE;
        }
        file.groups.push_back(std::move(group));
    }
    require(startCount == 1, "no start block, or several");
    return file;
}

} // namespace

std::optional<ProgramFile> ProgramFile::check(const JsonView& root, bool (*isBlockType)(std::string_view))
{
    try {
        return readFile(root, isBlockType);
    } catch (const BadFile& fault) {
        logWarning("The program cannot be opened: it has %s", fault.what());
        return std::nullopt;
    }
}

} // namespace tumbix
