#pragma once

#include "AppShell/DialogBox.h"
#include "Widgets/ListView.h"

namespace tumbix {

/// A prompt with a title, a text or a list, and two buttons whose callbacks decide when it closes.
class PrompBoxLayer : public DialogBox {
public:
    PrompBoxLayer();

    void setTitleString(const std::string& text);
    /// Shows the text in place of the list.
    void showSetTxtContent2(const std::string& text);
    /// Each moves what is left to the middle.
    void hideTitle();
    void hideLvContent();
    void hideBtn(char which);

    /// Button 1 cancels, button 2 confirms.
    void setCallback1(Widget::TouchCallback callback) { cancelButton_->onTouch(std::move(callback)); }
    void setCallback2(Widget::TouchCallback callback) { okButton_->onTouch(std::move(callback)); }

    Label* getTxtTitle() const { return title_; }
    void setTxtTitle(Label* label) { title_ = label; }
    Label* getTxtContent() const { return listText_; }
    void setTxtContent(Label* label) { listText_ = label; }
    Label* getTxtContent2() const { return text_; }
    void setTxtContent2(Label* label) { text_ = label; }
    ListView* getLvContent() const { return list_; }
    void setLvContent(ListView* list) { list_ = list; }
    Button* getBtn1() const { return cancelButton_; }
    void setBtn1(Button* button) { cancelButton_ = button; }
    Button* getBtn2() const { return okButton_; }
    void setBtn2(Button* button) { okButton_ = button; }
    Sprite* getImgBg() const { return background_; }
    void setImgBg(Sprite* sprite) { background_ = sprite; }

private:
    ListView* list_ = layout_->require<ListView>("lv_content");
    Label* listText_ = list_->require<Label>("txt_content");
    Label* text_ = layout_->require<Label>("txt_content2");
    Sprite* background_ = layout_->require<Sprite>("img_bg");
};

} // namespace tumbix
