#pragma once

#include "Scene/Sprite.h"

namespace tumbix {

/// A plain container with its anchor at the bottom left, and a background colour or picture if it is given one.
class Panel : public PictureWidget {
public:
    explicit Panel(Size size = {});

    /// The alpha counts.
    void setBackgroundColor(Color color);
    void setBackgroundPicture(std::string path);
    const std::string& backgroundPath() const { return picture_.path(); }

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Color background_ = Black.withAlpha(0);
    Picture picture_;
};

} // namespace tumbix
