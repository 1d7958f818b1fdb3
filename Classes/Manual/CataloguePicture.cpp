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

/// Looks again when the event names the picture.
EventCallback showAgainOn(Sprite& sprite, const std::string& path)
{
    return [&sprite, path](const Event& event) {
        if (const auto* named = event.payload<std::string>(); named && *named == path)
            showOrStandIn(sprite, path);
    };
}

} // namespace

void showCataloguePicture(Sprite& sprite, const std::string& path)
{
    replaceCataloguePicture(sprite, path);
    sprite.listen(PictureFetchedEvent, showAgainOn(sprite, path));
}

void replaceCataloguePicture(Sprite& sprite, const std::string& path)
{
    sprite.stopListening(PictureFetchedEvent);
    sprite.stopListening(PictureRefusedEvent);
    showOrStandIn(sprite, path);
    // A picture refused as it is decoded shows the mascot, as one refused by its header does.
    sprite.listen(PictureRefusedEvent, showAgainOn(sprite, path));
}

} // namespace tumbix
