#pragma once

#include "Programming/Core/ElementBase.h"

namespace tumbix {

/// A block that shows nothing but a word in its middle.
class CaptionElement : public ElementBase {
protected:
    CaptionElement(std::string_view type, std::string_view layout, std::string_view label);
    void refreshImgFrameSize() override;

private:
    Label* label_ = nullptr;
};

/// Heads the program. It cannot be dragged.
class BeginElement : public CaptionElement {
public:
    BeginElement() : CaptionElement(sElementTpye::BeginE, "BeginElementNode", "txt_begin") {}
    void getStatement() override { statements().begin(1, jumps()); }
};

/// Closes the program for the time of a compile.
class ProgrammingEndElement : public ElementBase {
public:
    ProgrammingEndElement() : ElementBase(sElementTpye::ProgrammingEndE) {}
    void resetProNextIndex() override { setJumps({getCurIndex(), 0}); }
    void getStatement() override { statements().end(jumps()); }
};

/// Leaves the nearest loop; outside any loop it ends the program.
class BreakElement : public CaptionElement {
public:
    BreakElement();
    void resetProNextIndex() override;
    void getStatement() override { statements().loop_break(jumps()); }
};

/// Waits. It is also the hidden partner that makes a sound block wait for its sound.
class DeltaTimeElement : public ElementBase {
public:
    /// The key of its one input.
    static constexpr char TimeKey[] = "time";

    DeltaTimeElement();

    /// The label is not redrawn.
    void setDeltaTime(float seconds);
    void resetProNextIndex() override { setJumps({indexAfter(), getCurIndex()}); }
    void getStatement() override;

protected:
    void becomePartner() override;
};

} // namespace tumbix
