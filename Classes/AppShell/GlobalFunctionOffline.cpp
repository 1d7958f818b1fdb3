/*
 * Holds an action back while the controller runs a program on its own. A prompt asks first, its
 * confirming button sends the stop, and the answer closes the prompt and runs the action.
 */
#include "AppShell/GlobalFunction.h"

#include "AppShell/CultrureService.h"
#include "AppShell/PrompBoxLayer.h"
#include "DataExchange/Bluetooth/BlueDataManager.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Scene/Stage.h"

namespace tumbix {
namespace {

void stopProgramThen(PrompBoxLayer* box, const std::function<void()>& action)
{
    box->showSetTxtContent2(tr("StoppingProgramming"));
    // A lost link takes the stop along: its answer never comes, and the link's own prompt tells of it.
    box->listen("deviceDisconnected", [box](const Event&) { box->removeFromParent(); });
    blueData().stopProgram(box->guard([box, action] {
        // If the box was closed while the stop was under way, the answer comes too late and the
        // action is dropped.
        if (!box->isOnStage())
            return;
        box->removeFromParent();
        action();
    }));
}

} // namespace

void GlobalFunction::IsOfflineAndShow(std::function<void()> action)
{
    if (blueService().getOffline() != OfflineRunning) {
        action();
        return;
    }
    auto* box = stage().scene()->addChild(make<PrompBoxLayer>());
    box->setTitleString(tr("prompt"));
    box->showSetTxtContent2(tr("IsStopProgramming"));
    box->setCallback2([box, action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        stopProgramThen(box, action);
        // From here on a tap closes the box and sends no second stop. This replaces the callback
        // that owns the action, so it has to come after stopProgramThen has copied it.
        box->setCallback2([box](Widget&, TouchPhase later) {
            if (later == TouchPhase::Ended)
                box->removeFromParent();
        });
    });
}

} // namespace tumbix
