#pragma once

#include "Programming/EditorTest.h"
#include "Programming/InputPad/InputValueLayer.h"

namespace tumbix {

/// The editor, for tests that open the pads of its blocks.
class PadTest : public EditorTest {
protected:
    using EditorTest::EditorTest;

    static InputValueLayer* pad()
    {
        for (const Ref<Node>& child : stage().scene()->children()) {
            if (auto* layer = dynamic_cast<InputValueLayer*>(child.get()))
                return layer;
        }
        return nullptr;
    }
    static std::string text(const char* label) { return find<Label>(label)->text(); }

    void tap(const Node& node)
    {
        finger("down", node.worldBounds().center());
        letGo();
    }
    void tapInput(ElementBase& owner, std::string_view key)
    {
        tap(*owner.entry(key).nodeWidget);
        drive("wait 0.25");
    }
    /// Opens any kind of pad on an input, whatever its own kind is.
    void openPad(ImputShowType type, Node* input)
    {
        editor().addChild(InputValueLayer::createWithShowType(type, input), InputValueLayer::Z);
        drive("wait 0.25");
    }
    void confirm() { play({"tap btn_ok", "wait 0.25"}); }
};

} // namespace tumbix
