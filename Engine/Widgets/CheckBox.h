#pragma once

#include "Scene/Sprite.h"

namespace tumbix {

/// Two states that a click changes between, with a picture for each: a check box, or a toggle button.
class CheckBox : public PictureWidget {
public:
    explicit CheckBox(std::string unchecked = {}, std::string checked = {});

    void setPictures(std::string unchecked, std::string checked);
    const Picture& shownPicture() const { return checked_ ? checkedPicture_ : uncheckedPicture_; }

    bool isChecked() const { return checked_; }
    /// Raises nothing.
    void setChecked(bool checked);
    /// After the user has changed the state.
    void onChange(std::function<void(bool checked)> callback) { changed_ = std::move(callback); }

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) const override;
    void changeByUser(bool checked);

private:
    Picture uncheckedPicture_;
    Picture checkedPicture_;
    std::function<void(bool)> changed_;
    bool checked_ = false;
};

/// A check box with a thumb on its track, which can also be dragged: to the right is on.
class Switch : public CheckBox {
public:
    explicit Switch(std::string offTrack = {}, std::string onTrack = {}, std::string thumb = {});
    void setThumb(std::string path);

protected:
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Picture thumb_;
};

} // namespace tumbix
