#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// Plays one of the robot's sounds. Its hidden partner, a wait block, holds the program up meanwhile.
class MusicElement : public ElementBase {
public:
    MusicElement();
    void getStatement() override;

private:
    int groupIndex() const;
    const MusicTypeType& group() const;
    MusicType sound() const;
};

} // namespace tumbix
