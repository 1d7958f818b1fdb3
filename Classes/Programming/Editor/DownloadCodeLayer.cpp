/*
 * Shows falling columns of digits behind a title, with a repeating sound, while a program is being
 * written to the controller. The constructor stacks mask, columns, background and title by `Level`
 * and fills the middle of the width with columns from `addColumn`. Each column then runs its own
 * endless action, so nothing has to be updated from outside.
 */
#include "Programming/Editor/DownloadCodeLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/AudioCache.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/LayerMask.h"
#include "Scene/Label.h"
#include "Scene/Sprite.h"

namespace tumbix {
namespace {

enum Level { MaskZ = -1, ColumnsZ = 2, BackgroundZ = 3, TitleZ = 4 };

/// No digits fall behind the title.
constexpr Size ClearArea{300, 100};
constexpr double FirstColumnShare = 0.2;
constexpr double LastColumnShare = 0.8;
constexpr int LeastColumnGap = 5;

} // namespace

DownloadCodeLayer::DownloadCodeLayer()
{
    const Point center = VisibleRect::center();
    addChild(make<LayerMask>(), MaskZ);
    addChild(make<Label>(tr("Program is written to"), BoldFont, 30), TitleZ)->setPosition(center);
    AdaptUIManager::setFillScreen(
        addChild(make<Sprite>(skinPath("Texture/ProgrammingUI/bg_play_animation.png")), BackgroundZ));

    const Rect clear = Rect::between(center - ClearArea.center(), center + ClearArea.center());
    Node* columns = addChild(make<ClipNode>(clear, true), ColumnsZ);
    // The body advances x by the column's width and a random gap. On a width of 1000, columns
    // start from 200 up to just below 800, and the last may reach past that.
    for (double x = FirstColumnShare * width(); x < LastColumnShare * width();) {
        x += addColumn(*columns, static_cast<float>(x));
        x += LeastColumnGap + getRandomValue(10);
    }
    run(actions::forever(actions::after(1, [] { AudioCache::getInstance()->playEffect("programdownload.wav"); })));
}

float DownloadCodeLayer::addColumn(Node& parent, float x)
{
    using namespace actions;
    const bool faint = getRandomValue(20) > 9;
    Sprite* column = parent.addChild(make<Sprite>(
        skinPath(faint ? "Texture/ProgrammingUI/number_play_002.png" : "Texture/ProgrammingUI/number_play_001.png")));
    column->setOpacity(faint ? 80 : 180);

    const Point top{x, height()};
    // Starts above the screen by the layer's width less a random part: 960 for a width of 1000 and
    // a draw of 40.
    column->setPosition(top + Point{0, width() - static_cast<float>(getRandomValue(100))});
    const auto seconds = static_cast<float>(1.8 - 0.01 * getRandomValue(30));
    // One pass moves the column down by the full height, then puts it back at the top.
    const Action scroll = forever(sequence({moveBy(seconds, {0, -height()}), place(top)}));
    // The approach from above happens once; the endless scroll starts only when it has ended.
    column->run(sequence({actions::moveTo(seconds, top), call([column, scroll] { column->run(scroll); })}));
    return column->width();
}

} // namespace tumbix
