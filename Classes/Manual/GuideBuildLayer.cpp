/*
 * Puts a contents button over a manual's pages and opens a panel at the right edge, with the
 * chapters in a list and, for a title other than that of "Menu", a box to jump to a page. The rest
 * turns on panel_: createInterface() sets it, the touch listener tests it, and close() starts a
 * slide after which removePanel() clears it and brings the button back. Chapters act through their
 * own jump functions, while the page box looks up the ManualBuildLayer above this node and moves
 * it directly.
 */
#include "Manual/GuideBuildLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/VisibleRect.h"
#include "Core/Log.h"
#include "Manual/CataloguePicture.h"
#include "Manual/ManualBuildLayer.h"
#include "Manual/PictureBox.h"
#include "Widgets/Button.h"
#include "Widgets/EditBox.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

constexpr float PanelWidth = 350;
constexpr float SlideSeconds = 0.36F;
// A finger that strays farther than this from where it went down no longer counts as a tap.
constexpr float TapSlack = 25;
constexpr float PageBoxY = 37;
constexpr float CaptionGap = 6;
constexpr uint8_t Faint = 123;
constexpr Color NearBlack{1, 1, 1};
constexpr char ListFont[] = "fonts/fzlth.TTF";
constexpr char GroundName[] = "guideLayer";

std::string art(const std::string& name)
{
    return skinPath("Texture/ManualSceneUI/" + name);
}

template <class T>
T* place(Node& parent, const Ref<T>& child, Point position, int z = 0)
{
    child->setPosition(position);
    return parent.addChild(child, z);
}

Label* addCaption(Node& ground, const std::string& text, float fontSize, Point position, int z)
{
    Label* label = place(ground, make<Label>(text, BoldFont, fontSize), position, z);
    label->setTextColor(Black);
    return label;
}

Sprite* addLine(Node& parent, Point position, int z)
{
    Sprite* line = place(parent, make<Sprite>(art("ui_underline_guide.png")), position, z);
    line->setOpacity(Faint);
    return line;
}

void setTitle(Button& button, const std::string& text, Color color)
{
    button.setTitle(text);
    button.titleLabel().setFont(ListFont);
    button.titleLabel().setFontSize(20);
    button.titleLabel().setTextColor(color);
}

} // namespace

// The measures of the list's two looks, so that makeItem() can build both kinds of row. The title
// decides between them in createInterface().
struct GuideBuildLayer::ListStyle {
    Size size;
    Point position;
    /// The first item is one unit higher.
    float itemHeight = 0;
    /// Of an item's background and line.
    float indent = 0;
    const char* normal = nullptr;
    const char* pressed = nullptr;
    float backgroundScaleY = 1;
    Point picturePosition;
    PictureBox picture{ChapterPictureSide};
    Point namePosition;
    Color nameColor;

    // On a ground 700 high the list is 520 high and centred at 307, so it leaves 47 units free
    // below and 133 above for the header.
    static ListStyle plain(Size ground)
    {
        return {.size = {ground.width, ground.height - 180},
                .position = ground.center() - Point{0, 43},
                .itemHeight = 64,
                .normal = "ui_promming_null.png",
                .pressed = "help_guide_selected.png",
                .picturePosition = {60, 33},
                .namePosition = {ground.width / 3 - 30, 32.5F},
                .nameColor = White};
    }

    // The list spans y 70 to 590, which keeps the strip around PageBoxY clear for the page box.
    static ListStyle withPageBox(Size ground)
    {
        return {.size = {PanelWidth, 520},
                .position = {ground.width / 2, 330},
                .itemHeight = 99,
                .indent = 35,
                .normal = "ui_promming_nullBig_S.png",
                .pressed = "ui_promming_nullBig.png",
                .backgroundScaleY = 0.8F,
                .picturePosition = {80, 50},
                .picture = {ChapterPictureSide, 0.5F},
                .namePosition = {200, 50},
                .nameColor = NearBlack};
    }

    // `index` must be the chapter's place in chapters_: a touch comes back as a row number, and
    // widgetSelectedCallback() picks the chapter by it.
    Ref<Panel> makeItem(const guideStruct& chapter, int index, float width) const
    {
        auto item = make<Panel>(Size{width, index == 0 ? itemHeight + 1 : itemHeight});
        item->setTag(index);

        Button* background = place(*item, make<Button>(art(normal), art(pressed)), {indent, 0});
        background->setAnchor({});
        background->setScale({1, backgroundScaleY});
        background->setOpacity(Faint);
        Sprite* shown = place(*item, make<Sprite>(), picturePosition);
        // A picture that the archive holds and the app refuses shows the mascot, as a kit's or a manual's does.
        if (chapter.picture.empty())
            fitIntoBox(*shown, picture);
        else
            replaceCataloguePicture(*shown, chapter.picture, picture);

        Button* name = place(*item, make<Button>(), namePosition);
        setTitle(*name, chapter.name, nameColor);
        // What the row has left after the name's start, less a margin of 10: with the page box and
        // a ground 350 wide, 350 - 200 - 10 = 140. The button takes its size from the label
        // afterwards, once this limit is set.
        name->titleLabel().setMaxWidth(width - namePosition.x - 10);
        name->setSize(name->titleLabel().size());
        name->setAnchor({0, 0.5F});
        name->setTouchEnabled(false);

        Sprite* line = addLine(*item, {width / 2 + indent, 0}, 0);
        line->setAnchor({0.5F, 0});
        line->setTag(index);
        return item;
    }
};

GuideBuildLayer::GuideBuildLayer(std::vector<guideStruct> chapters, std::string title)
    : chapters_(std::move(chapters)), title_(std::move(title))
{
    createButton();
    addOutsideTapListener();
}

// Stores the values without touching an open panel. createInterface() reads them when the button
// is pressed, so they must be set before that.
void GuideBuildLayer::setBuildManualCustom(std::string title, int lastPage)
{
    title_ = std::move(title);
    lastPage_ = lastPage;
}

void GuideBuildLayer::createButton()
{
    const std::string picture = art("buttonoption_guide.png");
    Button* button = place(*this, make<Button>(picture, picture, picture), VisibleRect::rightTop() - Point{85, 75});
    button->setTag(ContentsButtonTag);
    button->onClick([this, button] {
        // Stays hidden while the panel is open, so a second press cannot build another panel over
        // the first. removePanel() shows it again.
        button->setVisible(false);
        createInterface();
    });
    AdaptUIManager::setMinScale(button, true);
}

void GuideBuildLayer::addOutsideTapListener()
{
    TouchListener* listener = addTouchListener();
    listener->began = [this](const Touch&) {
        isTap_ = true;
        // With no panel open the touch is left to other listeners.
        return panel_ != nullptr;
    };
    listener->moved = [this](const Touch& touch) {
        // Once lost, the tap stays lost: a finger that strays 30 units and returns to its start
        // does not close the panel.
        isTap_ = isTap_ && (touch.location - touch.start).length() <= TapSlack;
    };
    listener->ended = [this](const Touch& touch) {
        // What the panel leaves free: with the right edge at 1136, x from 0 to 786.
        const Rect outside{0, 0, VisibleRect::right().x - PanelWidth, VisibleRect::top().y};
        // The flag is tested first and so is cleared in any case. A tap during the slide-in has no
        // effect.
        if (std::exchange(isTap_, false) && !isrunnnings() && outside.contains(touch.location))
            close();
    };
    listener->swallows = true;
}

void GuideBuildLayer::createInterface()
{
    panel_ = addChild(make<Node>(), 10);
    // Hangs on this layer and not on panel_, so it keeps still while the panel slides, and
    // removePanel() has to remove it separately.
    ColorLayer* dimming = addChild(make<ColorLayer>(Black.withAlpha(130)), -100);
    dimming->setTag(DimmingTag);

    Sprite* ground = place(*panel_, make<Sprite>(art("ui_setuplayer_guide.png")), VisibleRect::right());
    ground->setAnchor({1, 0.5F});
    ground->setOpacity(229);
    // The ground's 229 stays its own, so the texts and buttons on it are not faded with it.
    ground->setPassesOpacity(false);
    ground->setName(GroundName);
    Node* titleLine = addHeader(*ground);

    if (title_ == tr("Menu")) {
        createListview(*ground, ListStyle::plain(ground->size()));
        return;
    }
    createListview(*ground, ListStyle::withPageBox(ground->size()));
    addPageBox(*ground);
    titleLine->setY(titleLine->position().y + 1.5F);
}

Node* GuideBuildLayer::addHeader(Node& ground)
{
    const auto [width, height] = ground.size();
    GlobalFunction::setScaleByWidth(addCaption(ground, title_, 32, {width / 2, height - 55}, 10), 120);

    const auto button = make<Button>(art("button_close_guide.png"), art("button_close_selected_guide.png"));
    place(ground, button, {width - 55, height - 55}, 10)->setTag(CloseButtonTag);
    button->onClick([this] { close(); });
    return addLine(ground, {width / 2, height - 160}, 10);
}

void GuideBuildLayer::createListview(Node& ground, const ListStyle& style)
{
    // The slide-in is started at the end of this method, so a panel without chapters has neither
    // list nor slide.
    if (chapters_.empty())
        return;
    ListView* list = place(ground, make<ListView>(style.size), style.position, 9);
    list->setAnchor(Middle);
    list->setBounces(true);
    list->onItemTouch([this](int index, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            widgetSelectedCallback(index);
    });
    for (const guideStruct& chapter : chapters_)
        list->addItem(style.makeItem(chapter, list->itemCount(), ground.width()));

    // Starts one ground's width to the right and ends at x 0, the value at which isrunnnings()
    // turns false and taps beside the panel begin to count.
    panel_->setX(ground.width());
    panel_->run(actions::moveTo(SlideSeconds, {}));
}

// An index out of range or a chapter without a jump does nothing. The panel stays open after a
// jump.
void GuideBuildLayer::widgetSelectedCallback(int index)
{
    if (index >= 0 && index < std::ssize(chapters_) && chapters_[index].jump)
        run(actions::call(chapters_[index].jump));
}

void GuideBuildLayer::addPageBox(Node& ground)
{
    const auto* viewer = ancestor<ManualBuildLayer>();
    // The viewer counts from 0 but the box starts at 1, so page 0 shows as 1. jumpCallback() hands
    // the number back as an index, unshifted.
    pageNumber_ = std::max(viewer ? viewer->getCurtagCount() : 0, 1);

    const Sprite* frame = place(ground, Sprite::nineSlice(art("editbox_manual.png")), {95, PageBoxY});
    EditBox* box = place(ground, make<EditBox>(frame->size(), art("ui_promming_null.png")), {105, PageBoxY});
    box->setText(std::to_string(pageNumber_));
    box->label().setFontSize(20);
    box->label().setTextColor({150, 150, 150});
    box->setDigitsOnly(true);
    // Three digits are enough: listPages() finds at most 16 + 512 + 16 = 544 pages.
    box->setMaxLength(3);
    box->onEditingEnded([this, box] { editBoxReturn(*box); });

    Button* go = place(ground, make<Button>(art("button_jump_normal.png"), art("button_jump_selected.png")),
                       {224, PageBoxY}, 10);
    setTitle(*go, tr("Go"), Black);
    go->setColor(NearBlack);
    go->onClick([this] { jumpCallback(); });

    // The word before the number ends just short of its box, however long it is in the language.
    const bool isChinese = config().getLanguageType() == LangCh;
    const float beforeBox = frame->position().x - frame->width() / 2 - CaptionGap;
    addCaption(ground, tr("No"), isChinese ? 20 : 18, {beforeBox, PageBoxY}, 1)->setAnchor({1, 0.5F});
    GlobalFunction::setScaleByWidth(addCaption(ground, tr("Page"), 20, {158, PageBoxY}, 1), 40);
}

// Brings the entry into range and writes it back. With lastPage_ at 40, "0" becomes 1, "75"
// becomes 40, and an empty box gets its former number again. std::clamp would not do, as a manual
// of one page has lastPage_ 0 and the bounds would cross.
void GuideBuildLayer::editBoxReturn(EditBox& box)
{
    logDebug("editBoxReturn %s", box.text());
    const int wanted = box.text().empty() ? pageNumber_ : parseInteger(box.text());
    pageNumber_ = wanted < 1 ? 1 : std::min(wanted, lastPage_);
    box.setText(std::to_string(pageNumber_));
}

// Goes by the number that editBoxReturn() stored last, so typed text counts once editing has
// ended.
void GuideBuildLayer::jumpCallback() const
{
    if (auto* viewer = ancestor<ManualBuildLayer>())
        viewer->updateNodePosition(pageNumber_, false);
}

// Slides the ground out and removes the panel when that time is over. panel_ itself stays at x 0
// meanwhile, so isrunnnings() does not show the closing. The ground's running action does, and it
// turns a second call away.
void GuideBuildLayer::close()
{
    Node* ground = panel_ ? panel_->child(GroundName) : nullptr;
    if (!ground || ground->hasActions())
        return;
    ground->run(actions::moveTo(SlideSeconds, VisibleRect::right() + Point{ground->width(), 0}));
    run(actions::after(SlideSeconds, [this] { removePanel(); }));
}

void GuideBuildLayer::removePanel()
{
    if (!panel_) {
        logDebug("nullptr");
        return;
    }
    // Clears panel_ in the same step, so no later touch meets a pointer to the removed node.
    std::exchange(panel_, nullptr)->removeFromParent();
    childByTag(ContentsButtonTag)->setVisible(true);
    childByTag(DimmingTag)->removeFromParent();
}

} // namespace tumbix
