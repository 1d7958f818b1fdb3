/*
 * Offers three ways to turn a motor over a dimmed editor, marks the current one, and writes the
 * tapped one to the table before telling the caller.
 */
#include "Handle/RockerEditorLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "Core/Log.h"
#include "Handle/DataProcessing.h"

namespace tumbix {
namespace {

constexpr int OptionCount = 3;
constexpr Color CurrentTint{78, 150, 196};
constexpr Color ChosenTint{0, 0, 255};

} // namespace

RockerEditorLayer::RockerEditorLayer(int direction, int motor, std::function<void(int)> onChosen)
    : onChosen_(std::move(onChosen))
{
    Node* backdrop = addChild(make<ColorLayer>(Black.withAlpha(160)));
    choicePanel_ = backdrop->addChild(GlobalFunction::loadLocalisedLayout("Scene/HandleScene/RockerEditorLayer.xml"));
    AdaptUIManager::fitAndCenter(choicePanel_);
    pageFrame::swallowTouches(*this);
    initData(direction, motor);
}

void RockerEditorLayer::initData(int direction, int motor)
{
    logDebug("initData = %d", direction);
    // Options run from 0 to 2 like the table's values, while the layout's nodes are numbered from
    // 1. A stored value outside that range leaves no button marked.
    for (int option = 0; option < OptionCount; ++option) {
        GlobalFunction::setScaleByWidth(choicePanel_->require(formatText("Text_%d", option + 1)), 100);
        auto* button = choicePanel_->require<Button>(formatText("Button_%d", option + 1));
        if (option == handleTable().choice(direction - 1, motor))
            button->setColor(CurrentTint);
        button->onClick([this, button, direction, motor] {
            button->setColor(ChosenTint);
            handleTable().addRocEditor(direction - 1, motor, button->tag());
            // Removal comes last, because it may destroy this layer and onChosen_ with it. Without
            // a callback the choice is stored but the layer stays open.
            if (onChosen_) {
                onChosen_(button->tag());
                removeFromParent();
            }
        });
    }
}

} // namespace tumbix
