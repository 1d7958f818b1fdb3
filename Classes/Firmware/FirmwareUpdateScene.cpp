/*
 * Shows the firmware entries that config() holds and hands them over for transfer. A press on the
 * button sends the file names at once if the link is already in ModeTransfer; otherwise it asks
 * for that mode, and a timer reads later whether the switch took place. The robot's verdict comes
 * back as the "queryResult" event, which opens the progress scene, drops an entry or shows a
 * refusal. The button's touch state is the lock these steps share: off while a query is open, on
 * again with an answer or with the transfer mode.
 */
#include "Firmware/FirmwareUpdateScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "AppShell/PopMenu.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Firmware/ProgressLayer.h"

namespace tumbix {
namespace {

constexpr char Separator[] = "Texture/HelpSetSceneUI/update_line.png";
constexpr int SeparatorTag = 1001;
constexpr int ModeDialogZ = 200;

// A language other than these two gives an empty text, so the column stays blank.
std::string inLanguage(const std::string& chinese, const std::string& english)
{
    const eLanguageType language = config().getLanguageType();
    return language == LangCh ? chinese : language == LangEn ? english : "";
}

// The label is anchored at its lower left, so `x` is the column's left edge. In makeRow the name
// starts at 20 with 260 allotted, ending at 280, which leaves 20 before the version at 300.
void addColumn(Node& row, const std::string& text, float x, float width)
{
    auto* label = row.addChild(make<Label>(text, BoldFont, 30));
    label->setAnchor({0, 0});
    label->setPosition({x, 20});
    GlobalFunction::setScaleByWidth(label, width);
}

} // namespace

FirmwareUpdateScene::FirmwareUpdateScene(bool overlay) : overlay_(overlay)
{
    Node* root = pageFrame::addLayout(*this, "Scene/helpSetScene/Balancecommon.xml", [this] { backBtnClick(); });
    root->setZ(100);
    pageFrame::swallowTouches(*root);
    frame_ = root->require("help_bg");
    frame_->require<Label>("text")->setText(tr("Firmware Update"));
    pageFrame::placeTitle(frame_->require("menu"));

    updateButton_ =
        frame_->addChild(make<Button>(skinPath("Texture/ben_update.png"), skinPath("Texture/ben_update_click.png")));
    updateButton_->titleLabel().setStyle({BoldFont, 30});
    updateButton_->setTitle(tr("Updates"));
    updateButton_->setY(VisibleRect::center().y - 200);
    AdaptUIManager::setToHorizontalCentor(updateButton_);
    // The handler needs the single touch phases to colour the title, which a click alone would not
    // give it.
    updateButton_->onTouch([this](Widget&, TouchPhase phase) { oneUpdateSensorClick(phase); });
    // A robot that comes back has left the transfer mode, and a question that went with the link gets no answer,
    // which would leave the button disabled.
    listen("deviceShakeHandle", [this](const Event&) { askForTransferMode(); });
}

void FirmwareUpdateScene::onEnter()
{
    if (blueService().getSwitchNum() == ModeTransfer)
        updateButton_->setTouchEnabled(true);
    else
        askForTransferMode();
    ListInit();
    if (blueService().getIsShakeHands())
        config().downloadBin();
}

// Rebuilds the list from scratch. onEnter can run more than once, and without the removal a second
// list would lie over the first.
void FirmwareUpdateScene::ListInit()
{
    if (list_)
        list_->removeFromParent();
    list_ = frame_->addChild(make<ListView>(Size{Picture(skinPath(Separator)).size().width + 20, 270}));
    list_->setBounces(true);
    list_->setSpacing(20);
    AdaptUIManager::setToScreenCentor(list_);
    for (const firmWare& entry : config().getFirmVector())
        list_->addItem(makeRow(entry));
}

Ref<Node> FirmwareUpdateScene::makeRow(const firmWare& entry)
{
    const auto row = make<Panel>();
    // Both states use the same picture, so a press shows no change. The scale makes the line three
    // times as thick and leaves its width alone.
    auto* line = row->addChild(make<Button>(skinPath(Separator), skinPath(Separator)));
    line->setAnchor({0, 0});
    line->setScale({1, 3});
    line->setTag(SeparatorTag);
    row->setSize({line->width(), 70});
    addColumn(*row, inLanguage(entry.firmName, entry.firm_en_name), 20, 260);
    addColumn(*row, entry.firmVersion, 300, 100);

    auto* notes = row->addChild(
        make<Button>(skinPath("Texture/HelpSetSceneUI/update.png"), skinPath("Texture/HelpSetSceneUI/update_sel.png")));
    notes->setPosition({line->width() - 30, 30});
    // The text is captured by value: the entry may be erased from the vector while its row is
    // still on screen.
    notes->onClick([this, text = inLanguage(entry.updateContent, entry.updata_en_Content)] { tell(text, PopMenu::Z); });
    return row;
}

void FirmwareUpdateScene::oneUpdateSensorClick(TouchPhase phase)
{
    const bool pressed = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    updateButton_->titleLabel().setTextColor(pressed ? Color{220, 38, 38} : White);
    if (phase != TouchPhase::Ended || config().getFirmVector().empty())
        return;
    // A file that has not arrived would reach the controller as firmware without content.
    if (blueService().getIsShakeHands() &&
        !std::ranges::all_of(config().getFirmVector(), ConfigDataManager::isOnPhone)) {
        // The press ends here with the button still enabled, so that the user can try again once
        // the files are there.
        config().downloadBin();
        return tell(tr("check network states"), PopMenu::Z);
    }
    updateButton_->setTouchEnabled(false);
    refusalShown_ = false;
    // Drops the listener of an earlier press, so that one answer is not handled twice.
    stopListening("queryResult");
    listen("queryResult", [this](const Event& event) { Application_QueryResultCallFunc(*event.payload<uint8_t>()); });
    if (blueService().getSwitchNum() == ModeTransfer)
        blueData().firmwareStringNameCallfunc(config().getFirmVector(), FirmwareFile);
    else
        askForTransferMode();
}

void FirmwareUpdateScene::askForTransferMode()
{
    blueService().SwitchState(ModeTransfer);
    timers().once("myupdate", 0.4F, [this] { myupdate(); });
}

// ModeIdle leaves the button as it is, ModeTransfer enables it, and another mode disables it and
// prompts. The file names are not sent from here: after a switch they go with the next press.
void FirmwareUpdateScene::myupdate()
{
    const int mode = blueService().getSwitchNum();
    if (mode == ModeIdle)
        return;
    updateButton_->setTouchEnabled(mode == ModeTransfer);
    if (mode == ModeTransfer)
        return;
    // Clears the recorded mode, so that a later reading with nothing new in it ends at the return
    // above and does not prompt again.
    blueService().setSwitchNum(ModeIdle);
    tell(tr("mode switch unsuccessful"), ModeDialogZ,
         [this] { tell(tr("continue switch download mode"), ModeDialogZ, [this] { askForTransferMode(); }); });
}

void FirmwareUpdateScene::Application_QueryResultCallFunc(int result)
{
    updateButton_->setTouchEnabled(true);
    if (result == AnswerGo) {
        return run(actions::after(0.1F, [] {
            stage().show(ProgressLayer::createScene(FirmwareProgress),
                         GameSceneManager::getSceneChangeByScene(ChangeMoveInB, SceneChangeSeconds));
        }));
    }
    // Fetched before the branches because both the refusal and the emptied list show it.
    const std::string text = ConfigDataManager::getQueryUpdateResult(result).text;
    // The same version is no refusal: the entry is dropped without a prompt unless the list is now
    // empty. Of several refusals in a row the first opens a dialog, and the others stay silent
    // until it is confirmed.
    if (result == AnswerSameVersion)
        config().eraseFirmOne();
    else if (!std::exchange(refusalShown_, true))
        tell(text, PopMenu::Z, [this] { refusalShown_ = false; });
    if (config().getFirmVector().empty()) {
        files::remove(files::writableFolder() + FirmwareFolder);
        tell(text, PopMenu::Z);
    }
}

void FirmwareUpdateScene::tell(const std::string& text, int z, std::function<void()> confirm)
{
    // The captures are copies, since the action runs after the caller's arguments are gone.
    run(actions::after(0.1F, [this, text, z, confirm = std::move(confirm)] {
        addChild(PopMenu::create(tr("prompt"), text, tr("Yes"), "", 1, confirm), z);
    }));
}

void FirmwareUpdateScene::backBtnClick()
{
    if (overlay_)
        removeFromParent();
    else
        goBack();
    // Nothing from here on may touch a member: removeFromParent can have released the last
    // reference to this page.
    blueService().SwitchState(ModeIdle);
    blueData().setIsSendStartData(0);
}

} // namespace tumbix
