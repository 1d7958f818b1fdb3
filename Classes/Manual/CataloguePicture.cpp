#include "Manual/CataloguePicture.h"

#include "AppShell/ConfigDataManager.h"
#include "DataExchange/Http/NetRequest.h"
#include "Services/Files.h"

namespace tumbix {
namespace {

void showOrStandIn(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    sprite.setPicture(files::exists(path) ? path : "");
    if (sprite.pictureSize() == Size())
        sprite.setPicture(skinPath("Texture/robot.png"));
    fitIntoBox(sprite, box);
}

/// Looks again when the event names the picture.
EventCallback showAgainOn(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    return [&sprite, path, box](const Event& event) {
        if (const auto* named = event.payload<std::string>(); named && *named == path)
            showOrStandIn(sprite, path, box);
    };
}

} // namespace

void showCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    replaceCataloguePicture(sprite, path, box);
    sprite.listen(PictureFetchedEvent, showAgainOn(sprite, path, box));
}

void replaceCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    sprite.stopListening(PictureFetchedEvent);
    sprite.stopListening(PictureRefusedEvent);
    showOrStandIn(sprite, path, box);
    // A picture refused as it is decoded shows the mascot, as one refused by its header does.
    sprite.listen(PictureRefusedEvent, showAgainOn(sprite, path, box));
}

} // namespace tumbix
