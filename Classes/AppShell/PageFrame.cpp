/*
 * Builds the frame that settings-like pages share, out of a layout of the skin. `addPage` has
 * `addLayout` load the layout and wire its back button, then swallows the touches, sets the title
 * and hands back the box for the content. `addRow` and `makeListRow` both draw their rows through
 * `makeRowButton` and `furnishRow`, and differ in the `RowStyle` they pass. No state is kept
 * between calls: what is built lives in the node tree.
 */
#include "AppShell/PageFrame.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"
#include "Widgets/Layout.h"

namespace tumbix::pageFrame {
namespace {

// What sets a page's row apart from a list's row. `arrowShift` is added to the arrow's place, and
// `separatorStretch` scales the line's length alone.
struct RowStyle {
    const char* font;
    float titleLeft;
    float arrowShift;
    float separatorStretch;
};

Ref<Button> makeRowButton()
{
    const std::string picture = skinPath("Texture/write.png");
    auto button = make<Button>(picture, picture);
    button->setName("bg");
    button->setAnchor({});
    return button;
}

// Places everything by the row's present size, so the row must have its size before this call.
void furnishRow(Node& row, const std::string& title, const RowStyle& style)
{
    const float middle = row.height() / 2;
    Sprite* arrow = row.addChild(make<Sprite>(skinPath("Texture/btn_turn.png")));
    arrow->setPosition({row.width() - arrow->width() + style.arrowShift, middle});

    Sprite* line = row.addChild(make<Sprite>(skinPath(Separator)));
    line->setScale({style.separatorStretch, 1.5F});
    line->setPosition({line->width() / 2 + 40, line->height()});

    Label* label = row.addChild(make<Label>(title, style.font, RowFontSize));
    // Half the label's width is added so that titles of any length start at the same left edge.
    label->setPosition({label->width() / 2 + style.titleLeft, middle});
    logDebug("label1%s", title);
}

} // namespace

Node* addLayout(Node& page, const std::string& layout, std::function<void()> back)
{
    Node* root = page.addChild(loadLayout(skinPath(layout)), 1);
    AdaptUIManager::fitAndCenter(root);

    auto* ground = root->require<Sprite>("help_bg");
    // The layout's own picture stays in the tree at opacity 0. It doesn't pass that on, so
    // whatever is nested in it still shows.
    ground->setPassesOpacity(false);
    ground->setOpacity(0);
    // The copy is a child of the page, not of the fitted root, and the root's z of 1 keeps the
    // layout in front of it.
    AdaptUIManager::setFillScreen(page.addChild(make<Sprite>(ground->path())));

    auto* button = root->require<Button>("back");
    placeBack(button);
    button->onClick(std::move(back));
    return root;
}

void placeTitle(Node* plate)
{
    // Gives the plate its distance from the top. The centring must come second, as it replaces the
    // horizontal place set here.
    plate->setPosition(AdaptUIManager::getToLTInByDis(plate, 800, 40, AnchorLeftTop));
    AdaptUIManager::setToHorizontalCentor(plate);
}

void addTitle(Node& root, const std::string& text)
{
    Sprite* plate = root.addChild(make<Sprite>(skinPath(TitlePlate)));
    plate->setAnchor({0.5F, 1});
    Label* label = plate->addChild(make<Label>(text, BoldFont, 34));
    label->setPosition(plate->size().center());
    GlobalFunction::setScaleByWidth(label, plate->width() - 5);
    placeTitle(plate);
}

Sprite* addGround(Node& page, const std::string& picture)
{
    Sprite* ground = page.addChild(make<Sprite>(skinPath(picture)));
    AdaptUIManager::setFillScreen(ground);
    return ground;
}

void placeBack(Node* button)
{
    button->setPosition(AdaptUIManager::getToLTInByDis(button, 40, 30, AnchorLeftTop));
}

TouchListener* swallowTouches(Node& node)
{
    TouchListener* listener = node.addTouchListener();
    listener->swallows = true;
    // A listener gets to swallow a touch only if it claims it, hence the constant true.
    listener->began = [](const Touch&) { return true; };
    return listener;
}

Node* addPage(Node& page, const std::string& titleKey, std::function<void()> back)
{
    // The fallback holds the page by reference, which works because the button that keeps it lies
    // inside that page's tree.
    Node* root = addLayout(
        page, CommonLayout, back ? std::move(back) : [&page] { page.removeFromParent(); });
    swallowTouches(*root);
    Node* menu = root->require("menu");
    menu->setVisible(true);
    menu->require<Label>("Text")->setText(tr(titleKey));
    placeTitle(menu);
    return root->require("Node_help")->require("box");
}

void centerColumn(Node& box)
{
    // Moves the box relative to where it stands, so call it once per box. A box 800 wide goes 800
    // / 4 - 85 = 115 to the right and 100 down.
    box.setPosition(box.position() + Point{box.width() / 4 - 85, -100});
}

Button* addRow(Node& box, int index, const std::string& title)
{
    Button* row = box.addChild(makeRowButton());
    // Rows run downward from index 0 at y 450; index 2 stands at 450 - 2 * 102 = 246.
    row->setPosition({25, 450 - RowPitch * static_cast<float>(index)});
    furnishRow(*row, title, {.font = BoldFont, .titleLeft = 60, .arrowShift = 0, .separatorStretch = 1});
    return row;
}

Ref<Widget> makeListRow(const std::string& title)
{
    auto row = make<Widget>();
    // A bare widget has no size of its own to lay out by, so it takes the button's before
    // `furnishRow` reads it.
    row->setSize(row->addChild(makeRowButton())->size());
    furnishRow(*row, title, {.font = "", .titleLeft = 20, .arrowShift = 60, .separatorStretch = 1.2F});
    return row;
}

} // namespace tumbix::pageFrame
