#pragma once

#include "Scene/Layer.h"
#include "Widgets/Button.h"

namespace tumbix {

/// Sets how each motor turns for each direction. Changes act at once, and are stored when the editor is left.
class HandleEditorLayer : public Layer {
public:
    static Ref<Scene> createScene();

    HandleEditorLayer();

    /// The name of a direction, counted from 1.
    static std::string getTextString(int direction);
    /// 0 is an unused motor; then come forward and reverse for each motor in turn.
    static std::string getBtnStringFree(int64_t code);

private:
    void initUI();
    void initDate();
    void selectRow(Button& row);
    void showMotors(int direction);
    static void askToReset();

    Node* editorPanel_ = nullptr;
    Node* motorPanel_ = nullptr;
    Button* selectedRow_ = nullptr;
};

} // namespace tumbix
