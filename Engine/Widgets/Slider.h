#pragma once

#include "Scene/Sprite.h"

namespace tumbix {

/// Shows the left part of its picture, over a track if it has one.
class ProgressBar : public PictureWidget {
public:
    explicit ProgressBar(std::string bar = {}, std::string track = {});
    void setPictures(std::string bar, std::string track);
    const std::string& path() const { return bar_.path(); }

    float percent() const { return percent_; }
    /// Held between 0 and the maximum. Raises nothing.
    void setPercent(float percent);
    /// The percent of a full bar; 100 at first.
    float maxPercent() const { return maxPercent_; }
    void setMaxPercent(float most) { maxPercent_ = most; }

protected:
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Picture bar_;
    Picture track_;
    float percent_ = 0;
    float maxPercent_ = 100;
};

/// A bar whose thumb follows the finger in whole percents. Its touch always ends, wherever the finger lifts.
class Slider : public ProgressBar {
public:
    explicit Slider(std::string bar = {}, std::string track = {}, std::string thumb = {});
    void setThumb(std::string path);

    /// On every touch event of the user, after the percent has followed it.
    void onChange(std::function<void(int percent, TouchPhase phase)> callback) { changed_ = std::move(callback); }

protected:
    bool hitTest(Point world) const override;
    void handleTouch(TouchPhase phase, const Touch& touch) override;
    bool yieldsToGestures() const override { return false; }
    void draw(DrawList& list, const Paint& paint) const override;

private:
    Picture thumb_;
    std::function<void(int, TouchPhase)> changed_;
};

} // namespace tumbix
