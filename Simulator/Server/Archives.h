#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

/// Zip archives in memory: read, written, and edited field by field, so that a fault can make one that no writer would.

using Entries = std::vector<std::pair<std::string, std::string>>;

/// The entries of a zip archive, in their order; none when it cannot be read whole.
std::optional<Entries> entriesOf(std::string archive);

/// A zip archive of these entries, nothing compressed, dated 1 January 1980. Throws when it cannot be written.
std::string storedArchive(const std::vector<std::pair<std::string, std::string_view>>& entries);

/// The archive with the checksum and the declared uncompressed size of the entry `name` set to these, in its local
/// header and in the central directory alike, and its data as it was. An archive with a comment stays as it is.
std::string withDeclared(std::string archive, std::string_view name, uint32_t checksum, uint32_t size);

/// The archive with the method field of the entry `name` set to this, in its local header and in the central
/// directory alike, and its data as it was. An archive with a comment stays as it is.
std::string withMethod(std::string archive, std::string_view name, uint16_t method);

/// The archive with both entry counts of its end record, that of its disk and that in all, changed by `change`, and
/// its central directory as it was. An archive with a comment stays as it is.
std::string withCountChanged(std::string archive, int change);

} // namespace sim
