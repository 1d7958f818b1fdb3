/*
 * Shows a manual page by page: the page sprites keep their places on a strip, and the strip moves
 * to bring one to the screen. The constructor depends on its order: the file list comes first,
 * then background and layout, then the sprites, and last the contents panel, which needs the page
 * count. Buttons and chapters change the page through updateNodePosition(), which undoes the zoom,
 * swaps textures and places the strip. The page reached is stored under key_ on exit and read back
 * when the viewer is built for the same key.
 */
#include "Manual/ManualBuildLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/PageFrame.h"
#include "AppShell/VisibleRect.h"
#include "Core/Log.h"
#include "DataExchange/Http/ManualFiles.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/GuideBuildLayer.h"
#include "Manual/ManualContents.h"
#include "Services/Settings.h"
#include "Widgets/Button.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

enum ButtonTag { BackTag = 32, PreviousTag = 64, NextTag = 128 };

constexpr float PagesPerSecond = 3;

/// A page is larger than the screen, and slow to decode: the viewer shows around it while it is decoded.
void showFitted(Sprite& page, const std::string& file)
{
    // A page that stays in the window across a page change already has its file and is not
    // requested again.
    if (page.path() != file) {
        TextureCache::getInstance()->showWhenDecoded(file);
        page.setPicture(file);
    }
    if (page.pictureSize() != Size())
        AdaptUIManager::setFillScreen(&page, false, false);
}

// A page without a picture is skipped. The destructor comes here too, so the cache is looked up in
// a way that allows for there being none.
void release(Sprite& page)
{
    if (page.path().empty())
        return;
    if (TextureCache* textures = TextureCache::findInstance())
        textures->remove(page.path());
    page.setPicture({});
}

} // namespace

ManualBuildLayer::ManualBuildLayer() : key_(NetRequest::getInstance()->getManualtype())
{
    pushFilename();
    addBackground();
    const int stored = Settings::getInstance()->getInt(key_);
    // The stored number may not fit the files found now; out of range, the manual opens at page 0.
    currentPage_ = stored >= 0 && stored < std::ssize(pageFiles_) ? stored : 0;

    Node* root = addChild(loadLayout(skinPath("Scene/ManualScene/ManualBuildLayer.xml")), -1);
    strip_ = root->require("Node_2");
    toolBar_ = root->require("Node_1");
    buildToolBar();
    setSpritePosition(currentPage_);
    updateNodePosition(currentPage_, false);
    addBuildDirectoy();

    addMultiTouchListener(std::bind_front(&ManualBuildLayer::onTouches, this));
    onBackKey(*this, [] {
        if (!config().takeDialogMark())
            goBack();
    });
}

// The body runs before the base class is destroyed, so the sprites can still be asked for their
// paths.
ManualBuildLayer::~ManualBuildLayer()
{
    for (Sprite* page : pages_)
        release(*page);
}

// The opposite of stripPosition(): on a screen 1000 wide, page 2 lies 2000 right of the centre,
// and the strip at x -2000 brings it back to the centre.
Point ManualBuildLayer::slotCentre(int page)
{
    return VisibleRect::center() - stripPosition(page);
}

Point ManualBuildLayer::stripPosition(int page)
{
    return {VisibleRect::right().x * static_cast<float>(-page), 0};
}

bool ManualBuildLayer::isPageComplete() const
{
    // On a screen 1000 wide, x -2000 leaves no remainder and is page 2 at rest, while -1500 leaves
    // -500, halfway between two pages.
    return truncateToInt(strip_->position().x) % truncateToInt(VisibleRect::right().x) == 0;
}

void ManualBuildLayer::pushFilename()
{
    folder_ = NetRequest::getInstance()->getManualUrl();
    pageFiles_ = listPages(folder_);
}

void ManualBuildLayer::addBackground()
{
    const std::string own = folder_ + "bg_ManualPageLayer.png";
    const std::string path = files::exists(own) ? own : skinPath("Texture/ManualSceneUI/bg_ManualPageLayer.png");
    AdaptUIManager::setFillScreen(addChild(make<Sprite>(path), -100));
}

void ManualBuildLayer::buildToolBar()
{
    toolBar_->setPosition({0, HiddenToolBarY});
    Sprite* plate = toolBar_->addChild(make<Sprite>(skinPath(pageFrame::TitlePlate)), 7);
    plate->setPosition(VisibleRect::top() - Point{0, 55});
    Label* title = toolBar_->addChild(make<Label>(NetRequest::getInstance()->getManualTitle(), BoldFont, 32), 10);
    title->setPosition(plate->position());
    title->setMaxWidth(plate->width() - plate->height());

    auto* back = toolBar_->require<Button>("Button_back");
    back->setTag(BackTag);
    back->setPosition(VisibleRect::leftTop() + Point{85, -75});
    back->onClick([this, back] { btncallback(back); });
    AdaptUIManager::setMinScale(back, true);
}

void ManualBuildLayer::addBuildDirectoy()
{
    // Without usable contents the tool bar gets no contents button, so enableContentsButton() has
    // to allow for a missing panel.
    const auto chapters = readChapters(folder_, config().getLanguageType());
    if (!chapters)
        return;
    std::vector<guideStruct> entries;
    // The page number is captured by value, since the chapters are gone by the time an entry is
    // tapped.
    for (const Chapter& chapter : *chapters)
        entries.push_back(
            {chapter.picture, chapter.name, [this, page = chapter.page] { updateNodePosition(page, false); }});
    GuideBuildLayer* panel = toolBar_->addChild(make<GuideBuildLayer>(std::move(entries), tr("Menu")), 12);
    panel->setTag(GuideBuildLayer::Tag);
    panel->setBuildManualCustom(tr("directory"), getPageCount() - 1);
}

void ManualBuildLayer::enableContentsButton(bool enabled) const
{
    if (const Node* panel = toolBar_->childByTag(GuideBuildLayer::Tag))
        panel->childByTag<Button>(GuideBuildLayer::ContentsButtonTag)->setEnabled(enabled);
}

void ManualBuildLayer::setSpritePosition(int index)
{
    if (pageFiles_.empty()) {
        logDebug("vector is nullptr object!");
        return;
    }
    touchArea_ = VisibleRect::getVisibleRect();
    for (int page = 0; page < std::ssize(pageFiles_); ++page)
        pages_.emplace_back(strip_->addChild(make<Sprite>()))->setPosition(slotCentre(page));
    // Loading comes first because it fits the page to the screen. The scale found on this page
    // then serves as the unzoomed scale of the whole manual.
    loadSprite(index);
    fitScale_ = scale_ = pinchBaseScale_ = pages_[index]->scale().x;
}

void ManualBuildLayer::loadSprite(int index)
{
    // Shifts the window inwards at the ends so that it still spans three pages: of 10 pages, index
    // 0 loads 0 to 2, index 4 loads 3 to 5 and index 9 loads 7 to 9.
    const int middle = index == 0 ? 1 : index == getPageCount() - 1 ? index - 1 : index;
    for (int page = 0; page < getPageCount(); ++page) {
        if (std::abs(page - middle) <= 1)
            showFitted(*pages_[page], pageFiles_.at(page));
        else
            release(*pages_[page]);
    }
    // The constructor accounts for the first two loads; unused textures are purged from the third
    // on.
    if (windowLoads_++ >= 2)
        removeSpriteByIndex(middle);
}

void ManualBuildLayer::removeSpriteByIndex(int middle) const
{
    // With 10 pages this spares pages 0, 1, 8 and 9, where the window's middle is 1 or 8.
    if (middle != 1 && middle != getPageCount() - 2)
        TextureCache::getInstance()->removeUnused();
}

void ManualBuildLayer::resetZoom()
{
    scale_ = pinchBaseScale_ = fitScale_;
    if (currentPicture_) {
        currentPicture_->stopAllActions();
        setManualScale(fitScale_);
    }
}

void ManualBuildLayer::updateNodePosition(int index, bool animate)
{
    if (pages_.empty()) {
        logDebug("vector empty");
        return;
    }
    // Must come before currentPicture_ changes, so that the page being left gets its unzoomed
    // scale back.
    resetZoom();
    currentPage_ = std::clamp(index, 0, getPageCount() - 1);
    if (currentPage_ != index)
        logDebug(index < 0 ? "ModelPageNode::out_of_range: vector min" : "ModelPageNode::out_of_range: vector max");
    loadSprite(currentPage_);
    currentPicture_ = pages_[currentPage_];

    const Point target = getCurNodeStartPosition();
    strip_->stopAllActions();
    if (animate && currentPage_ == index) {
        // Timed by the way still to go: a full page takes a third of a second, half a page a
        // sixth.
        const float pages = (target - strip_->position()).length() / VisibleRect::getVisibleRect().width;
        strip_->run(actions::ease(actions::moveTo(pages / PagesPerSecond, target), easing::sineOut));
    } else {
        strip_->setPosition(target);
    }
}

void ManualBuildLayer::btncallback(const Node* sender)
{
    switch (sender ? sender->tag() : NoTag) {
    case BackTag: goBack(); break;
    case PreviousTag: updateNodePosition(std::max(currentPage_ - 1, 0), false); break;
    case NextTag: updateNodePosition(std::min(currentPage_ + 1, getPageCount() - 1), false); break;
    default: break;
    }
}

void ManualBuildLayer::saveCurPage() const
{
    Settings::getInstance()->setInt(key_, currentPage_);
}

std::string ManualBuildLayer::getVersion_manual() const
{
    // The id follows the first underscore: "x_12" gives "12". Without one, npos + 1 wraps round to
    // 0 and the whole key is the id.
    const std::string id = key_.substr(key_.find('_') + 1);
    const std::string stored = Settings::getInstance()->getString(manuals::versionKey(id));
    return stored.empty() ? manual().localVersion : stored;
}

} // namespace tumbix
