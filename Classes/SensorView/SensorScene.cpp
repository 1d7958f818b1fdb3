/*
 * Shows the attached sensors and the phone's sensors in two lists and switches between them by
 * visibility. The constructor loads the layout, fills both lists, selects the controller tab and
 * then fits everything to the screen, in that order, because the fit measures the filled phone
 * list. A "sensorChange" event rebuilds the controller cards and the count, while the phone list
 * is filled once. Each rebuild also refreshes the queue of pending updates, so the queue follows
 * the list.
 */
#include "SensorView/SensorScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "SensorView/SensorRows.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

// Passed in place of a coordinate or size to leave that axis as it is.
constexpr float Keep = -1;
constexpr float TopMargin = 30;

// Wraps the row in a panel of the same size and returns the row itself, so the caller can go on to
// initData. The row must therefore have its size once it is constructed.
template <class Row>
Row* addRow(ListView& list, const Ref<Row>& row)
{
    return list.addItem(make<Panel>(row->size()))->addChild(row);
}

std::string countText()
{
    return formatText("%s:%lu", tr("SensorCount"), SensorTool::getInstance()->getSensorList()->size());
}

/// Puts this point of the node on the screen's vertical centre line, `down` below its top.
void hangFromTop(Node* node, float down, eAnchorPointType point)
{
    // Two steps, one per axis: the first sets the height and keeps x, the second sets x to half
    // the width and keeps the new height.
    node->setPosition(AdaptUIManager::getToLTInByDis(node, Keep, down, point));
    node->setPosition(AdaptUIManager::getToLTInByRatio(node, 0.5F, Keep, point));
}

} // namespace

SensorScene::SensorScene()
{
    initUI();
    // Registered after initUI, so the list and label that the handler changes already exist.
    listen("sensorChange", [this](const Event&) { onSensorListChanged(); });
}

SensorScene::~SensorScene()
{
    logDebug("~SensorScene");
}

void SensorScene::initUI()
{
    Node* root = addChild(loadLayout(skinPath("Scene/sensorScene/sensorScene.xml")));
    root->require<Button>("btn_return")->onClick(goBack);
    onBackKey(*this);

    controllerTab_ = root->require<Button>("btn_infinite");
    phoneTab_ = root->require<Button>("btn_phone");
    controllerList_ = root->require<ListView>("lv_infinite");
    phoneList_ = root->require<ListView>("lv_phone");
    root->require("lv_master")->setVisible(false);
    for (Button* tab : {controllerTab_, phoneTab_, root->require<Button>("btn_master")})
        tab->onClick([this, tab] { onTouchChangeType(tab); });
    GlobalFunction::setBtnTitleScaleByWidth(controllerTab_, tr("PhysicalSensor"), 20);
    GlobalFunction::setBtnTitleScaleByWidth(phoneTab_, tr("VirtualSensor"), 20);

    countLabel_ = root->addChild(make<Label>(countText(), "", 32), 20);
    countLabel_->setTextColor(Color::hex(0x566179));

    initInfinite();
    initPhone();
    // Needs countLabel_, which it shows or hides, so the label is created earlier.
    onTouchChangeType(controllerTab_);
    fitToScreen(root);
}

void SensorScene::fitToScreen(Node* root)
{
    AdaptUIManager::fitAndCenter(root);
    AdaptUIManager::setFillScreen(root->require("bg"));
    // The margin comes off both sides: a visible width of 1334 and a margin of 44 leave 1246.
    const float width = stage().visibleSize().width - 2 * blueService().getLiuHaiPixel();
    // The phone's few rows stand in the middle of a wide screen rather than at its left.
    const float phoneRows = phoneList_->content().width() * AdaptUIManager::getTrueScale(phoneList_).x;
    for (ListView* list : {controllerList_, phoneList_}) {
        // With 1246 available, phone rows 900 wide give a list of 900, and rows 1500 wide are held
        // to 1246 and scroll.
        AdaptUIManager::setWorldConentSize(list, {list == phoneList_ ? std::min(width, phoneRows) : width, Keep});
        list->setPosition(AdaptUIManager::getToRTInByRatio(list, 0.5F, Keep, AnchorCenter));
    }
    pageFrame::placeBack(root->require("btn_return"));
    hangFromTop(controllerTab_, TopMargin, AnchorRightTop);
    hangFromTop(phoneTab_, TopMargin, AnchorLeftTop);
    // Placed below the tabs: a tab height of 60 puts the label 90 from the top.
    hangFromTop(countLabel_, controllerTab_->height() + TopMargin, AnchorTopCenter);
}

void SensorScene::initInfinite()
{
    refreshUpdateQueue();
    // Read before the items are removed and put back after the refill, so that a sensor coming or
    // going doesn't throw the user back to the start of the list.
    const Point scrolled = controllerList_->scrollOffset();
    controllerList_->removeAllItems();
    for (const Sensor& sensor : *SensorTool::getInstance()->getSensorList())
        addRow(*controllerList_, make<SensorPhysical>())->initData(sensor);
    controllerList_->scrollTo(scrolled);
}

void SensorScene::initPhone()
{
    for (const int type : SensorTool::getInstance()->getSensorPhoneList())
        addRow(*phoneList_, make<SensorVirtual>())->initData(type);
}

void SensorScene::initMaster()
{
    for (const std::string frame : {"FrameAddLayer", "FrameSelfLayer", "FrameSelfLayer", "FrameSelfLayer"})
        addRow(*require<ListView>("lv_master"), loadLayout(skinPath("Scene/ProgrammingScene/" + frame + ".xml")));
}

void SensorScene::onSensorListChanged()
{
    initInfinite();
    countLabel_->setText(countText());
}

void SensorScene::onTouchChangeType(const Button* tab)
{
    // The selected tab is the disabled one.
    for (const auto& [button, list] : {std::pair{controllerTab_, controllerList_}, {phoneTab_, phoneList_}}) {
        button->setEnabled(button != tab);
        button->titleLabel().setTextColor(button == tab ? White : Color::hex(0x1B2437));
        list->setVisible(button == tab);
    }
    // A tab other than these two hides both lists above but leaves the count as it was.
    if (tab == controllerTab_ || tab == phoneTab_)
        countLabel_->setVisible(tab == controllerTab_);
}

} // namespace tumbix
