#pragma once

#include "Scene/Layer.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// The user's saved programs: start a new one, open one, or delete one.
class ProSelectScene : public Scene {
public:
    ProSelectScene();

    /// Fills the hidden list of examples from the skin. No skin has any yet, so no screen asks for it.
    void initOfficalPro();

private:
    void placeWidgets();
    /// There are no example programs, so either tab shows the user's own.
    void setCurShowLayer();
    void initSelfPro();
    static Node* addCell(ListView& list, const std::string& layout);
    void addProgramCell(const std::string& name, int tag, float nameWidth);
    static void onTouchOpenMine(const std::string& name);
    static void onTouchOpenOffical(const std::string& file, const std::string& title);
    void onTouchDeleteMine(const std::string& name);

    Node* layout_ = nullptr;
    ListView* list_ = layout_->require<ListView>("lv_mine");
};

} // namespace tumbix
