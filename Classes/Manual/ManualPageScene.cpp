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
#include "Widgets/ScrollBar.h"

namespace tumbix {
namespace {

constexpr int Columns = 3;
/// How far above the middle of its row a cell stands.
constexpr float CellLift = 30;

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
    scrollView_->onScroll([this] { placeScrollBar(*scrollView_, *scrollBar_); });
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
    placeScrollBar(*scrollView_, *scrollBar_);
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
