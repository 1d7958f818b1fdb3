#include "Settings/PageParts.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/PageFrame.h"

namespace tumbix::pageFrame {

void addCard(Node& box, const char* picture, const Rect& area)
{
    Sprite* card = box.addChild(Sprite::nineSlice(skinPath(picture)), -1);
    card->setSize(area.size());
    card->setPosition(area.center());
}

Label* addCaption(Node& box, const std::string& key, Point left, float fontSize)
{
    Label* label = box.addChild(make<Label>(tr(key), "", fontSize));
    label->setAnchor({0, 0.5F});
    label->setPosition(left);
    return label;
}

Sprite* addSeparator(Node& box, Point left)
{
    Sprite* line = box.addChild(make<Sprite>(skinPath(Separator)));
    line->setAnchor({});
    line->setPosition(left);
    return line;
}

CheckBox* addCheckBox(Node& box, Point right)
{
    CheckBox* checkBox = box.addChild(
        make<CheckBox>(skinPath("Texture/HelpSetSceneUI/chebox.png"), skinPath("Texture/HelpSetSceneUI/chebox1.png")));
    checkBox->setAnchor({1, 0.5F});
    checkBox->setPosition(right);
    return checkBox;
}

ListView* addList(Node& help, float left)
{
    const float rowHeight = Picture(skinPath(Separator)).size().height + RowPitch;
    ListView* list = help.addChild(make<ListView>(Size{1104, 5 * rowHeight}), 10);
    list->setPosition({left, 62});
    return list;
}

} // namespace tumbix::pageFrame
