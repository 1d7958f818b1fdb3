/*
 * Hands version checks and downloads to the phone, and shows its prompts on the home scene that
 * was last registered. Without a home scene, the prompts are dropped. `compareVersion` shows the
 * stored content, so that has to be set beforehand, while `updateVersion` brings its own.
 */
#include "AppShell/AppUpdate.h"

#include "AppShell/CubeCrossPlatform.h"
#include "AppShell/Home/MainScene.h"
#include "Core/Text.h"
#include "Platform/BluePlugin.h"

namespace tumbix {

void AppUpdate::setCurmainScene(MainScene* home)
{
    home_ = home;
}

void AppUpdate::updateVersion(const std::string& /*title*/, const std::string& content, const std::string& /*address*/)
{
    // The delay runs as an action of the home scene itself, which is why the lambda can hold a
    // plain pointer to it.
    if (MainScene* home = home_)
        home->run(actions::after(0.1F, [home, content] { home->addprompt(content, MainScene::AppPrompt); }));
}

bool AppUpdate::compareVersion(const std::string& version)
{
    const bool newer = BluePlugin().compareVersion(version);
    // Replaces the stored address even when the version is not newer.
    url_ = getCurPlatfrom();
    if (newer && home_)
        home_->addprompt(content_, MainScene::AppPrompt);
    return newer;
}

void AppUpdate::downloadVersion(const std::string& address)
{
    BluePlugin().downloadVersion(address);
}

int AppUpdate::getUpdateChannel()
{
    return BluePlugin().getUpdateChannel();
}

bool AppUpdate::getNetRequestState()
{
    return CubeCrossPlatform::getInstance()->isNetWorkReach() != CubeCrossPlatform::NoNetwork;
}

bool AppUpdate::compareString(const std::string& a, const std::string& b)
{
    const auto older = splitText(a, '.');
    const auto newer = splitText(b, '.');
    // Parts compare as numbers, so 1.10 is newer than 1.9, which a comparison of text would
    // reverse. Equal versions give false.
    return older.size() == newer.size() &&
           std::ranges::lexicographical_compare(older, newer, {}, parseInteger, parseInteger);
}

} // namespace tumbix
