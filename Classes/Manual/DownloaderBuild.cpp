/*
 * Shows one manual of the catalogue as a cell and takes it through download, unpacking, opening
 * and deletion. initDownStaues works out the state from the disk and a stored flag, and
 * changeCurStaues makes the widgets match it. downCallback starts the download, whose progress,
 * success and error are handled by onTaskProgress, onFileTaskSuccess and onTaskError. Unpacking
 * may outlast the call that starts it, so watchUnpacking polls for the thumbnail, which marks a
 * manual as complete.
 */
#include "Manual/DownloaderBuild.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CubeCrossPlatform.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Http/ManualFiles.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/CataloguePicture.h"
#include "Manual/ManualPageScene.h"
#include "Scene/Stage.h"
#include "Services/Settings.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"
#include "Widgets/Slider.h"

namespace tumbix {
namespace {

constexpr Rect TapArea{-120, -80, 245.5F, 240};
constexpr float TapSlack = 5;
constexpr float PressedScale = 0.95F;
constexpr float NoticeDelay = 0.1F;
constexpr float UnpackWatchSeconds = 0.1F;
constexpr char UnpackWatch[] = "unpackWatch";
/// The catalogue's picture, and the downloaded manual's thumbnail in its place.
constexpr PictureBox ManualPicture{ManualPictureSide, 0.5F};

bool isOffline()
{
    return CubeCrossPlatform::getInstance()->isNetWorkReach() == CubeCrossPlatform::NoNetwork;
}

void showFailureToast()
{
    blueService().showToast(tr("Network connection failed"));
}

std::string flagOf(int manualId)
{
    return manuals::downloadFlag(std::to_string(manualId));
}

} // namespace

DownloaderBuild::DownloaderBuild(const manual& record, int index)
    : record_(record), curIndex_(index), manualTag_(parseInteger(record.manual_id)),
      zipPath_(files::writableFolder() + manuals::key(manualTag_) + ".zip"),
      subDirector_(manuals::pageFolder(manuals::manualCache(), manualTag_))
{
    addTapListener();
    findNodes();
    bar_->setPercent(record.percent);
    // Must come before the state is read for the view: when offline it clears the flag, which
    // would otherwise make the cell show a running download.
    checkIntertState();
    changeCurStaues(initDownStaues());
    // The cell before this one may have left while its archive was being unpacked.
    if (downloadStautes_ != DownDownloaded && files::exists(zipPath_))
        watchUnpacking();
}

// Null when there is no grid or the manual has no cell in it.
DownloaderBuild* DownloaderBuild::shownCell(int manualId)
{
    const ManualPageScene* grid = NetRequest::getInstance()->getManualPageScene();
    return grid ? grid->getCurScrollView()->content().childByTag<DownloaderBuild>(manualId) : nullptr;
}

void DownloaderBuild::findNodes()
{
    root_ = addChild(loadLayout(skinPath("Scene/ManualScene/Manual_set_Node.xml")));
    root_->require<Label>("model_text")->setText(record_.nameIn(config().getLanguageType()));
    frame_ = root_->require<Sprite>("Image_box");
    icon_ = root_->require<Sprite>("icon_image");
    barGround_ = root_->require("LoadingBar_bg");
    bar_ = root_->require<ProgressBar>("LoadingBar_1");

    const auto button = [this](const char* name, const char* titleKey, void (DownloaderBuild::*action)()) {
        auto* found = root_->require<Button>(name);
        GlobalFunction::setBtnTitleScaleByWidth(found, tr(titleKey), 20);
        found->onClick(std::bind_front(action, this));
        return found;
    };
    downloadButton_ = button("Button_down", "DownManual", &DownloaderBuild::downCallback);
    deleteButton_ = button("btn_delect", "Delete", &DownloaderBuild::removeImageElement);
    openButton_ = button("btn_open", "Open", &DownloaderBuild::openImageElement);
    for (Button* regular : {deleteButton_, openButton_})
        regular->titleLabel().setFont(skinPath(RegularFont));
}

void DownloaderBuild::addTapListener()
{
    // Checked when the touch begins and again when it ends, so a finger that has left the area
    // does not open the manual.
    const auto opens = [this](const Touch& touch) {
        return getTouchEnabled() && TapArea.contains(toLocal(touch.location)) && isUnclippedAt(touch.location);
    };
    TouchListener* listener = addTouchListener();
    listener->began = [this, opens](const Touch& touch) {
        isTap_ = true;
        if (opens(touch))
            root_->setScale(PressedScale);
        return opens(touch);
    };
    listener->moved = [this](const Touch& touch) {
        const Point moved = touch.location - touch.start;
        // Once the finger has strayed more than 5 on either axis the touch stays a drag: 6 to the
        // right and back again opens nothing.
        isTap_ = isTap_ && std::abs(moved.x) <= TapSlack && std::abs(moved.y) <= TapSlack;
    };
    listener->cancelled = [this](const Touch&) { root_->setScale(1); };
    listener->ended = [this, opens](const Touch& touch) {
        root_->setScale(1);
        if (isTap_ && opens(touch))
            openImageElement();
    };
}

void DownloaderBuild::checkIntertState() const
{
    if (initDownStaues() != DownDownloaded && isOffline()) {
        Settings::getInstance()->setInt(flagOf(manualTag_), 0);
        showFailureToast();
    }
}

// The order decides. A .tmp beside the archive outweighs even a thumbnail, and a thumbnail
// outweighs the flag, so the flag counts only when neither file is there.
enumDownStatues DownloaderBuild::initDownStaues() const
{
    if (files::exists(zipPath_ + ".tmp"))
        return DownNotDownloaded;
    if (files::exists(thumbnailPath()))
        return DownDownloaded;
    return Settings::getInstance()->getInt(flagOf(manualTag_)) == 1 ? DownDownloading : DownNotDownloaded;
}

void DownloaderBuild::changeCurStaues(enumDownStatues state)
{
    downloadStautes_ = state;
    downloadButton_->setEnabled(true);
    // This state only frees the download button; the widgets keep the look they had before.
    if (state == DownTaskError) {
        logDebug("TaskError");
        return;
    }
    const bool downloaded = state == DownDownloaded;
    downloadButton_->setVisible(state == DownNotDownloaded);
    barGround_->setVisible(state == DownDownloading);
    bar_->setVisible(state == DownDownloading);
    deleteButton_->setVisible(downloaded);
    openButton_->setVisible(downloaded);
    frame_->setPicture(skinPath(downloaded ? "Texture/ManualSceneUI/image_box_success.png"
                                           : "Texture/ManualSceneUI/jingtaishouce.png"));
    // The thumbnail must not listen for fetched pictures, or the arrival of the catalogue's
    // picture would replace it. The other branch does listen, as its picture may still be on the
    // way.
    if (downloaded) {
        replaceCataloguePicture(*icon_, thumbnailPath(), ManualPicture);
    } else {
        showCataloguePicture(*icon_, record_.picturePath, ManualPicture);
    }
}

void DownloaderBuild::downCallback()
{
    if (isOffline()) {
        showFailureToast();
        run(actions::after(NoticeDelay,
                           [] { stage().scene()->addChild(PopMenu::notice("check network states"), PopMenu::Z); }));
        return;
    }
    // Stays disabled until changeCurStaues runs, normally at the first progress, so that a second
    // tap cannot start the same download again.
    downloadButton_->setEnabled(false);
    NetRequest::getInstance()->downManual(getManualUrl(), std::to_string(manualTag_), zipPath_);
    // Lets a cell that is built while the download runs start out as downloading.
    Settings::getInstance()->setInt(flagOf(manualTag_), 1);
}

void DownloaderBuild::onTaskProgress(float percent)
{
    if (downloadStautes_ != DownDownloading)
        changeCurStaues(DownDownloading);
    bar_->setPercent(percent);
}

void DownloaderBuild::onFileTaskSuccess()
{
    blueService().unzip(zipPath_, subDirector_);
    // If the thumbnail is there when unzip returns, the manual is ready. Otherwise the bar stands
    // full and polling takes over.
    if (files::exists(thumbnailPath())) {
        changeCurStaues(DownDownloaded);
        return;
    }
    onTaskProgress(100);
    watchUnpacking();
}

void DownloaderBuild::watchUnpacking()
{
    timers().every(UnpackWatch, UnpackWatchSeconds, [this] {
        // The thumbnail is looked for first, so a missing archive counts as a failure only when
        // there is no thumbnail either.
        if (files::exists(thumbnailPath())) {
            timers().cancel(UnpackWatch);
            changeCurStaues(DownDownloaded);
        } else if (!files::exists(zipPath_)) {
            // The phone throws away an archive that it cannot unpack: the download came to nothing.
            timers().cancel(UnpackWatch);
            // onTaskError leaves the flag alone; left at 1, it would make the next cell for this
            // manual show a running download.
            Settings::getInstance()->setInt(flagOf(manualTag_), 0);
            onTaskError("the archive could not be unpacked");
        }
    });
}

void DownloaderBuild::onTaskError(const std::string& /*message*/)
{
    run(actions::after(NoticeDelay, showFailureToast));
    changeCurStaues(DownNotDownloaded);
}

void DownloaderBuild::openImageElement()
{
    files::remove(zipPath_);
    // A tap on the cell gets here in other states than downloaded too; without a folder there is
    // nothing to open.
    if (!files::isFolder(subDirector_))
        return;
    NetRequest* client = NetRequest::getInstance();
    client->setManualtype(manuals::key(manualTag_));
    client->setManualUrl(subDirector_);
    client->setManualTitle(root_->require<Label>("model_text")->text());
    goForward(SceneManualBuild);
}

void DownloaderBuild::removeImageElement()
{
    files::remove(zipPath_);
    if (!files::isFolder(subDirector_))
        return;
    // Only the id is captured, so once the question is up, its answer does not need this cell to
    // exist.
    run(actions::after(0, [id = manualTag_] {
        stage().scene()->addChild(PopMenu::question("sure delete it", [id] { deleteManual(id); }), PopMenu::Z);
    }));
}

// Works without a cell: the flag and the pages go in any case, and a cell is redrawn only if the
// grid has one for this manual.
void DownloaderBuild::deleteManual(int manualId)
{
    Settings::getInstance()->setInt(flagOf(manualId), 0);
    files::remove(manuals::pageFolder(manuals::manualCache(), manualId));
    if (DownloaderBuild* cell = shownCell(manualId))
        cell->changeCurStaues(DownNotDownloaded);
}

// Drops the old pages, then downloads as if the button had been tapped. The removal must come
// first, because onFileTaskSuccess and watchUnpacking would take an old thumbnail for the end of
// the new unpacking.
void DownloaderBuild::manualUpdate()
{
    NetRequest* client = NetRequest::getInstance();
    files::remove(zipPath_);
    Settings::getInstance()->setInt(client->getManualtype(), 0);
    files::remove(subDirector_);
    changeCurStaues(DownNotDownloaded);
    downCallback();
    client->setIs_manual_update(-1);
}

} // namespace tumbix
