#include "AppShell/Home/MainScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/Home/BatteryRules.h"
#include "AppShell/PopMenu.h"
#include "AppShell/VisibleRect.h"
#include "Core/Log.h"
#include "Services/Settings.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr Point GaugeCorner{130, 40};
constexpr float CellStep = 18;

} // namespace

void MainScene::addBanner()
{
    banner_ = addChild(make<Sprite>(skinPath("Texture/MainSceneUI/ElectricityBG.png")));
    banner_->setAnchor({0.5F, 1});
    banner_->setPosition(VisibleRect::top() - Point{0, 3});

    statusText_ = banner_->addChild(make<Label>("", BoldFont, 30));
    statusText_->setPosition(banner_->size().center() + Point{0, 25});
    statusText_->setTextColor(Black);

    Node* batteryNode = banner_->addChild(loadLayout(skinPath("Scene/MainScene/batteryNode.xml")));
    batteryNode->setVisible(false);
    batteryImage_ = batteryNode->require("Image_1");

    addToGauge("Texture/MainSceneUI/batteryBG.png", 0);
    addElectricity(BatteryCells);
    getVoltagefun();
}

Sprite* MainScene::addToGauge(const char* picture, int cell)
{
    auto* sprite = banner_->addChild(make<Sprite>(skinPath(picture)));
    sprite->setAnchor({0, 0});
    sprite->setPosition(GaugeCorner + Point{CellStep * float(cell), 0});
    return sprite;
}

void MainScene::addElectricity(int cells)
{
    for (int cell = 0; cell < cells; ++cell)
        addToGauge("Texture/MainSceneUI/battery.png", cell);
}

void MainScene::moveElectricity(int covers)
{
    // During one visit the gauge only falls, so a reading that wavers does not make it flicker.
    for (; covers_ < covers; ++covers_)
        addToGauge("Texture/MainSceneUI/battery_bg.png", BatteryCells - 1 - covers_);
}

void MainScene::getVoltagefun()
{
    // TODO(wire): the controller link
}

void MainScene::showCharge()
{
    // TODO(wire): the controller link
}

void MainScene::onTransitionFinished()
{
    // TODO(wire): the controller link
}

void MainScene::showLink(bool connected)
{
    showLinkButton(connected);
    statusText_->setText(tr(connected ? "Bluetooth to connect" : "Not connected blue"));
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
    // TODO(wire): the controller link
    toggleLink();
}

void MainScene::toggleLink()
{
    // TODO(wire): the controller link
    goForward(SceneBlueconnect);
}

void MainScene::threeDisconnect()
{
    // TODO(wire): the controller link
}

void MainScene::updateShakeHand()
{
    // TODO(wire): the controller link
}

} // namespace tumbix
