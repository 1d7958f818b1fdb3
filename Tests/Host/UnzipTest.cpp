#include "Common/Unzip.h"

#include "Support/ServerTest.h"
#include "Support/Zip.h"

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

} // namespace
} // namespace tumbix
