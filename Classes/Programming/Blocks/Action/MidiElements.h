#pragma once

#include "Programming/Core/ElementBase.h"
#include "Programming/Core/MelodyOwner.h"

namespace tumbix {

/// Plays one note on an instrument.
class MidiElement : public ElementBase, public MelodyOwner {
public:
    MidiElement();
    void getStatement() override;
    static std::string getToolsNameByIndex(int index);
};

/// Strums a guitar chord: a note and a wait for each string that is played.
class MidiChordElement : public ElementBase, public MelodyOwner {
public:
    MidiChordElement();
    void getStatement() override;
};

/// Strikes one percussion sound.
class PercussionElement : public ElementBase {
public:
    PercussionElement();
    void getStatement() override;
};

} // namespace tumbix
