#include "Manual/CataloguePicture.h"

#include "AppShell/ConfigDataManager.h"
#include "DataExchange/Http/NetRequest.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

void showOrStandIn(Sprite& sprite, const std::string& path)
{
    sprite.setPicture(files::exists(path) ? path : "");
    if (sprite.pictureSize() == Size())
        sprite.setPicture(skinPath("Texture/robot.png"));
}

} // namespace

void showCataloguePicture(Sprite& sprite, const std::string& path)
{
    replaceCataloguePicture(sprite, path);
    sprite.listen(PictureFetchedEvent, [&sprite, path](const Event& event) {
        if (const auto* fetched = event.payload<std::string>(); fetched && *fetched == path)
            showOrStandIn(sprite, path);
    });
}

void replaceCataloguePicture(Sprite& sprite, const std::string& path)
{
    sprite.stopListening(PictureFetchedEvent);
    showOrStandIn(sprite, path);
}

} // namespace tumbix
