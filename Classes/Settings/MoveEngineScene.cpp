#include "Settings/MoveEngineScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Settings/PageParts.h"

namespace tumbix {
namespace {

struct ModeTexts {
    const char* name;
    const char* question;
};

/// By `DriveMode`.
constexpr ModeTexts Modes[] = {
    {"balance", "switch to Self-balancing mode"},
    {"Freecontrol", "switching to a free control mode"},
};
constexpr float ModePitch = 98;

bool alignBodyLeft(Node* node)
{
    auto* body = node->tag() == PopMenu::BodyTag ? dynamic_cast<Label*>(node) : nullptr;
    if (body)
        body->setAlignment(Align::Start);
    return body != nullptr;
}

} // namespace

MoveEngineScene::MoveEngineScene()
{
    Node* box = pageFrame::addPage(*this, "engine", [] { goForward(SceneHelpset); });
    pageFrame::addCard(*box, pageFrame::WhiteCard, {27, 336, 1078, 244});
    for (const DriveMode mode : {SelfBalancing, FreeControl}) {
        const float drop = ModePitch * static_cast<float>(mode);
        pageFrame::addCaption(*box, Modes[mode].name, {87, 511 - drop})->setTextColor({51, 51, 51});
        pageFrame::addSeparator(*box, {67, 462 - drop});
        boxes_[mode] = pageFrame::addCheckBox(*box, {1065, 511 - drop});
        boxes_[mode]->setTag(mode);
        boxes_[mode]->onChange([this, mode](bool) { choose(mode); });
    }
}

void MoveEngineScene::showMode()
{
    for (CheckBox* box : boxes_)
        box->setChecked(box->tag() == config().getModeType());
}

void MoveEngineScene::choose(DriveMode mode)
{
    showMode();
    if (!blueService().getIsShakeHands())
        BlueconnectScene::offerSoon(*this);
    else if (mode != config().getModeType())
        run(actions::after(0.1F, [this, mode] { confirm(mode); }));
}

void MoveEngineScene::confirm(DriveMode mode)
{
    const auto change = [this, mode] {
        // The link may have dropped while the question was open.
        if (!blueService().getIsShakeHands())
            return;
        config().setModeType(mode);
        blueService().chooseMachine(mode);
        showMode();
    };
    PopMenu* question = addChild(PopMenu::question(Modes[mode].question, change), PopMenu::Z);
    GlobalFunction::ergodicNodeChildern(question, alignBodyLeft);
}

} // namespace tumbix
