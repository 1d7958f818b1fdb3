#include "Common/Unzip.h"

#include "Core/Text.h"
#include "Services/FolderReplacement.h"
#include "Support/Run.h"
#include "Support/ServerTest.h"
#include "Support/Zip.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

namespace tumbix {
namespace {

using testing::ElementsAre;
using testing::Optional;
using PhoneUnzip = ServerTest;

TEST_F(PhoneUnzip, OnlyAWholeArchiveBringsItsThumbnail)
{
    const std::string zip = folder + "a.zip";
    const std::string pages = folder + "pages/";
    // An archive that cannot be unpacked is thrown away, which tells the app, and so is the folder made for it.
    writeZip(zip, {{"thumbnail.png", "first in the archive"}, {"../001.png", ""}});
    ASSERT_TRUE(files::createFolder(pages));
    unzipInBackground(zip, pages);
    settle();
    EXPECT_FALSE(files::exists(pages));
    EXPECT_FALSE(files::exists(zip));

    writeZip(zip, {{"thumbnail.png", "first in the archive"}, {"001.png", ""}, {"x/y", ""}});
    unzipInBackground(zip, pages);
    unzipInBackground(zip, pages);
    settle();
    EXPECT_THAT(files::list(pages), Optional(ElementsAre("001.png", "thumbnail.png", "x")));
    EXPECT_TRUE(files::exists(zip));

    ASSERT_TRUE(files::writeAtomically(zip, "no archive"));
    unzipInBackground(zip, pages);
    settle();
    EXPECT_THAT(files::list(pages), Optional(ElementsAre("001.png", "thumbnail.png", "x")));
    EXPECT_FALSE(files::exists(zip));
}

/// The names in the folder, temporary ones too, sorted.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST_F(PhoneUnzip, PagesGoBesideWhatIsThereAtOnceOrOneAtATime)
{
    const std::string zip = folder + "manual_1.zip";
    const std::string pages = folder + "kits/manual_1/";
    for (const bool exchanges : {true, false}) {
        SCOPED_TRACE(exchanges ? "at once" : "one at a time");
        files::refuseExchanges(!exchanges);
        ASSERT_TRUE(files::remove(folder + "kits") && files::createFolder(pages + "x"));
        for (const char* page : {"001.png", "notes.txt", "x/old.png"})
            ASSERT_TRUE(files::writeAtomically(pages + page, "old"));
        writeZip(zip, {{"001.png", "new"}, {"x/y.png", "new"}, {"thumbnail.png", "new"}});
        unzipInBackground(zip, pages);
        settle();
        EXPECT_THAT(files::list(pages), Optional(ElementsAre("001.png", "notes.txt", "thumbnail.png", "x")));
        EXPECT_THAT(files::list(pages + "x"), Optional(ElementsAre("y.png")));
        EXPECT_EQ(files::read(pages + "001.png"), "new");
        EXPECT_EQ(files::read(pages + "notes.txt"), "old");
        EXPECT_THAT(namesIn(folder + "kits"), ElementsAre("manual_1")) << "nothing beside the pages";
        EXPECT_TRUE(files::exists(zip)) << "told as unpacked";
    }
    // Nor where a file stands in the folder's place, which an exchange would take: the archive is told as one that
    // cannot be unpacked.
    files::refuseExchanges(false);
    ASSERT_TRUE(files::remove(folder + "kits") && files::createFolder(folder + "kits"));
    ASSERT_TRUE(files::writeAtomically(folder + "kits/manual_1", "a file"));
    unzipInBackground(zip, pages);
    settle();
    EXPECT_EQ(files::read(folder + "kits/manual_1"), "a file");
    EXPECT_FALSE(files::exists(zip));
    EXPECT_THAT(namesIn(folder + "kits"), ElementsAre("manual_1"));
}

/// The changes of names in the folder since the watch began, in their order: "+ NAME" for one made or moved in,
/// "- NAME" for one removed or moved out.
std::vector<std::string> changesIn(int watch)
{
    std::vector<std::string> changes;
    alignas(inotify_event) std::array<char, 1 << 16> buffer{};
    for (ssize_t size = 0; (size = read(watch, buffer.data(), buffer.size())) > 0;) {
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
            if (event->len > 0)
                changes.push_back(((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0 ? "+ " : "- ") +
                                  std::string(event->name));
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return changes;
}

TEST_F(PhoneUnzip, OneAtATimeAPageReplacesItsOwnInOneStepAndTheThumbnailComesLast)
{
    const std::string zip = folder + "manual_1.zip";
    const std::string pages = folder + "kits/manual_1/";
    // A page over a page; a folder over a folder, over a file, and a file over a folder, which a rename cannot do.
    for (const char* old : {"001.png", "x/old.png", "y", "z/old.png", "notes.txt"})
        ASSERT_TRUE(files::createFolder(std::filesystem::path(pages + old).parent_path().native()) &&
                    files::writeAtomically(pages + old, "old"));
    writeZip(zip,
             {{"001.png", "new"}, {"thumbnail.png", "new"}, {"x/new.png", "new"}, {"y/new.png", "new"}, {"z", "new"}});
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, pages.c_str(), IN_CREATE | IN_DELETE | IN_MOVE), 0);
    files::refuseExchanges(true);
    unzipInBackground(zip, pages);
    settle();
    EXPECT_THAT(changesIn(watch),
                ElementsAre("+ 001.png", "- x", "+ x", "- y", "+ y", "- z", "+ z", "+ thumbnail.png"));
    close(watch);
    EXPECT_THAT(files::list(pages), Optional(ElementsAre("001.png", "notes.txt", "thumbnail.png", "x", "y", "z")));
    EXPECT_EQ(files::read(pages + "z"), "new");
}

TEST_F(PhoneUnzip, WhatARunKilledWhileItUnpacksLeftGoesAtTheNextStart)
{
    const std::string zip = folder + "manual_1.zip";
    const std::string pages = folder + "kits/manual_1/";
    writeZip(zip, {{"001.png", "a page"}, {"002.png", std::string(1 << 16, 'p')}, {"thumbnail.png", ""}});
    ASSERT_TRUE(files::createFolder(pages));
    // A run of its own, which the system kills midway through the second page.
    const int status = runToEnd(TUMBIX_PHONE_UNZIP, {zip, pages, "4096"});
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the run was not killed: " << status;
    ASSERT_GT(everythingIn(folder).size(), 3U) << "the run left nothing";

    files::removeLeftovers(folder);
    EXPECT_THAT(everythingIn(folder), ElementsAre("kits", "kits/manual_1", "manual_1.zip"));
}

} // namespace
} // namespace tumbix
