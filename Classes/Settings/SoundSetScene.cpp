#include "Settings/SoundSetScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/PageFrame.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Settings/PageParts.h"

namespace tumbix {
namespace {

constexpr int PercentPerStep = 10;

float storedPercent()
{
    return static_cast<float>(truncateToInt(config().getRobotVolume() * PercentPerStep));
}

} // namespace

SoundSetScene::SoundSetScene()
{
    Node* box = pageFrame::addPage(*this, "SoundSet");
    pageFrame::addCard(*box, pageFrame::BlueCard, {130, 290, 872, 210});
    pageFrame::addCaption(*box, "Robotsound", {187, 411});

    slider_ = box->addChild(make<Slider>(skinPath("Texture/HelpSetSceneUI/slider.png"),
                                         skinPath("Texture/HelpSetSceneUI/sliderBG.png"),
                                         skinPath("Texture/HelpSetSceneUI/sliderbtn.png")));
    slider_->setName("robotVolume");
    slider_->setAnchor({1, 0.5F});
    slider_->setPosition({900, 411});
    slider_->setPercent(storedPercent());
    slider_->onChange([this](int, TouchPhase phase) { slider1Callback(phase); });

    const Rect track = slider_->bounds();
    pageFrame::addCaption(*box, "small", {track.x, 352}, 26)->setAnchor(Middle);
    pageFrame::addCaption(*box, "big", {track.right(), 352}, 26)->setAnchor(Middle);
}

void SoundSetScene::slider1Callback(TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    if (!blueService().getIsShakeHands()) {
        // A volume that the robot never heard would only be overwritten by its report on the next connection.
        slider_->setPercent(storedPercent());
        slider_->setEnabled(false);
        run(actions::after(0.1F, [this] { slider_->setEnabled(true); }));
        return BlueconnectScene::offerSoon(*this);
    }
    const int volume = static_cast<int>(slider_->percent()) / PercentPerStep;
    config().setRobotVolume(volume);
    blueService().volumeCallfunc(volume);
}

} // namespace tumbix
