#pragma once

#include "Scene/Layer.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// The user's saved programs: start a new one, open one, or delete one.
class ProSelectScene : public Scene {
public:
    ProSelectScene();

private:
    void placeWidgets();
    /// There are no example programs, so either tab shows the user's own.
    void setCurShowLayer();
    void initSelfPro();
    Node* addCell(const std::string& layout);
    void addProgramCell(const std::string& name, int tag, float nameWidth);
    static void onTouchOpenMine(const std::string& name);
    void onTouchDeleteMine(const std::string& name);

    Node* layout_ = nullptr;
    ListView* list_ = layout_->require<ListView>("lv_mine");
};

} // namespace tumbix
