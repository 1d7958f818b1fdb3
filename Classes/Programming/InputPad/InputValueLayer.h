#pragma once

#include "Programming/InputPad/PadChoices.h"
#include "Scene/Label.h"
#include "Scene/Layer.h"

#include <map>

namespace tumbix {

class Button;
class EditBox;
class InputBoxLayer;
class ListView;

/// The modal pad on which the user types or picks the value of one input of a block. It grows out of the input and
/// has no cancel: OK writes the value as text, has the block correct and redraw it, and closes the pad.
class InputValueLayer : public Layer {
public:
    static constexpr int Z = 10;

    /// The input's user object is its `ElementData`. Null for a show type that has no pad.
    static Ref<InputValueLayer> createWithShowType(ImputShowType type, Node* input);
    InputValueLayer(ImputShowType type, Node* input);

    /// Fits the value box, which is the text's parent, to the text.
    static void refreshInputNameSize(Label* text);
    /// Shrinks a node that is wider than `size`, and leaves any other alone.
    static void setTextSizeCenterPos(Node* node, Size size);
    static void refreshTitleSize(Node* node, float width);

protected:
    void onEnter() override { enterAction(); }

private:
    struct Kind;
    struct RowStyle;

    static const Kind* kindOf(ImputShowType type);
    void initUI();
    /// The editor has no panel, so it does not fly in or out.
    void initMelodyEditor();
    void enterAction();
    void exitAction();
    Point inputCentre() const;
    /// A button that acts until the pad starts to close.
    void bind(Widget& button, std::function<void()> action);
    void bindChildren(std::string_view holder, const std::function<void(Widget& button)>& action);
    void showTitle(const std::string& text);
    void showValue(const std::string& text);
    void onTouchOK();

    // Pads whose buttons are in their layout (InputValueLayerKeys.cpp).
    void initNumber();
    void initSymbol();
    void initMotor();
    void initButtons(std::string_view holder);
    void initLoop();
    void onTouchLoopTap(const std::string& kind);
    void onTouchLoopNumber(int key);

    // Pads whose buttons come from `choicesOf` (InputValueLayerLists.cpp).
    void initSensorList();
    void initMusicList();
    void initGeneralFun();
    void fillList(std::string_view name, const RowStyle& style);
    std::vector<PadChoice> openChoices();
    Ref<Button> makeChoice(const PadChoice& choice, const RowStyle& style, Size size);
    void showChoice(const std::string& label);
    void choose(int number);
    void addScrollBar(ListView& list);

    // InputValueLayerVariable.cpp.
    void initVariable();
    Ref<Button> makeVariableButton(const std::optional<std::string>& name);
    void onTouchRemoveVar();
    void onTouchAddVariable();
    void addVariable(InputBoxLayer& box);
    void rebuild();

    ImputShowType showType_;
    Weak<Node> input_;
    Ref<ElementData> data_;
    Node* mask_ = nullptr;
    Node* root_ = nullptr;
    /// The card that grows and shrinks.
    Node* panel_ = nullptr;
    Label* valueText_ = nullptr;
    bool closing_ = false;

    /// What OK writes; without a value it only closes the pad.
    std::optional<std::string> newValue_;
    std::optional<std::string> newType_;

    EditBox* nameBox_ = nullptr;
    std::string loopKind_;
    /// By the kind of loop, so that a change of tab keeps what was typed.
    std::map<std::string, std::string> loopDigits_;
};

} // namespace tumbix
