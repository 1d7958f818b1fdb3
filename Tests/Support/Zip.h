#pragma once

#include <minizip/zip.h>

#include <string>
#include <vector>

namespace tumbix {

/// Writes an archive of names and contents. Unless asked, nothing is compressed, so a test can find and damage the
/// bytes.
inline void writeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries,
                     bool compressed = false)
{
    zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            compressed ? Z_DEFLATED : 0, compressed ? Z_BEST_COMPRESSION : 0);
        zipWriteInFileInZip(archive, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(archive);
    }
    zipClose(archive, nullptr);
}

} // namespace tumbix
