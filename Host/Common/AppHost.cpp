/*
 * Builds, drives and takes down the app with the simulated phone, robot and server around it. The
 * constructor prepares the folders and the phone before it creates the app, then launches it. From
 * then on the owner passes in time through step and fingers through touch. The stage, the
 * singletons and the main thread's queue belong to the whole process, so the destructor has to
 * clear them for the next host.
 */
#include "Common/AppHost.h"

#include "AppShell/AppLifecycle.h"
#include "Core/Log.h"
#include "Core/MainThread.h"
#include "DataExchange/Http/ServerSettings.h"
#include "Render/Texture.h"
#include "Services/Files.h"
#include "Widgets/EditBox.h"

#include <unistd.h>

namespace tumbix {
namespace {

namespace fs = std::filesystem;

// Goes by the place of the executable, not the working folder: /opt/t/bin/tumbix looks in
// /opt/t/share/tumbix.
std::string resourceFolder()
{
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tumbix";
    if (!fs::is_directory(folder))
        throw std::runtime_error("the resources are missing from " + folder.string());
    return folder;
}

void pointAtServer(std::string url)
{
    url.erase(url.find_last_not_of('/') + 1);
    ServerSettings& settings = *ServerSettings::getInstance();
    settings.apiEndpoint = settings.webHost = url;
    if (const char* word = std::getenv("TUMBIX_SIGNING_WORD"))
        settings.signingWord = word;
}

} // namespace

AppHost::DataFolder::DataFolder(const std::string& wanted)
{
    const std::string resources = resourceFolder();
    std::string folder = wanted.empty() ? fs::temp_directory_path() / "tumbix-XXXXXX" : fs::absolute(wanted);
    // Here mkdtemp writes the final name into `folder` itself. For a folder that the user named,
    // temporary_ stays empty, so the destructor does not delete it.
    if (wanted.empty() && mkdtemp(folder.data()))
        temporary_ = folder;
    if (!files::isWritableFolder(folder))
        throw std::runtime_error("cannot write to the data folder " + folder);
    files::setFolders(resources, folder);
}

AppHost::DataFolder::~DataFolder()
{
    // Runs after the app, phone, robot and server are gone, because dataFolder_ is the first
    // member declared.
    if (!temporary_.empty())
        files::remove(temporary_);
}

AppHost::AppHost(const Options& options)
    : dataFolder_(options.data), server_(options.server.empty() ? std::make_unique<sim::Server>() : nullptr),
      robot_(options.simulatedController ? std::make_unique<sim::Robot>() : nullptr), phone_(robot_.get()),
      app_(createApplication())
{
    setLogVerbose(options.verbose);
    phone_.notch = options.notch;
    stage().setScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    stage().setSystemLanguage(options.systemLanguage);
    pointAtServer(server_ ? server_->url() : options.server);
    if (!app_->onLaunch())
        stage().quit();
    stage().step(0);
    // The splash's pictures decode while the host opens its screen.
    TextureCache::getInstance()->decodeAhead();
}

AppHost::~AppHost()
{
    // Does nothing if the app is already in the background, so it hears onBackground once.
    setBackground(true);
    stage().clear();
    app_.reset();
    clearMainThreadQueue();
    destroySingletons();
    // Drops what was posted while the singletons went, which would otherwise wait for the next
    // host.
    clearMainThreadQueue();
}

void AppHost::step(double seconds)
{
    // The robot and the radio go on while the app is away from the screen; what they report waits in its queue.
    phone_.advance(seconds);
    if (!background_)
        stage().step(seconds);
}

void AppHost::touch(TouchPhase phase, std::span<const Finger> fingers)
{
    if (stage().isPaused())
        return;
    EditBox* box = EditBox::focused();
    // A Began event needs at least one finger here, since front() is read.
    if (box && phase == TouchPhase::Began && !box->worldBounds().contains(fingers.front().location))
        box->endEditing();
    stage().touch(phase, fingers);
}

void AppHost::setBackground(bool background)
{
    if (std::exchange(background_, background) == background)
        return;
    if (background) {
        app_->onBackground();
    } else {
        app_->onForeground();
        stage().requestDraw();
    }
}

} // namespace tumbix
