#pragma once

#include "Render/Texture.h"
#include "Scene/Widget.h"

namespace tumbix {

/// A picture file as something to draw. One with an empty path, or whose file is missing, draws nothing.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::string path);

    const std::string& path() const { return path_; }
    Size size() const { return texture_ ? texture_->size() : Size(); }
    explicit operator bool() const { return texture_; }
    void draw(DrawList& list, const Paint& paint, const Rect& area, const Insets& corners = {}) const;
    /// At its own size.
    void drawAround(DrawList& list, const Paint& paint, Point middle) const;

private:
    std::string path_;
    Ref<Texture> texture_;
};

/// A widget whose pictures are stretched over its box. It follows its picture's size until it is given another.
class PictureWidget : public Widget {
public:
    /// Makes it a nine-slice: the corners keep their size.
    void setCorners(Insets corners);
    const Insets& corners() const { return corners_; }

protected:
    /// Takes the size of a new picture, unless the widget has been sized apart from the old one or is a nine-slice.
    void followPicture(const Picture& before, const Picture& after);
    /// Darkens a pressed widget and fades one that is disabled or not `bright`.
    Paint pressLook(Paint paint, bool bright) const;

private:
    Insets corners_;
};

/// A picture. It takes touches only after `setTouchEnabled`.
class Sprite : public PictureWidget {
public:
    explicit Sprite(std::string path = {});
    /// A nine-slice whose corners are a third of the picture.
    static Ref<Sprite> nineSlice(std::string path);

    const std::string& path() const { return picture_.path(); }
    void setPicture(std::string path);
    Size pictureSize() const { return picture_.size(); }

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Picture picture_;
};

} // namespace tumbix
