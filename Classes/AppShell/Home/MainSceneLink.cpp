/*
 * Shows the link to the robot and its battery on the home banner, and ends the link on request.
 * The gauge is a row of cells that covers hide from the right; battery data becomes a number of
 * covers, and these stay until the link is shown as lost. Once the scene has moved in, device
 * events drive both displays. The covers and the count of disconnect tries are kept between calls.
 */
#include "AppShell/Home/MainScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Home/BatteryRules.h"
#include "AppShell/PopMenu.h"
#include "AppShell/VisibleRect.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "DataExchange/Http/NetRequest.h"
#include "Services/Settings.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr Point GaugeCorner{130, 40};
constexpr Point BoltCentre{110, 51};
/// Where the link's text stands, above the gauge.
constexpr Point TextCentre{219, 91};
constexpr float CellStep = 18;
constexpr int MostDisconnectTries = 3;

/// Marked as the app's own doing, so that no prompt offers to reconnect.
void endLink()
{
    // Set before disconnecting, so that the mark is in place when the link goes.
    // onTransitionFinished resets it.
    blueService().setDisconnectState(DisconnectByApp);
    blueService().disconnect();
}

} // namespace

void MainScene::addBanner()
{
    banner_ = addChild(make<Sprite>(skinPath("Texture/MainSceneUI/ElectricityBG.png")));
    banner_->setAnchor({0.5F, 1});
    banner_->setPosition(VisibleRect::top() - Point{0, 3});

    statusText_ = banner_->addChild(make<Label>("", BoldFont, 30));
    statusText_->setTextColor(Black);
    statusText_->setPosition(TextCentre);
    gauge_ = banner_->addChild(make<Node>());
    gauge_->addChild(make<Sprite>(skinPath("Texture/MainSceneUI/bolt.png")))->setPosition(BoltCentre);

    Node* batteryNode = banner_->addChild(loadLayout(skinPath("Scene/MainScene/batteryNode.xml")));
    batteryNode->setVisible(false);
    batteryImage_ = batteryNode->require("Image_1");

    // The ground goes in before the cells so that they lie over it. The reading comes last,
    // because its covers must lie over the cells.
    addToGauge("Texture/MainSceneUI/batteryBG.png", 0);
    addElectricity(BatteryCells);
    getVoltagefun();
}

Sprite* MainScene::addToGauge(const char* picture, int cell)
{
    auto* sprite = gauge_->addChild(make<Sprite>(skinPath(picture)));
    sprite->setAnchor({0, 0});
    // Cells count from 0 at the left: cell 9 stands at x = 130 + 9 * 18 = 292.
    sprite->setPosition(GaugeCorner + Point{CellStep * float(cell), 0});
    return sprite;
}

void MainScene::addElectricity(int cells)
{
    for (int cell = 0; cell < cells; ++cell)
        addToGauge("Texture/MainSceneUI/battery.png", cell);
}

// The number of covers already placed gives the next cell: going from 5 to 7 covers hides cells 4
// and 3 and leaves 0 to 2 in view. A count no higher than the present one changes nothing.
void MainScene::moveElectricity(int covers)
{
    // While one robot stays connected the gauge only falls, so a reading that wavers does not make it flicker.
    while (int(covers_.size()) < covers)
        covers_.push_back(addToGauge("Texture/MainSceneUI/battery_bg.png", BatteryCells - 1 - int(covers_.size())));
}

void MainScene::fillGauge()
{
    // The list is emptied as well, so that no pointer to a removed sprite stays and the next
    // connection starts from a full gauge.
    for (Sprite* cover : std::exchange(covers_, {}))
        cover->removeFromParent();
}

// Works from the raw reading, whereas showCharge applies the voltage ratio and goes through a
// percentage.
void MainScene::getVoltagefun()
{
    BlueDataManager& data = blueData();
    if (!data.getIsAccordingVoltage())
        return;
    logDebug("voltage======%d", data.getVoltage());
    data.setPrevoltage(std::max(data.getPrevoltage(), 1));
    moveElectricity(coversForReading(data.getVoltage(), data.getvoltageType() == VoltageFalling));
}

void MainScene::showCharge()
{
    BlueDataManager& data = blueData();
    if (!data.getIsAccordingVoltage())
        return;
    const int percent = chargePercent(data.getVoltage() / data.getVoltageRatio());
    // The stored value keeps the lowest percentage for the falling type and the highest for any
    // other. The gauge takes the fresh percentage instead, and moveElectricity keeps it from
    // rising.
    if (data.getvoltageType() == VoltageFalling) {
        data.setPrevoltage(std::min(data.getPrevoltage(), percent));
        logDebug("endshow===%d", data.getPrevoltage());
    } else {
        data.setPrevoltage(std::max(data.getPrevoltage(), percent));
    }
    moveElectricity(coversForCharge(percent));
}

void MainScene::onTransitionFinished()
{
    listen("deviceConnected", [this](const Event&) { showLink(true); });
    listen("deviceDisconnected", [this](const Event&) { showLink(false); });
    listen("deviceVoltage", [this](const Event&) { run(actions::after(0, [this] { showCharge(); })); });
    listen("chargingModeEvent", [this](const Event&) { getVoltagefun(); });

    BlueService& link = blueService();
    // The link may have dropped while the scene was moving in and not yet listening.
    showLink(link.getIsShakeHands());
    link.setDisconnectState(DisconnectUnasked);
    link.SwitchState(ModeIdle);

    Settings& settings = *Settings::getInstance();
    settings.setBool("instruction", true);
    if (settings.getBool("updateApplication")) {
        // Cleared before the request, so that the next home scene does not ask again.
        settings.setBool("updateApplication", false);
        NetRequest::getInstance()->updateApplication(true);
    }
}

void MainScene::showLink(bool connected)
{
    if (!connected)
        fillGauge();
    showLinkButton(connected);
    statusText_->setText(tr(connected ? "Bluetooth to connect" : "Not connected blue"));
    // Fitted after the text is set, since the scale depends on the new text's width.
    GlobalFunction::setScaleByWidth(statusText_, banner_->width() - 100);
}

void MainScene::showLinkButton(bool connected)
{
    constexpr char Connected[] = "Texture/MainSceneUI/btn_bluetoothN.png";
    bluetoothButton_->setPictures(skinPath(connected ? Connected : "Texture/MainSceneUI/btn_bluetoothNT.png"),
                                  skinPath(connected ? Connected : "Texture/MainSceneUI/btn_bluetoothST.png"));
    batteryImage_->setVisible(connected);
}

void MainScene::onTouchBluetooth()
{
    if (SensorTool::getInstance()->isLocationEnable()) {
        logDebug("定位权限开启");
        toggleLink();
        return;
    }
    logDebug("定位权限未开启");
    run(actions::after(0.1F, [this] {
        // The notice's callback goes on to toggleLink without testing the location setting again.
        parent()->addChild(PopMenu::notice("Bluetooth permissions", [this] { toggleLink(); }), PopMenu::Z);
    }));
}

// Without a connection this opens the connect scene. A connection that has no handshake is ended
// at once, and only a complete link asks first.
void MainScene::toggleLink()
{
    const BlueService& link = blueService();
    if (!link.getIsConnected()) {
        BlueconnectScene::openScene();
    } else if (!link.getIsShakeHands()) {
        endLink();
    } else {
        const auto confirm = [this] {
            endLink();
            // Switches the button at once; the text and the covers follow when deviceDisconnected
            // arrives.
            showLinkButton(false);
        };
        addChild(PopMenu::question("blueconnectW", confirm), PopMenu::Z);
    }
}

void MainScene::threeDisconnect()
{
    blueService().disconnect();
}

// While the link stays up, the first three ticks each ask for a disconnect. The fourth, or an
// earlier one that finds the link gone, cancels the timer, clears the handshake and resets the
// count for the next use.
void MainScene::updateShakeHand()
{
    BlueService& link = blueService();
    if (disconnectTries_ < MostDisconnectTries && link.getIsConnected()) {
        link.disconnect();
        ++disconnectTries_;
        return;
    }
    timers().cancel(DisconnectTimer);
    link.setIsShakeHands(false);
    disconnectTries_ = 0;
}

} // namespace tumbix
