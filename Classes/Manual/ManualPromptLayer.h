#pragma once

#include "Scene/Layer.h"

namespace tumbix {

/// A tutorial in three steps, made to be a child of the page viewer, whose tool bar it moves.
class ManualPromptLayer : public Layer {
public:
    enum STEPS { NotStarted, Swiping, Zooming, ToolBar, Finished };

    ManualPromptLayer();

protected:
    void onEnter() override;

private:
    void addSkipButton();
    /// Leaves the step that is shown for the next one.
    void setStep();
    void changeAction(STEPS step);
    void uncoverToolBar();
    Node* toolBar() const;

    STEPS step_ = NotStarted;
    Node* stepNode_ = nullptr;
    Node* shade_ = nullptr;
};

} // namespace tumbix
