#pragma once

#include "Scene/Layer.h"

namespace tumbix {

class EditBox;

/// A chapter of the table of contents.
struct guideStruct {
    std::string picture;
    std::string name;
    /// May be empty.
    std::function<void()> jump;
};

/// The contents button on the page viewer's tool bar, and the panel that it slides in from the right.
class GuideBuildLayer : public Layer {
public:
    static constexpr int Tag = 1024;
    static constexpr int ContentsButtonTag = 1024;
    static constexpr int CloseButtonTag = 1028;
    static constexpr int DimmingTag = 1032;

    GuideBuildLayer(std::vector<guideStruct> chapters, std::string title);

    /// With any title but the text of "Menu", the panel has a box to jump to a page, up to `lastPage`.
    void setBuildManualCustom(std::string title, int lastPage);
    /// Whether the panel is closed or still sliding in.
    bool isrunnnings() const { return !panel_ || panel_->position().x != 0; }

private:
    struct ListStyle;

    void createButton();
    void addOutsideTapListener();
    void createInterface();
    Node* addHeader(Node& ground);
    void createListview(Node& ground, const ListStyle& style);
    void widgetSelectedCallback(int index);
    void addPageBox(Node& ground);
    void editBoxReturn(EditBox& box);
    void jumpCallback() const;
    void close();
    void removePanel();

    std::vector<guideStruct> chapters_;
    std::string title_;
    /// Null while the panel is closed.
    Node* panel_ = nullptr;
    int pageNumber_ = 0;
    int lastPage_ = 0;
    bool isTap_ = false;
};

} // namespace tumbix
