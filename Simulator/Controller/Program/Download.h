#pragma once

#include "Controller/Program/Statement.h"
#include "Controller/Wire.h"

#include <optional>
#include <vector>

namespace sim {

/// One program on its way in: a section of statements, then one of sensor records (docs/protocol.md).
class Download {
public:
    static bool isPartOfOne(const Packet& packet);

    /// Throws a `RobotFault` for a frame out of order and for a count that does not match.
    void receive(const Packet& packet);
    bool isComplete() const { return section_ > RecordSection; }
    const std::vector<Statement>& statements() const { return statements_; }

private:
    static constexpr int StatementSection = 7;
    static constexpr int RecordSection = 8;

    uint32_t countIn(const Packet& bracket) const;

    int section_ = StatementSection;
    /// None between sections.
    std::optional<uint32_t> announced_;
    uint32_t received_ = 0;
    std::vector<Statement> statements_;
};

} // namespace sim
