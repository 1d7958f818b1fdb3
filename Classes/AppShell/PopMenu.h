#pragma once

#include "Scene/Layer.h"
#include "Widgets/Button.h"

namespace tumbix {

/// The app's modal dialog. The caller adds it, as a rule at `PopMenu::Z`:
/// `addChild(PopMenu::question("leave", [] { ... }), PopMenu::Z)`.
/// The first click runs its button's action, in the next frame, and closes the dialog. No key closes it.
class PopMenu : public Layer {
public:
    using Callback = std::function<void()>;

    static constexpr int Z = 100;
    static constexpr int BodyTag = 1001;
    static constexpr int PanelTag = 1002;
    static constexpr int TitleTag = 1002;
    /// The only button of a notice, or the cancel button of a question.
    static constexpr int FirstButtonTag = 1003;
    static constexpr int ConfirmButtonTag = 1004;

    /// Shows the texts as they stand, with 0, 1 or 2 buttons.
    static Ref<PopMenu> create(const std::string& title, const std::string& text, const std::string& confirmTitle,
                               const std::string& cancelTitle, int buttons, Callback confirm = {},
                               Callback cancel = {});
    /// The usual dialogs: the title "prompt", the text of this key, and "Yes" alone or with "Cancel".
    static Ref<PopMenu> notice(const std::string& textKey, Callback confirm = {});
    static Ref<PopMenu> question(const std::string& textKey, Callback confirm, Callback cancel = {});
    static Ref<Scene> createScene() { return makeSceneWith<PopMenu>("", ""); }

    /// A dialog without buttons.
    PopMenu(const std::string& title, const std::string& text);

    /// Closes the dialog when its question no longer stands, as "Cancel" would but without its action.
    void dismiss();

    /// Touch callbacks that redden a button's title while it is pressed.
    static void PopleftBtnClick(Widget& sender, TouchPhase phase);
    static void PoprightBtnRight(Widget& sender, TouchPhase phase) { PopleftBtnClick(sender, phase); }

private:
    struct Choice;

    void addBody(const std::string& text);
    void addTitle(const std::string& title);
    void addButton(const Choice& choice, const std::string& title, Callback action);
    void choose(const Choice& choice, const Callback& action);

    Sprite* panel_ = nullptr;
    bool isQuestion_ = false;
    bool chosen_ = false;
};

} // namespace tumbix
