#include "Manual/ManualPageScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/DownloaderBuild.h"
#include "Scene/Label.h"
#include "Services/Settings.h"

namespace tumbix {
namespace {

constexpr int Columns = 3;
/// How far above the middle of its row a cell stands.
constexpr float CellLift = 30;
constexpr float LeastThumbLength = 48;

} // namespace

void ManualPageScene::initUI()
{
    Node* root = pageFrame::addLayout(*this, "Scene/ManualScene/Manual_Scroll_Layer.xml", goBack);
    onBackKey(*this);
    Node* menu = root->require("menu");
    GlobalFunction::setTextScaleByBgWidth(menu->require<Label>("text"), tr("Set manual"), 120);
    pageFrame::placeTitle(menu);

    scrollView_ = root->require<ScrollView>("ScrollView_1");
    scrollView_->setZ(20);
    scrollBar_ = root->require("scroll_bar");
    scrollView_->onScroll([this] { placeScrollBar(); });
    listen(UpdateManualEvent, [this](const Event&) { addManualLayer(); });
}

void ManualPageScene::onEnter()
{
    NetRequest::getInstance()->setManualPageScene(this);
}

void ManualPageScene::onTransitionFinished()
{
    if (const int count = config().getBuildManualSize(); count > 0)
        Settings::getInstance()->setInt("suitTag", count);
    addManualLayer();
}

void ManualPageScene::onExit()
{
    if (NetRequest* client = NetRequest::findInstance(); client && client->getManualPageScene() == this)
        client->setManualPageScene(nullptr);
}

void ManualPageScene::addManualLayer()
{
    scrollView_->content().removeAllChildren();
    const std::vector<manual> manuals = config().getbuildManualData();
    cellCount_ = static_cast<int>(manuals.size());
    scrollView_->setContentSize({getInitSize().width, getInitSize().height * static_cast<float>(rowCount())});

    for (int index = 0; index < cellCount_; ++index) {
        const auto cell = make<DownloaderBuild>(manuals[index], index);
        setManualPosition(cell, index);
        cell->setTag(cell->getManualtag());
        manualUpdate(scrollView_->content().addChild(cell));
    }
    placeScrollBar();
}

void ManualPageScene::placeScrollBar()
{
    const float height = scrollView_->content().height();
    const float range = height - scrollView_->height();
    scrollBar_->setVisible(range > 0);
    if (range <= 0)
        return;
    Node* thumb = scrollBar_->require("scroll_thumb");
    const float length = std::max(scrollBar_->height() * scrollView_->height() / height, LeastThumbLength);
    const float below = 1 - std::clamp(scrollView_->scrollOffset().y / range, 0.F, 1.F);
    thumb->setSize({thumb->width(), length});
    thumb->setY((scrollBar_->height() - length) * below + length / 2);
}

int ManualPageScene::rowCount() const
{
    return (cellCount_ - 1) / Columns + 1;
}

void ManualPageScene::setManualPosition(Node* cell, int index) const
{
    const auto column = static_cast<float>(index % Columns);
    const int rowsBelow = rowCount() - 1 - index / Columns;
    cell->setPosition({(column + 0.5F) * (getInitSize().width / Columns),
                       (static_cast<float>(rowsBelow) + 0.5F) * getInitSize().height + CellLift});
}

void ManualPageScene::manualUpdate(DownloaderBuild* cell)
{
    if (cell->tag() != NoTag && cell->tag() == NetRequest::getInstance()->getIs_manual_update())
        cell->manualUpdate();
}

} // namespace tumbix
