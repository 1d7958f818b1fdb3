/*
 * Opens and saves program files, asks for a name and decides whether leaving needs a save. A read
 * or a successful save updates the name, the folders, the text and the noted waits together, and
 * isUnchanged later compares the canvas with that text. On leaving, a changed program goes from
 * readyToSavaFile through the name dialog and confirmName to saveProgrammingFile, and the scene
 * closes once the save has succeeded. The pop-up menu offers the same dialog without leaving.
 */
#include "Programming/Editor/ProgrammingScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/InputBoxLayer.h"
#include "AppShell/LayerMask.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "Programming/Core/ControlElements.h"
#include "Programming/Core/ElementDrag.h"
#include "Programming/Core/ElementTree.h"
#include "Programming/Editor/ProgramCanvas.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

constexpr char MoreMenuName[] = "MoreMenuLayerMask";
constexpr int MoreMenuZ = 100;
constexpr float MoreMenuSeconds = 0.2F;
constexpr int LeastNameLimit = 10;

Widget::TouchCallback whenReleased(std::function<void()> action)
{
    return [action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            action();
    };
}

/// The text that tells why a name that is no plain file name is refused.
const char* refusalOf(std::string_view name)
{
    if (name.empty())
        return "FileNameNotNull";
    if (name == "." || name == "..")
        return "FileNameOnlyDots";
    return "FileNameInvalid";
}

} // namespace

std::string programFolder()
{
    return files::writableFolder() + ProgrammingFileFolder;
}

void ProgrammingScene::readProgrammingFile(const std::string& name, const std::string& savePath,
                                           const std::string& openPath, const std::string& displayName)
{
    const std::string folder = openPath.empty() ? programFolder() : openPath;
    // A file that cannot be read becomes an empty text and goes through the same check as a
    // damaged one.
    std::string text = files::read(folder + name).value_or("");
    const JsonDocument document(text);
    if (!document.exists())
        logDebug("Json Parse error");
    // The check comes before any change to the canvas or the file fields, so the early return
    // leaves the editor as it was.
    const auto file = ProgramFile::check(document, ElementBase::isBlockType);
    if (!file) {
        addChild(PopMenu::notice("OpenFileFailed"), NoticeZ);
        return;
    }

    ElementDrag::abandon(*this);
    // Loading yields the begin block of the loaded program, and later saves and runs start from
    // this pointer.
    nodeBeginElement_ = programCanvas::load(*nodeProgrammingBg_, *file);
    fileName_ = displayName.empty() ? name : displayName;
    fileSavePath_ = savePath.empty() ? programFolder() : savePath;
    fileOpenPath_ = folder;
    // The text is kept exactly as read, because isUnchanged compares it character by character
    // with the serialised canvas.
    fileSaveData_ = std::move(text);
    keepSavedWaits();
}

std::string ProgrammingScene::getSaveData()
{
    ElementDrag::abandon(*this);
    return programCanvas::serialise(*nodeProgrammingBg_, *nodeBeginElement_);
}

bool ProgrammingScene::saveProgrammingFile(const std::string& name, bool saveAs)
{
    std::string text = getSaveData();
    // The order matters: the name is checked before it becomes part of a path, and the folder is
    // made before the file is written.
    const bool saved = files::isPlainName(name) && files::createFolder(fileSavePath_) &&
                       files::writeAtomically(fileSavePath_ + name, text);
    addChild(PopMenu::notice(saved ? "SaveFileSuccess" : "SaveFileFailed"), NoticeZ);
    if (!saved)
        return false;

    // A rename is a write under the new name followed by removing the old file, so a failed write
    // loses nothing. Renaming "Car" to "Truck" removes "Car", but a program opened from another
    // folder keeps its source file, as does one saved with saveAs.
    if (!saveAs && fileOpenPath_ == fileSavePath_ && !fileName_.empty() && fileName_ != name)
        files::remove(fileSavePath_ + fileName_);
    fileName_ = name;
    fileOpenPath_ = fileSavePath_;
    fileSaveData_ = std::move(text);
    keepSavedWaits();
    return true;
}

void ProgrammingScene::keepSavedWaits()
{
    savedWaits_.clear();
    for (const Ref<Node>& child : nodeProgrammingBg_->children()) {
        if (auto* head = dynamic_cast<ElementBase*>(child.get())) {
            for (ElementBase* block : ElementTree::inOrder(*head)) {
                // The Ref keeps a wait alive after its block has left the canvas, so isUnchanged
                // can still set its time.
                if (block->isPartner() && block->getElementType() == sElementTpye::DeltaTimeE)
                    savedWaits_.emplace_back(block, block->value(DeltaTimeElement::TimeKey));
            }
        }
    }
}

bool ProgrammingScene::isUnchanged()
{
    // Each call exchanges the times in the blocks with those in the list. If the file holds "1"
    // and a compile has set "3", the first call gives the block "1" and keeps "3" in the list, and
    // the second call reverses that. The calls must therefore come in pairs, with no return
    // between them.
    const auto swapTimes = [this] {
        for (auto& [wait, time] : savedWaits_) {
            std::string now = wait->value(DeltaTimeElement::TimeKey);
            wait->setValue(DeltaTimeElement::TimeKey, std::exchange(time, std::move(now)));
        }
    };
    swapTimes();
    const bool unchanged = getSaveData() == fileSaveData_;
    swapTimes();
    return unchanged;
}

void ProgrammingScene::readyToSavaFile()
{
    if (isUnchanged())
        returnScene();
    else
        saveAsFile(false, true);
}

void ProgrammingScene::saveAsFile(bool saveAs, bool leave)
{
    ElementDrag::abandon(*this);
    InputBoxLayer* dialog = addChild(make<InputBoxLayer>(), InputBoxLayer::Z);
    const std::string name = fileName_.empty() ? tr("MyDocument") : fileName_;
    dialog->setTitleString(tr(leave ? "SaveBeforeLeaving" : "NameProgram"));
    dialog->setInputString(name);
    // The limit is at least 10 but grows with the present name, so a longer one still fits: a size
    // of 14 gives 14, a size of 3 gives 10. The size counts bytes, not characters.
    dialog->setInputMaxLength(std::max(LeastNameLimit, static_cast<int>(name.size())));
    dialog->setOKCallback(whenReleased([=, this] { confirmName(*dialog, saveAs, leave); }));
    // When leaving, cancel means leaving without saving. Otherwise the dialog's own cancel
    // behaviour is left in place.
    if (leave)
        dialog->setCancelCallback(whenReleased([this] { returnScene(); }));
}

void ProgrammingScene::confirmName(InputBoxLayer& dialog, bool saveAs, bool leave)
{
    // The name is copied now, since the dialog is already removed when the save uses it, and a
    // question may come in between.
    const std::string name = dialog.getInputString();
    auto save = dialog.guard([=, this, &dialog] {
        dialog.removeFromParent();
        if (!saveProgrammingFile(name, saveAs))
            backKeyUsed_ = false;
        else if (leave)
            returnScene();
    });
    // A refused name leaves the dialog open for another try. Saving "Car" over the same "Car" that
    // is open from the save folder needs no question, while saveAs, another name or another source
    // folder does.
    if (!files::isPlainName(name))
        addChild(PopMenu::notice(refusalOf(name)), NoticeZ);
    else if (files::exists(fileSavePath_ + name) && (saveAs || name != fileName_ || fileOpenPath_ != fileSavePath_))
        addChild(PopMenu::question("SameFileName", save), NoticeZ);
    else
        save();
}

void ProgrammingScene::returnScene()
{
    // Without offline programming the robot is told to stop, because the Stop button goes away
    // with this scene.
    if (isRunning_ && !config().getOffline())
        blueData().stopProgram();
    goBack();
}

void ProgrammingScene::initMoreMenu()
{
    LayerMask* mask = addChild(make<LayerMask>(), MoreMenuZ);
    mask->setName(MoreMenuName);
    Node* menu =
        mask->addChild(GlobalFunction::loadLocalisedLayout("Scene/ProgrammingScene/MoreMenuLayer.xml"), MoreMenuZ + 1);
    // With its left edge at the screen's right edge, the menu starts just out of sight. It slides
    // in from this point and back to it on closing.
    const Point outside = AdaptUIManager::getToRTInByDis(menu, 0, 20, AnchorLeftTop);
    menu->setPosition(outside);
    menu->run(actions::moveTo(MoreMenuSeconds, AdaptUIManager::getToRTInByDis(menu, 20, 20, AnchorRightTop)));

    auto* close = menu->require<Button>("btn_close");
    // The button is disabled so that a second press cannot start the closing again. The opening
    // slide may still be running and is stopped first, and the mask, which owns the menu, stays
    // until the slide out is over.
    close->onClick([=] {
        close->setEnabled(false);
        menu->stopAllActions();
        menu->run(actions::moveTo(MoreMenuSeconds, outside));
        mask->run(actions::sequence({actions::delay(MoreMenuSeconds), actions::removeSelf()}));
    });
    for (const bool saveAs : {false, true}) {
        // The menu is removed last, because the pressed button goes with it.
        menu->require<Button>(saveAs ? "btn_4" : "btn_3")->onClick([this, saveAs] {
            saveAsFile(saveAs, false);
            removeMoreMenu();
        });
    }
    menu->require<Button>("btn_2")->onClick([this] { readyToSavaFile(); });
}

void ProgrammingScene::removeMoreMenu()
{
    if (Node* mask = child(MoreMenuName))
        mask->removeFromParent();
}

} // namespace tumbix
