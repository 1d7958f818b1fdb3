#pragma once

#include "Scene/Layer.h"
#include "Scene/Sprite.h"

namespace tumbix {

/// Anticlockwise.
enum RockerDirection : int {
    RockerReleased,
    RockerRight,
    RockerUpRight,
    RockerUp,
    RockerUpLeft,
    RockerLeft,
    RockerDownLeft,
    RockerDown,
    RockerDownRight,
};

/// A joystick with eight directions and four lights, in the bottom left corner. It is hidden until `startRocker`.
class HRocker : public Layer {
public:
    /// The pictures' full paths.
    static Ref<HRocker> createHRocker(const std::string& knob, const std::string& base);
    HRocker(const std::string& knob, const std::string& base);

    /// The direction of an angle from -pi to pi. A bound belongs to the lower direction.
    static RockerDirection directionAt(double radians);
    /// Whether `direction` is `side` or one of its two neighbours.
    static bool leansTo(RockerDirection direction, RockerDirection side);

    void startRocker() { setPartsVisible(true); }
    void stopRocker() { setPartsVisible(false); }
    void setAllDirLightVisible(bool visible);
    /// The lights' tags run clockwise from 0, at the top.
    void setDirLightVisible(int tag, bool visible) { base_->childByTag(tag)->setVisible(visible); }

    /// Hears every move, even one that keeps the direction, and the release.
    std::function<void(RockerDirection)> rockerCallback;

private:
    void rockerInit();
    void setPartsVisible(bool visible);
    bool grab(const Touch& touch);
    void follow(const Touch& touch);
    void release();
    void report(RockerDirection direction);

    Sprite* base_ = nullptr;
    Sprite* knob_ = nullptr;
    /// How far the knob may leave the centre.
    float rockerRadius_ = (base_->width() - knob_->width()) / 2;
    Point rockerCenter_;
    bool isTouching_ = false;
};

} // namespace tumbix
