#include "Programming/Editor/ProgrammingScene.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "AppShell/ZBands.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/BlueconnectScene.h"
#include "Programming/Core/ElementDrag.h"
#include "Programming/Core/ProgrammingData.h"
#include "Programming/Editor/DownloadCodeLayer.h"
#include "Programming/Editor/ProgramCompiler.h"
#include "Programming/Editor/ProgrammingShowLayer.h"

namespace tumbix {
namespace {

constexpr int PanelZ = 100;
constexpr int OverlayZ = 200;

/// Removes the layer, if one is up, and forgets it; whether one was.
bool takeDown(Node*& layer)
{
    if (!layer)
        return false;
    std::exchange(layer, nullptr)->removeFromParent();
    return true;
}

} // namespace

void ProgrammingScene::onTouchBegin()
{
    ElementDrag::abandon(*this);
    if (isRunning_)
        stopProgram();
    else if (blueService().getIsShakeHands())
        runProgram();
    else
        BlueconnectScene::offer(*this, PopMenu::Z, NoticeZ, "BluetoothNotConnected");
}

void ProgrammingScene::runProgram()
{
    // The compile fills what the panel is made from anew.
    isSentWhole_ = false;
    compileProgram(*nodeBeginElement_);
    if (const auto reason = findExceededLimit(*nodeBeginElement_)) {
        addChild(PopMenu::notice(*reason), PopMenu::Z);
        return;
    }
    logDebug("start------------------------------");
    for (const Statement& statement : statements().getVecBYTE())
        GlobalFunction::logByte(statement);
    logDebug("end------------------------------");

    setRunning(true);
    downloadCodeLayer_ = addChild(make<DownloadCodeLayer>(), OverlayZ);
    blueData().runProgram(statements().getVecBYTE());
}

void ProgrammingScene::stopProgram()
{
    // A stop while sending shows the notices, as the end of the sending would, but no panel: nothing runs.
    if (takeDown(downloadCodeLayer_))
        programmingData().showProNote(this, [] {});
    endRunning();
    isSentWhole_ = false;
    blueData().stopProgram();
}

void ProgrammingScene::endRunning()
{
    takeDown(downloadCodeLayer_);
    if (takeDown(programmingShowLayer_)) {
        // With offline programming on, the program runs on and reads the controls once the robot is back.
        programmingData().releaseControls();
    }
    setRunning(false);
}

void ProgrammingScene::showReportedRun()
{
    // The state outlives the link that reported it, and a robot that is not there runs nothing that Stop could stop.
    const int state = blueService().getOffline();
    if (isRunning_ || !blueService().getIsShakeHands() || (state != OfflineRunning && state != OnlineRunning))
        return;
    setRunning(true);
    if (!isSentWhole_)
        return;
    // The panel covers the canvas, and a block held up would stay so under it.
    ElementDrag::abandon(*this);
    showProgrammingShowLayer();
}

void ProgrammingScene::setRunning(bool running)
{
    isRunning_ = running;
    runButton_->setGlobalZ(running ? LiftedGlobalZ : 0);
    runButton_->setNormalPicture(
        skinPath(running ? "Texture/ProgrammingUI/stop.png" : "Texture/ProgrammingUI/run.png"));
    GlobalFunction::setBtnTitleScaleByWidth(runButton_, tr(running ? "stopProgramming" : "startProgramming"), 20);
}

void ProgrammingScene::removeDownloadCodeLayer()
{
    if (!takeDown(downloadCodeLayer_))
        return;
    isSentWhole_ = true;
    showProgrammingShowLayer();
    programmingData().showProNote(this, [] {});
}

void ProgrammingScene::showProgrammingShowLayer()
{
    if (!programmingData().getMapContainScreen().empty() || !programmingData().getMapContainVirBtn().empty())
        programmingShowLayer_ = addChild(make<ProgrammingShowLayer>(), PanelZ);
}

} // namespace tumbix
