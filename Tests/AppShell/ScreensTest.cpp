/*
 * Checks what the screens share: scene history, touch handling, placement, text fitting, tap
 * detection and the star effect. Most tests build small node trees, call a helper and compare the
 * result in world coordinates, so the scales and positions of parents are part of what is checked.
 * Touches and time come only from `drive` and the fixture's helpers.
 */
#include "AppShell/AdaptUIManager.h"
#include "AppShell/ClipLayer.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/StarAniLayer.h"
#include "AppShell/StartScene.h"
#include "AppShell/TouchLayout.h"
#include "Support/AppTest.h"
#include "Widgets/Button.h"

namespace tumbix {
namespace {

using testing::ElementsAre;
using Screens = AppTest;

void expectBox(const Node* node, Rect expected)
{
    const Rect box = node->worldBounds();
    // Origin and centre together fix the size as well, so one sum compares the whole box.
    EXPECT_LT((box.origin() - expected.origin()).length() + (box.center() - expected.center()).length(), 0.01F)
        << box.x << " " << box.y << " " << box.width << " " << box.height;
}

TEST_F(Screens, TheHistoryLeadsBackAndEndsAtHome)
{
    GameSceneManager& scenes = *GameSceneManager::getInstance();
    goHome();
    // An unknown scene type gives null and must leave no entry in the history, as the next check
    // shows.
    EXPECT_EQ(scenes.replaceScene(eGameSceneType(15), ChangeMoveInR, 1), nullptr);
    goForward(SceneStart);
    goForward(SceneMain);
    EXPECT_THAT(scenes.history(), ElementsAre(SceneMain, SceneStart, SceneMain));

    const Scene* splash = scenes.returnScene(ChangeMoveOutR, 0.15F);
    EXPECT_TRUE(dynamic_cast<StartScene*>(splash->children().front().get()));
    EXPECT_TRUE(dynamic_cast<ClipLayer*>(splash->children().back().get()));
    // Two entries are left, home and splash. Home's button must show after both steps, even when
    // the second has emptied the history.
    for (int step = 0; step < 2; ++step) {
        goBack();
        drive("wait 0.3");
        drive("expect btn_bluetooth");
    }
    EXPECT_THAT(scenes.history(), ElementsAre());
    EXPECT_EQ(scenes.returnScene(ChangeMoveOutR, 0.15F), nullptr);
}

TEST_F(Screens, OnlyTheOldestFingerActs)
{
    goHome();
    std::string heard;
    TouchListener* listener = stage().scene()->addChild(make<Node>(), 500)->addTouchListener();
    listener->began = [&](const Touch& touch) {
        heard += std::to_string(touch.id);
        return true;
    };
    // Finger 2 goes down while 1 is held and 3 while 2 is, so neither is heard. Finger 4 finds no
    // other on the screen and acts again, hence "14".
    for (const char* event :
         {"down 1 5 5", "down 2 9 9", "up 1 5 5", "down 3 5 5", "cancel 2 9 9", "up 3 5 5", "down 4 5 5"})
        drive(std::string("touch ") + event);
    EXPECT_EQ(heard, "14");
}

TEST_F(Screens, PlacementAllowsForAnchorsAndScales)
{
    // The stage is 750 high whatever the screen, so 1024 by 768 gives a width of 1000. The
    // expected boxes are in these units.
    stage().setScreenSize({1024, 768});
    const auto parent = make<Node>();
    parent->setScale(2);
    parent->setPosition({70, 10});
    for (Node* node : {parent->addChild(make<Node>()), static_cast<Node*>(parent->addChild(make<Layer>()))}) {
        // The parent's scale of 2 and the node's 0.5 cancel out, so the world size stays 100 by
        // 50.
        node->setSize({100, 50});
        node->setAnchor({0.25F, 1});
        node->setScale(0.5F);
        node->setPosition(AdaptUIManager::getToLTInByDis(node, 20, 30, AnchorLeftTop));
        expectBox(node, {20, 670, 100, 50});
        // A distance of -1 leaves that axis as it was: x stays 20 while y moves to 40.
        node->setPosition(AdaptUIManager::getToRBInByDis(node, -1, 40, AnchorRightBottom));
        expectBox(node, {20, 40, 100, 50});
        // Type 0 places the node's own anchor. The ratios give the point 900, 600; with the anchor
        // at a quarter of the width and at the top, the box starts at 875, 550.
        node->setPosition(AdaptUIManager::getToRTInByRatio(node, 0.1F, 0.2F, eAnchorPointType(0)));
        expectBox(node, {875, 550, 100, 50});
        // Filling takes the larger ratio, 750 / 50 = 15 over 1000 / 100 = 10. The width becomes
        // 1500 and sticks out by 250 on both sides.
        AdaptUIManager::setFillScreen(node);
        expectBox(node, {-250, 0, 1500, 750});
        AdaptUIManager::setMinScale(node, false);
        EXPECT_FLOAT_EQ(AdaptUIManager::getTrueScale(node).x, 1000.F / 1334);
    }

    // Nothing at a side goes under a notch, whichever side it is on.
    drive("phone notch on");
    Node* node = parent->addChild(make<Node>());
    node->setSize({100, 50});
    node->setScale(0.5F);
    // Side distances below 64 are raised to 64 and larger ones stay: on the right, 80 gives 1000 -
    // 80 - 100 = 820, but 10 gives 836.
    node->setPosition(AdaptUIManager::getToLTInByDis(node, 20, 30, AnchorLeftTop));
    expectBox(node, {64, 670, 100, 50});
    node->setPosition(AdaptUIManager::getToRBInByDis(node, 80, 40, AnchorRightBottom));
    expectBox(node, {820, 40, 100, 50});
    node->setPosition(AdaptUIManager::getToRBInByDis(node, 10, 40, AnchorRightBottom));
    expectBox(node, {836, 40, 100, 50});
}

TEST_F(Screens, TextsAreLocalisedShrunkAndNeverGreyed)
{
    const auto button = make<Button>();
    button->setSize({100, 50});
    button->setTextKey("Cancel");
    auto* label = button->addChild(make<Node>())->addChild(make<Label>("own"));
    // A key without a text must leave the label's own words. The label sits two levels down, so
    // the change has to go through the whole tree.
    label->setTextKey("no such key");
    GlobalFunction::LayoutChangeLanguage(button);
    EXPECT_EQ(button->title() + label->text(), "Cancelown");

    // The title may take the button's 100 less the margin of 20. A later short title must return
    // to full scale instead of keeping the shrunk one.
    GlobalFunction::setBtnTitleScaleByWidth(button, "A title that is far too long", 20);
    EXPECT_NEAR(button->titleLabel().bounds().width, 80, 0.01);
    GlobalFunction::setBtnTitleScaleByWidth(button, "Go", 20);
    EXPECT_EQ(button->titleLabel().scale().x, 1);

    GlobalFunction::setNodeGLProgramColor(button, MyGLProgram::ColorGrey, true);
    EXPECT_TRUE(button->shader() && !label->shader());
}

TEST_F(Screens, ATouchLayoutReportsTapsButNotDrags)
{
    auto* cell = stage().scene()->addChild(make<Node>());
    auto* layout = cell->addChild(TouchLayout::create());
    layout->setSize({200, 200});
    int taps = 0;
    layout->setTouchEndedCallback([&](Widget&, TouchPhase) { ++taps; });
    // A finger that moved 4 is still a tap, one that moved 5 is a drag. The count thus stays at 1
    // after the second pass, while the parent cell shrinks and recovers in both.
    for (const char* end : {"54 50", "55 50"}) {
        drive("touch down 1 50 50");
        EXPECT_EQ(cell->scale().x, 0.95F);
        drive(std::string("touch up 1 ") + end);
        EXPECT_EQ(cell->scale().x, 1);
        EXPECT_EQ(taps, 1);
    }
}

TEST_F(Screens, StarsStayFiniteAndFewInAVeryWideField)
{
    goHome();
    auto* stars = stage().scene()->addChild(make<StarAniLayer>(Size{3000, 150}));
    drive("wait 5");
    // After five seconds the number must have settled: the tolerance admits 7 to 10 stars, however
    // wide the field.
    EXPECT_NEAR(double(stars->children().size()), 1 / 0.12, 2);
    for (const Node* star : stars->children())
        EXPECT_TRUE(std::isfinite(star->position().y));
}

} // namespace
} // namespace tumbix
