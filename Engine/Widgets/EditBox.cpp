/*
 * A line of text that is edited at its end, with a placeholder and a blinking caret. `Focus` is
 * shared by all boxes, so at most one is being edited. Typing, replacing and deleting all pass
 * through `edit`, which filters the input, stores the text and calls `changed_`; `setText` stores
 * it without filter or call. After each change of text or focus `refresh` brings the label and the
 * caret up to date.
 */
#include "Widgets/EditBox.h"

#include "Core/Singleton.h"
#include "Core/Text.h"
#include "Render/DrawList.h"

namespace tumbix {
namespace {

constexpr float Padding = 12;
constexpr float CaretWidth = 2;
constexpr float BlinkSeconds = 0.5F;
constexpr const char* CaretTimer = "edit box caret";
constexpr Color PlaceholderFade = White.withAlpha(150);

// `box` stays set when editing ends, so `lastFocused` still finds it; `editing` tells whether it
// is in use now.
struct Focus : Singleton<Focus> {
    Weak<EditBox> box;
    bool editing = false;
};

} // namespace

EditBox::EditBox(Size size, std::string background) : label_(make<Label>())
{
    setSize(size);
    setBackgroundPicture(std::move(background));
    label_->setAnchor({0, 0.5F});
    label_->setTextColor(Black);
    setTouchEnabled(true);
}

EditBox* EditBox::focused()
{
    return Focus::getInstance()->editing ? lastFocused() : nullptr;
}

EditBox* EditBox::lastFocused()
{
    return Focus::getInstance()->box;
}

void EditBox::setText(std::string text)
{
    text_ = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string text)
{
    placeholder_ = std::move(text);
    refresh();
}

void EditBox::setBackgroundPicture(std::string path)
{
    const Picture before = std::exchange(background_, Picture(std::move(path)));
    followPicture(before, background_);
}

void EditBox::beginEditing()
{
    if (focused() == this)
        return;
    // The other box ends first, while the focus is still its own, so its `ended_` runs before
    // `began_` here.
    if (EditBox* other = focused())
        other->endEditing();
    Focus::getInstance()->box = this;
    Focus::getInstance()->editing = true;
    refresh();
    if (const auto began = began_)
        began();
}

void EditBox::endEditing()
{
    if (focused() != this)
        return;
    // Cleared before `refresh`, which decides from it whether to show the caret.
    Focus::getInstance()->editing = false;
    refresh();
    if (const auto ended = ended_)
        ended();
}

void EditBox::onExit()
{
    // Leaving the scene ends the editing without a call to `ended_`.
    if (focused() == this)
        Focus::getInstance()->editing = false;
}

void EditBox::type(std::string_view text)
{
    edit(decodeUtf8(text_), text);
}

void EditBox::replaceText(std::string_view text)
{
    edit({}, text);
}

void EditBox::deleteBackward()
{
    // Decoded first, so that a character of several bytes, such as "é", goes as a whole.
    std::u32string kept = decodeUtf8(text_);
    if (!kept.empty())
        kept.pop_back();
    edit(std::move(kept), {});
}

void EditBox::edit(std::u32string kept, std::string_view typed)
{
    for (const char32_t character : decodeUtf8(typed)) {
        // Without `digitsOnly_` only characters below the space are dropped, such as tabs and line
        // breaks.
        const bool allowed = digitsOnly_ ? character >= '0' && character <= '9' : character >= ' ';
        // The limit counts code points, and 0 or less means none. With a limit of 5, "defg" typed
        // after "abc" gives "abcde". Text that is already too long is not cut.
        if (allowed && (maxLength_ <= 0 || std::ssize(kept) < maxLength_))
            kept += character;
    }
    setText(encodeUtf8(kept));
    // Called even when the text came out the same. The listener gets its own copy, since it may
    // call `setText`.
    if (const auto changed = changed_)
        changed(std::string(text_));
}

void EditBox::refresh()
{
    label_->setText(text_.empty() ? placeholder_ : text_);
    caretShown_ = focused() == this;
    // Starting the timer anew keeps the caret visible for a full half second after each change.
    timers().cancel(CaretTimer);
    if (caretShown_) {
        timers().every(CaretTimer, BlinkSeconds, [this] {
            caretShown_ = !caretShown_;
            redraw();
        });
    }
    redraw();
}

void EditBox::handleTouch(TouchPhase phase, const Touch& /*touch*/)
{
    if (phase == TouchPhase::Ended)
        beginEditing();
}

void EditBox::draw(DrawList& list, const Paint& paint) const
{
    background_.draw(list, paint, Rect::of(size()), corners());

    // A text that is too long shows its end, where the typing goes on.
    const float slack = width() - 2 * Padding - label_->width();
    // At a width of 200, a label of 150 leaves 26, so an `alignment_` of 0, 1 or 2 starts it at
    // 12, 25 or 38. A label of 250 starts at -62 and ends at 188, whatever the alignment.
    const float left = Padding + (slack < 0 ? slack : slack * static_cast<float>(alignment_) / 2);
    // Clips at half the padding, which leaves room for the caret after a text that fills the line.
    list.pushClip(paint.transform.apply(Rect{Padding / 2, 0, width() - Padding, height()}));
    label_->drawWithin(list, {paint.transform, text_.empty() ? paint.color * PlaceholderFade : paint.color},
                       {left, height() / 2});
    if (caretShown_) {
        const float caretHeight = label_->style().fontSize * 1.1F;
        // While the placeholder shows, the label's width is not that of the text, so the caret
        // stands at the start.
        list.addRect(
            {left + (text_.empty() ? 0 : label_->width()), (height() - caretHeight) / 2, CaretWidth, caretHeight},
            {paint.transform, paint.color * label_->textColor()});
    }
    list.popClip();
}

} // namespace tumbix
