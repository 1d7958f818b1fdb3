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

} // namespace

void showCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    replaceCataloguePicture(sprite, path, box);
    sprite.listen(PictureFetchedEvent, [&sprite, path, box](const Event& event) {
        if (const auto* fetched = event.payload<std::string>(); fetched && *fetched == path)
            showOrStandIn(sprite, path, box);
    });
}

void replaceCataloguePicture(Sprite& sprite, const std::string& path, const PictureBox& box)
{
    sprite.stopListening(PictureFetchedEvent);
    showOrStandIn(sprite, path, box);
}

} // namespace tumbix
