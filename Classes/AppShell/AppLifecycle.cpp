#include "AppShell/AppLifecycle.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/StartScene.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "DataExchange/Bluetooth/SensorTool.h"
#include "Services/Files.h"

namespace tumbix {

AppLifecycle::~AppLifecycle()
{
    logDebug("The app is ending");
    if (BlueService* link = BlueService::findInstance())
        link->disconnect();
    logDebug("The link is closed");
}

bool AppLifecycle::onLaunch()
{
    // What an app killed while it wrote or fetched a file left, before anything is written or fetched. Every file that
    // the app writes whole lies in its folder or in a folder of it.
    files::removeLeftovers(files::writableFolder());
    GameSceneManager::getInstance()->initData();
    stage().setTitle("Tumbix");
    stage().setFrameInterval(1.0 / 60);
    stage().setDesignHeight(DesignSize.height);
    SensorTool::getInstance();
    stage().show(StartScene::createScene());
    return true;
}

void AppLifecycle::onBackground()
{
    // A paused app hears no request for data, so the move that lets go of the joysticks cannot wait for one.
    stage().cancelTouches();
    if (BlueService* link = BlueService::findInstance(); link && link->getIsRobotMove())
        link->sendPendingCommand();
    stage().setPaused(true);
    config().SaveConfigJson(ConfigFile);
}

void AppLifecycle::onForeground()
{
    stage().setPaused(false);
}

std::unique_ptr<Application> createApplication()
{
    logDebug("Creating the application");
    return std::make_unique<AppLifecycle>();
}

} // namespace tumbix
