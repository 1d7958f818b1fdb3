/*
 * Builds the screen on which a kit is chosen: a horizontal strip with a card for each kit in the
 * configuration data. Construction does it all in one pass, first the common page frame, then a
 * request for the kits, then the strip from the data at hand. A tap on a card asks for that kit's
 * manuals and moves on to the manual page.
 */
#include "Manual/ManualChooseScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CubeCrossPlatform.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/PageFrame.h"
#include "AppShell/PopMenu.h"
#include "AppShell/VisibleRect.h"
#include "Core/Text.h"
#include "DataExchange/Http/NetRequest.h"
#include "Manual/CataloguePicture.h"
#include "Widgets/Button.h"
#include "Widgets/ListView.h"

namespace tumbix {
namespace {

constexpr float CardGap = 20;
constexpr float StripMargin = 40;
/// Half a card shows that the strip goes on.
constexpr float MostCardsShown = 3.5F;
/// From the card's top and bottom edges.
constexpr float CaptionInset = 48;
constexpr Color NameColor{0, 191, 255};
constexpr PictureBox KitPicture{KitPictureSide, 0.8F};

Ref<Button> makeCard()
{
    return make<Button>(skinPath("Texture/ManualSceneUI/Manual_suit.png"),
                        skinPath("Texture/ManualSceneUI/Manual_suit_selected.png"));
}

// The kit's manuals are asked for before the scene changes, so the request is already made when
// the manual page is called up.
void openKit(int suitId)
{
    NetRequest::getInstance()->manualRequest(suitId);
    goForward(SceneManualPage);
    NetRequest::getInstance()->manualSuitPushRequest();
}

Ref<Panel> makeItem(const manualsuit& kit)
{
    const Ref<Button> card = makeCard();
    const auto [width, height] = card->size();
    // The panel is larger than the card by the gap, and the card sits in its lower left corner, so
    // the space falls to the right and above. Texts and picture are therefore centred on the
    // card's size, not on the panel's.
    auto item = make<Panel>(Size{width + CardGap, height + CardGap});
    item->addChild(card)->setAnchor({});
    // Captures the parsed id and not the kit, which belongs to a list local to addSuitListview().
    card->onClick([id = parseInteger(kit.suit_id)] { openKit(id); });

    item->addChild(make<Label>(tr("view"), BoldFont, 32))->setPosition({width / 2, CaptionInset});

    Label* name = item->addChild(make<Label>(kit.nameIn(config().getLanguageType()), BoldFont, 32));
    name->setTextColor(NameColor);
    name->setMaxWidth(width - CaptionInset);
    name->setPosition({width / 2, height - CaptionInset});

    Sprite* picture = item->addChild(make<Sprite>());
    showCataloguePicture(*picture, kit.picturePath, KitPicture);
    picture->setPosition(card->size().center());
    return item;
}

} // namespace

void ManualChooseScene::initUI()
{
    Node* root = pageFrame::addLayout(*this, pageFrame::CommonLayout, goBack);
    onBackKey(*this);
    for (const char* name : {"left", "right", "Node_user"})
        root->require(name)->setVisible(false);
    Node* help = root->require("Node_help");
    help->setVisible(true);
    help->require("box")->setVisible(false);
    pageFrame::addTitle(*root, tr("Manual suit"));

    NetRequest::getInstance()->manualSuitPushRequest();
    addSuitListview();
    // The strip is built even without a network. The notice waits a moment because this runs
    // inside the constructor, before the layer can be on stage.
    if (CubeCrossPlatform::getInstance()->isNetWorkReach() == CubeCrossPlatform::NoNetwork)
        run(actions::after(0.1F, [this] { addChild(PopMenu::notice("check network states"), PopMenu::Z); }));
}

void ManualChooseScene::addSuitListview()
{
    const std::vector<manualsuit> kits = config().getsuitManualData();
    // A card made just to be measured, as the strip's size is needed before its first item.
    const Size card = makeCard()->size();
    const auto count = static_cast<float>(kits.size());
    // With cards 200 wide, three kits give 640, which is three cards and the two gaps of 20
    // between them; four kits give 700 and the strip has to be scrolled.
    const float width = count > MostCardsShown ? MostCardsShown * card.width : count * card.width + StripMargin;

    ListView* strip = addChild(make<ListView>(Size{width, card.height + StripMargin}, Direction::Horizontal), 3);
    strip->setBounces(true);
    strip->setAnchor(Middle);
    strip->setPosition(VisibleRect::center() - Point{0, StripMargin});
    AdaptUIManager::setMinScale(strip, true);
    for (const manualsuit& kit : kits) {
        const int index = strip->itemCount();
        strip->addItem(makeItem(kit))->setTag(index);
    }
}

} // namespace tumbix
