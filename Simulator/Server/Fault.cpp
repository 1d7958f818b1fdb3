#include "Server/Fault.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sim {
namespace {

struct Syntax {
    std::string_view word;
    Fault::Kind kind = Fault::Kind::None;
    /// The range of the amount; a fault without one leaves both at 0.
    double least = 0;
    double most = 0;
};

constexpr std::array<Syntax, 6> Faults{{
    {"normal", Fault::Kind::None},
    {"slow", Fault::Kind::Slow, 0, 3600},
    {"hang", Fault::Kind::Hang},
    {"cut", Fault::Kind::Cut, 0, 100},
    {"fail", Fault::Kind::Fail, 400, 599},
    {"garbage", Fault::Kind::Garbage},
}};

} // namespace

std::optional<Fault> parseFault(std::span<const std::string> words)
{
    const auto* const syntax = words.empty() ? Faults.end() : std::ranges::find(Faults, words.front(), &Syntax::word);
    if (syntax == Faults.end())
        return std::nullopt;
    const size_t required = syntax->most > 0 ? 2 : 1;
    if (words.size() < required || words.size() > required + 1)
        return std::nullopt;

    Fault fault{.kind = syntax->kind, .match = words.size() > required ? words.back() : ""};
    if (syntax->most > 0) {
        const char* end = words[1].data() + words[1].size();
        const auto [stop, error] = std::from_chars(words[1].data(), end, fault.amount);
        // Written so that a NaN is in no range.
        const bool inRange = fault.amount >= syntax->least && fault.amount <= syntax->most;
        if (error != std::errc() || stop != end || !inRange)
            return std::nullopt;
    }
    return fault;
}

} // namespace sim
