#pragma once

#include "Core/MainThread.h"
#include "Core/Singleton.h"
#include "Server/Server.h"
#include "Services/Files.h"
#include "Services/FolderReplacement.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace tumbix {

/// Everything below the folder, hidden names too, sorted.
inline std::vector<std::string> everythingIn(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        paths.push_back(std::filesystem::relative(entry.path(), folder).native());
    std::ranges::sort(paths);
    return paths;
}

/// No app: an empty writable folder, and a local server on a content folder that the test fills.
class ServerTest : public testing::Test {
public:
    ServerTest() { files::setFolders(root_, folder); }
    ~ServerTest() override
    {
        destroySingletons();
        clearMainThreadQueue();
        files::refuseExchanges(false);
        files::remove(root_);
    }

protected:
    /// Puts a file into the content folder and returns its address.
    std::string serve(const std::string& path, std::string_view content) const
    {
        const std::filesystem::path file = root_ + "content/" + path;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(files::writeAtomically(file.string(), content));
        return server.url() + "/" + path;
    }

    static void settle() { ASSERT_TRUE(settleBackgroundWork(std::chrono::seconds(10))); }

private:
    static std::string makeRoot()
    {
        std::string path = testing::TempDir() + "tumbix-XXXXXX";
        EXPECT_TRUE(mkdtemp(path.data()) && files::createFolder(path + "/data"));
        return path + "/";
    }

    const std::string root_ = makeRoot();

protected:
    const std::string folder = root_ + "data/";
    sim::Server server{{.content = root_ + "content", .signingWord = "TESTING"}};
};

} // namespace tumbix
