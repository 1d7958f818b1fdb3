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
    writeZip(zip, {{"thumbnail.png", "first in the archive"}, {"../001.png", ""}});
    unzipInBackground(zip, pages);
    settle();
    EXPECT_THAT(files::list(pages), Optional(ElementsAre()));

    writeZip(zip, {{"thumbnail.png", "first in the archive"}, {"001.png", ""}, {"x/y", ""}});
    unzipInBackground(zip, pages);
    unzipInBackground(zip, pages);
    settle();
    EXPECT_THAT(files::list(pages), Optional(ElementsAre("001.png", "thumbnail.png", "x")));
}

} // namespace
} // namespace tumbix
