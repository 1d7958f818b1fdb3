#pragma once

#include <vector>

namespace tumbix {

/// The ports that each joystick direction drives: one table for drive mode 0, one for every other mode.
class JoystickData {
public:
    using Control = std::vector<std::vector<int>>;

    Control getControl(int mode) const { return mode == 0 ? balancing_ : free_; }
    void setControl(Control control, int mode) { (mode == 0 ? balancing_ : free_) = std::move(control); }

private:
    Control balancing_{{1}, {2}, {3}, {4}};
    Control free_ = Control(4);
};

} // namespace tumbix
