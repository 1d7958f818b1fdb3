#include "Settings/SeniorsetScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Settings/PageParts.h"

namespace tumbix {
namespace {

enum SlaveState { SlaveOn = 1, SlaveOff = 2 };

void addHiddenCalibration(Node& box)
{
    Button* button = box.addChild(make<Button>(skinPath("Texture/btn_longYT.png"), skinPath("Texture/btn_longY.png")));
    button->setAnchor({});
    button->setPosition({462, 77});
    button->titleLabel().setFontSize(32);
    button->setTitle(tr("balance calibration"));
    button->onClick([] { logDebug("平衡校准按钮"); });
    button->setVisible(false);
}

} // namespace

SeniorsetScene::SeniorsetScene()
{
    Node* box = pageFrame::addPage(*this, "Advanced Set");
    pageFrame::centerColumn(*box);
    pageFrame::addCard(*box, pageFrame::BlueCard, {24, 330, 686, 250});
    pageFrame::addCaption(*box, "Offline programming", {87, 511});
    pageFrame::addSeparator(*box, {67, 462});
    pageFrame::addCaption(*box, "offlineExplained", {87, 406}, 26)->setBox({563, 0});

    offlineBox_ = pageFrame::addCheckBox(*box, {650, 511});
    offlineBox_->setChecked(config().getOffline());
    offlineBox_->setName("offline");
    offlineBox_->onChange([this](bool) { CheboxCallback(); });

    slaveBox_ = pageFrame::addCheckBox(*box, {650, 413});
    slaveBox_->setChecked(config().getSlaveState());
    slaveBox_->onChange([this](bool) { Chebox1Callback(); });
    slaveBox_->setVisible(false);

    CheckBox* thirdBox = pageFrame::addCheckBox(*box, {650, 315});
    thirdBox->onChange([this](bool) { Chebox2Callback(); });
    thirdBox->setVisible(false);
    addHiddenCalibration(*box);
}

bool SeniorsetScene::isRobotThere()
{
    if (!blueService().getIsShakeHands())
        BlueconnectScene::offerSoon(*this);
    return blueService().getIsShakeHands();
}

void SeniorsetScene::CheboxCallback()
{
    if (isRobotThere()) {
        const bool on = !config().getOffline();
        blueService().outRunCardCallfunc(on ? 1 : 0);
        blueService().setOffline(on ? OfflineStopped : OnlineStopped);
        config().setOffline(on);
    }
    offlineBox_->setChecked(config().getOffline());
}

void SeniorsetScene::Chebox1Callback()
{
    if (isRobotThere()) {
        const bool on = !config().getSlaveState();
        blueService().outRunSlaveState(on ? SlaveOn : SlaveOff);
        config().setSlaveState(on);
    }
    slaveBox_->setChecked(config().getSlaveState());
}

void SeniorsetScene::Chebox2Callback()
{
    offlineBox_->setChecked(false);
    slaveBox_->setChecked(false);
}

} // namespace tumbix
