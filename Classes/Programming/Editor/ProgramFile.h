#pragma once

#include "AppShell/Json.h"
#include "Core/Geometry.h"

#include <array>

namespace tumbix {

/// A program file that has been checked whole (docs/programs.md). It is valid while its JSON document lives.
struct ProgramFile {
    static constexpr int NoBlock = -1;
    static constexpr size_t MostBlocks = 20000;
    static constexpr int MostNestedContainers = 1000;

    struct Block {
        JsonView object;
        std::string type;
        /// The next block and the heads of the branches, by `eCopyPosType`, as places in the group. They form a tree.
        std::array<int, 3> links{NoBlock, NoBlock, NoBlock};
    };

    struct Group {
        Point position;
        std::vector<Block> blocks;
        /// The first block, and in a damaged file any other that nothing links to.
        std::vector<int> heads;
    };

    std::optional<Point> position;
    std::optional<Point> scale;
    /// Exactly one of their heads is a start block.
    std::vector<Group> groups;

    /// None, with the reason in the log, for a file that cannot be opened safely.
    static std::optional<ProgramFile> check(const JsonView& root, bool (*isBlockType)(std::string_view));
};

} // namespace tumbix
