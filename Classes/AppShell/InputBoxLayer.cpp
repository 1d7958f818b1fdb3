/*
 * Sets up a dialog box around an edit field, which the constructor finds in the layout and fills
 * with a starting text.
 */
#include "AppShell/InputBoxLayer.h"

#include "AppShell/ConfigDataManager.h"
#include "AppShell/GlobalFunction.h"

namespace tumbix {

InputBoxLayer::InputBoxLayer()
    : DialogBox("Scene/PublicUI/inputBoxLayer.xml", TouchPhase::Began), input_(layout_->require<EditBox>("tf_input"))
{
    input_->label().setFont(skinPath(BoldFont));
    input_->setText("My archive");
}

void InputBoxLayer::setTitleString(const std::string& text)
{
    GlobalFunction::setTextScaleByBgWidth(title_, text, 20);
}

} // namespace tumbix
