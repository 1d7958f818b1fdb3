/*
 * Makes a titled button and plays a frame animation over a given button. The animation takes its
 * number of frames from a property list, and its sprite removes itself at the end.
 */
#include "AppShell/LevelButton.h"

#include "AppShell/Constants.h"
#include "Core/Text.h"
#include "Services/Files.h"

#include <tinyxml2.h>

namespace tumbix {
namespace {

/// One picture for each key of the property list's "frames" dictionary.
std::vector<std::string> framesOf(const std::string& propertyList)
{
    tinyxml2::XMLDocument document;
    document.Parse(files::read(propertyList).value_or("").c_str());
    auto key = tinyxml2::XMLHandle(document).FirstChildElement().FirstChildElement("dict").FirstChildElement("key");
    const auto isFrames = [](const char* name) { return name && std::string_view(name) == "frames"; };
    // Steps along the keys to "frames" or to the end. The handle tolerates missing elements, so an
    // unreadable file simply gives no frames.
    while (key.ToElement() && !isFrames(key.ToElement()->GetText()))
        key = key.NextSiblingElement("key");

    std::vector<std::string> frames;
    // The dictionary is the element after its key, and only its direct keys count: three of them
    // give 1.png to 3.png.
    for (key = key.NextSiblingElement().FirstChildElement("key"); key.ToElement(); key = key.NextSiblingElement("key"))
        frames.push_back(formatText("%d.png", frames.size() + 1));
    return frames;
}

} // namespace

Button* LevelButton::createBUtton(std::string normal, std::string pressed, std::string title, Point position)
{
    button_ = make<Button>(std::move(normal), std::move(pressed));
    button_->setPosition(position);
    button_->titleLabel().setStyle({BoldFont, 16});
    button_->titleLabel().setTextColor({253, 247, 92});
    button_->setTitle(std::move(title));
    // button_ keeps the button alive until the caller has added it; another call lets go of the
    // former one.
    return button_;
}

void LevelButton::addSpriteF(Button* button)
{
    // The flag belongs to this object and not to the button, so a second call does nothing even
    // for another button.
    if (std::exchange(animated_, true))
        return;
    auto* sprite = button->addChild(make<Sprite>("1.png"), 100);
    sprite->setPosition(button->size().center());
    sprite->run(actions::sequence({actions::animate(framesOf("buttonPlist.plist"), 1.F / 30), actions::removeSelf()}));
}

} // namespace tumbix
