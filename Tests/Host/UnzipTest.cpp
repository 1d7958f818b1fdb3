#include "Common/Unzip.h"

#include "Core/Text.h"
#include "Support/Run.h"
#include "Support/ServerTest.h"
#include "Support/Zip.h"

#include <csignal>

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
        EXPECT_THAT(files::list(folder + "kits"), Optional(ElementsAre("manual_1"))) << "nothing beside the pages";
        EXPECT_TRUE(files::exists(zip)) << "told as unpacked";
    }
    // Nor where a file stands in the folder's place: the archive is told as one that cannot be unpacked.
    ASSERT_TRUE(files::remove(folder + "kits") && files::createFolder(folder + "kits"));
    ASSERT_TRUE(files::writeAtomically(folder + "kits/manual_1", "a file"));
    unzipInBackground(zip, pages);
    settle();
    EXPECT_EQ(files::read(folder + "kits/manual_1"), "a file");
    EXPECT_FALSE(files::exists(zip));
    EXPECT_THAT(files::list(folder + "kits"), Optional(ElementsAre("manual_1")));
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
