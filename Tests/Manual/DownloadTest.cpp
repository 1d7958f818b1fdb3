/*
 * Drives the whole app, against a test server that can be told to misbehave, through the download,
 * unpacking, showing, update and deletion of manual 11. Each test begins on the grid that the
 * fixture's constructor opens, and sets faults with "server" commands before the step that makes
 * the app fetch. Results are read from the cell on the screen, the files in the writable folder
 * and the settings. A rebuild of the grid may replace the cell, so the helpers look it up anew
 * instead of keeping it.
 */
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "Core/Events.h"
#include "Core/Text.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/DownloaderBuild.h"
#include "Render/Texture.h"
#include "Scene/Sprite.h"
#include "Scene/Stage.h"
#include "Services/Files.h"
#include "Services/Settings.h"
#include "Support/AppTest.h"

#include <sys/wait.h>
#include <unistd.h>

namespace tumbix {
namespace {

using testing::ElementsAre;

/// The grid of the demo content's first kit, in which manual 11 is the second of four.
class ManualDownload : public AppTest {
protected:
    ManualDownload() { play({"wait 2", "settle", "tap key:manual", "wait 0.3", "tap tag:0", "wait 0.3", "settle"}); }

    void download() { play({"tap tag:11/Button_down", "settle", "wait 0.2"}); }
    static DownloaderBuild& cell(int id = 11) { return *DownloaderBuild::shownCell(id); }
    static std::string picture() { return cell().find<Sprite>("icon_image")->path(); }
    static void rebuildGrid() { raiseEvent("UpdateManualCallBack"); }

    const std::string data = files::writableFolder();
    const std::string pages = data + "BuildManual_Tumbix/manual_11/";
};

TEST_F(ManualDownload, CellsStandThreeToARowAndGetTheirPicturesAsTheseArrive)
{
    // Columns are 400 apart and rows 550: the second cell stands at 200 + 400 = 600, and the
    // fourth begins the next row, at x 200 and y 855 - 550 = 305.
    EXPECT_EQ(cell().position(), (Point{600, 855}));
    EXPECT_EQ(cell(14).position(), (Point{200, 305}));
    EXPECT_EQ(picture(), data + "BuildManual_Tumbix/manual_11.png");

    files::remove(picture());
    rebuildGrid();
    EXPECT_EQ(picture(), "skin001/Texture/robot.png");
}

TEST_F(ManualDownload, APictureCutShortOrEmptyLeavesTheOneInPlaceOfflineToo)
{
    const std::string kit = data + "SuitManual_Tumbix/manual_1.png";
    const std::string manual = data + "BuildManual_Tumbix/manual_11.png";
    const auto kept = std::pair(files::read(kit), files::read(manual));
    // Both must have been read, for two missing files would compare as equal below and prove
    // nothing.
    ASSERT_TRUE(kept.first && kept.second);
    // Without a length, a close of the connection ends the body as if it were whole.
    for (const char* fault : {"cut-unsized 50", "cut-unsized 0", "empty", "garbage"}) {
        SCOPED_TRACE(fault);
        // The fault is set between the two back steps, so that the kits' screen and the grid are
        // both entered anew under it.
        play({"key back", "wait 0.3", std::string("server ") + fault + " .png", "key back", "wait 0.3",
              "tap key:manual", "wait 0.3", "settle", "tap tag:0", "wait 0.3", "settle", "draw"});
        EXPECT_EQ(std::pair(files::read(kit), files::read(manual)), kept);
        EXPECT_EQ(picture(), manual);
    }
    restart();
    // With the server down after the restart, the picture has to come from the file kept on disk.
    play({"server down", "wait 2", "settle", "tap key:manual", "wait 0.3", "tap tag:0", "wait 0.3", "settle", "draw",
          "wait 0.1"});
    EXPECT_EQ(picture(), manual);
}

TEST_F(ManualDownload, WhatAFetchOfAKilledRunLeftGoesAtTheNextStart)
{
    // A process that has ended, as one that was killed has.
    const pid_t ended = fork();
    // _exit ends the child at once, without running the exit handlers or flushing the streams that
    // it inherited from the test.
    if (ended == 0)
        _exit(0);
    // Reaping the child frees its process id; until then it would still count as a process, and
    // the leftover's writer could pass for one that runs.
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string kits = data + "SuitManual_Tumbix/";
    const std::string leftover = formatText("%s.writing-%d-1234abcd-1", kits, static_cast<int>(ended));
    ASSERT_TRUE(files::writeAtomically(leftover, "half a picture"));
    restart();
    EXPECT_FALSE(files::exists(leftover));
    EXPECT_TRUE(files::exists(kits + "manual_1.png"));
}

TEST_F(ManualDownload, APictureRefusedAsItIsDecodedShowsTheMascotAsOneRefusedByItsHeaderDoes)
{
    // Refused by its header; by its decoder, for its scans; damaged in its pixels.
    for (const char* fault : {"large-png", "many-scans", "broken-png"}) {
        // The fault is set on the kits' screen, so entering the grid fetches the picture under it.
        // Drawing is needed as well, since two of the three faults come to light only when the
        // picture is decoded.
        play({"key back", "wait 0.3", std::string("server ") + fault + " manuals/11.png", "tap tag:0", "wait 0.3",
              "settle", "draw", "wait 0.1"});
        EXPECT_EQ(picture(), "skin001/Texture/robot.png") << fault;
    }
}

/// The pictures of shown sprites below the node.
std::vector<std::string> shownPictures(const Node& node)
{
    std::vector<std::string> found;
    // Nodes still to visit, taken from the back. The order is of no account, because the callers
    // only count the paths.
    std::vector<const Node*> left{&node};
    while (!left.empty()) {
        const Node* next = left.back();
        left.pop_back();
        if (const auto* sprite = dynamic_cast<const Sprite*>(next); sprite && sprite->isShown())
            found.push_back(sprite->path());
        for (const Ref<Node>& child : next->children())
            left.push_back(child.get());
    }
    return found;
}

TEST_F(ManualDownload, PicturesRefusedInOneDownloadAreReadAnewFromTheNext)
{
    const std::string mascot = "skin001/Texture/robot.png";
    const std::string page = pages + "Cover_000.png";
    const std::string chapter = pages + "chapter_1.png";
    // What the cell, the first page and the contents show, once their pictures have been decoded.
    const auto expectShown = [&](bool whole) {
        play({"draw", "wait 0.1"});
        EXPECT_EQ(picture(), whole ? pages + "thumbnail.png" : mascot);
        play({"tap tag:11/btn_open", "wait 0.3", "draw", "wait 0.1", "touch down 0 567 325", "touch up 0 567 325",
              "wait 0.5", "tap tag:1024/tag:1024", "wait 0.5", "draw", "wait 0.1"});
        EXPECT_EQ(TextureCache::getInstance()->get(page) != nullptr, whole);
        const Node* contents = stage().scene()->find("guideLayer");
        ASSERT_TRUE(contents);
        const std::vector<std::string> shown = shownPictures(*contents);
        EXPECT_EQ(std::ranges::count(shown, chapter), whole ? 1 : 0);
        // Damaged, the four pictures of the contents show the mascot; whole, none does.
        EXPECT_EQ(std::ranges::count(shown, mascot), whole ? 0 : 4);
        // The back key after the delete dialog would only end that dialog's mark.
        play({"tap tag:1028", "wait 0.5", "tap Button_back", "wait 0.3", "settle"});
    };
    // Both roads write new pictures to the same paths, so whatever was remembered of the old ones
    // under those paths has to be dropped.
    const std::vector<std::pair<const char*, std::function<void()>>> roads{
        {"downloaded again",
         [&] {
             play({"tap tag:11/btn_delect", "wait 0.1", "tap key:Yes", "wait 0.1"});
             download();
         }},
        {"updated",
         [&] {
             NetRequest::getInstance()->setIs_manual_update(11);
             rebuildGrid();
             play({"settle", "wait 0.2"});
         }},
    };
    play({"server damaged-pictures .zip"});
    download();
    // Each round goes from damaged to whole and back to damaged. The check at the top of the
    // second round covers the end of the first, and the one after the loop covers the end of the
    // second.
    for (const auto& [road, writeAnew] : roads) {
        SCOPED_TRACE(road);
        expectShown(false);
        drive("server normal");
        writeAnew();
        expectShown(true);
        // And the other way, while the whole pictures' textures are still at hand.
        drive("server damaged-pictures .zip");
        writeAnew();
    }
    expectShown(false);
}

TEST_F(ManualDownload, ABrokenDownloadLeavesNothingAndCanBeRetried)
{
    // Cut with a length or without, or empty; the last archives arrive whole, and cannot be unpacked: for a page
    // that declares a byte more than its data, which is changed under the checksum that it keeps; for a page so
    // changed that says bzip2; and for an end record that counts fewer entries than it holds, with the thumbnail last,
    // which the cell would wait for, or first, with three pages behind it.
    for (const char* fault :
         {"server cut 0 .zip", "server cut 50 .zip", "server cut 100 .zip", "server cut-unsized 50 .zip",
          "server cut-unsized 99 .zip", "server empty .zip", "server fail 404 .zip", "server garbage .zip",
          "server escape .zip", "server grown-entry .zip", "server bzip2-entry .zip", "server short-count 1 .zip",
          "server thumbnail-first 12 .zip"}) {
        drive(fault);
        download();
        drive("wait 0.2");
        EXPECT_EQ(cell().getdownloadStautes(), DownNotDownloaded) << fault;
        EXPECT_THAT(ask("toasts", "toasts"), ElementsAre(tr("Network connection failed"))) << fault;
        // The rebuilt cell works out its state anew, so nothing that was kept may still tell of a
        // running or finished download.
        rebuildGrid();
        EXPECT_EQ(cell().getdownloadStautes(), DownNotDownloaded) << fault;
        for (const std::string& path : {pages, data + "manual_11.zip", data + "manual_11.zip.tmp"})
            EXPECT_FALSE(files::exists(path)) << fault << ": " << path;
    }
    drive("server normal");
    download();
    EXPECT_EQ(cell().getdownloadStautes(), DownDownloaded);
    EXPECT_EQ(picture(), pages + "thumbnail.png");
    EXPECT_EQ(Settings::getInstance()->getString("manual_version_11"), "1.2.0");
}

TEST_F(ManualDownload, ADownloadOutlivesItsCellAndIsStartedOnce)
{
    play({"server hang .zip", "tap tag:11/Button_down"});
    // The address is no good on purpose: a second task would fail and set the mark back to 0,
    // while a request that is ignored leaves it at 1.
    NetRequest::getInstance()->downManual("not asked for", "11", data + "manual_11.zip");
    rebuildGrid();
    play({"server normal", "settle", "wait 0.2"});
    EXPECT_EQ(Settings::getInstance()->getInt("manual_11_netWork"), 1) << "a second task would have failed";
    EXPECT_EQ(cell().getdownloadStautes(), DownDownloaded);
}

TEST_F(ManualDownload, ReportsThatNoCellTakesStillHaveTheirEffect)
{
    // Leaves for another kit while the archive is still on its way, so its cell is gone when it
    // arrives.
    play({"server hang .zip", "tap tag:11/Button_down", "key back", "wait 0.3", "tap tag:1", "wait 0.3"});
    ASSERT_TRUE(NetRequest::getInstance()->getManualPageScene());
    config().clearManualVector();
    rebuildGrid();
    play({"server normal", "settle"});
    EXPECT_TRUE(files::exists(pages + "thumbnail.png"));
    EXPECT_TRUE(files::exists(data + "SuitManual_Tumbix/manual_11/thumbnail.png"));

    // The mark is set by hand, as for a download under way; the empty address makes the task fail,
    // and the failure has to clear the mark though no cell takes the report.
    Settings::getInstance()->setInt("manual_13_netWork", 1);
    NetRequest::getInstance()->downManual("", "13", data + "manual_13.zip");
    drive("settle");
    EXPECT_EQ(Settings::getInstance()->getInt("manual_13_netWork"), 0);
}

TEST_F(ManualDownload, AnArchiveThatNoCellTakesAndThatCannotBeUnpackedIsThrownAway)
{
    // Taken before the grid is left, since the cell is needed to ask for it.
    const std::string address = cell().getManualUrl();
    play({"key back", "wait 0.3", "server escape .zip"});
    ASSERT_FALSE(NetRequest::getInstance()->getManualPageScene());
    NetRequest::getInstance()->downManual(address, "11", data + "manual_11.zip");
    drive("settle");
    for (const std::string& path : {pages, data + "SuitManual_Tumbix/manual_11/", data + "manual_11.zip"})
        EXPECT_FALSE(files::exists(path)) << path;
}

TEST_F(ManualDownload, TheDeleteDialogSurvivesARebuild)
{
    download();
    play({"tap tag:11/btn_delect", "wait 0.1", "tap key:Cancel", "wait 0.1"});
    EXPECT_TRUE(files::exists(pages));
    play({"tap tag:11/btn_delect", "wait 0.1"});
    // The dialog was opened from a cell that this replaces; Yes must still delete the pages and
    // bring back the download button.
    rebuildGrid();
    play({"wait 0.1", "tap key:Yes", "wait 0.1", "expect tag:11/Button_down"});
    EXPECT_FALSE(files::exists(pages));
}

TEST_F(ManualDownload, ATapOnThePictureOpensTheManualButADragDoesNot)
{
    download();
    // A move of 6 units between down and up is enough to make the touch a drag.
    play({"touch down 0 667 420", "touch move 0 673 420", "touch up 0 673 420", "wait 0.3", "expect-no Node_2"});
    play({"tap tag:11/icon_image", "wait 0.3", "expect Node_2"});
    EXPECT_EQ(NetRequest::getInstance()->getManualTitle(), "Moon Rover");
    EXPECT_FALSE(files::exists(data + "manual_11.zip"));
}

} // namespace
} // namespace tumbix
