#pragma once

#include "Programming/Core/ContainerElement.h"

namespace tumbix {

/// A loop's value is its kind, "_", and its count or seconds. The kinds are also the text keys of its label.
inline constexpr char LoopTypeKey[] = "looptype";
inline constexpr char LoopInfinite[] = "LoopInfinite";
inline constexpr char LoopCount[] = "LoopCount";
inline constexpr char LoopTime[] = "LoopTime";
/// In the order of their ranges of loop ids.
inline constexpr std::array<std::string_view, 3> LoopKinds{LoopInfinite, LoopCount, LoopTime};

/// Repeats its body for ever, a number of times, or for a time. What follows it hangs on its hidden end.
class LoopElement : public ContainerElement {
public:
    LoopElement();

    static std::string kindOf(const std::string& value) { return value.substr(0, value.find('_')); }
    static std::string numberOf(const std::string& value) { return value.substr(value.find('_') + 1); }
    std::string getLoopType() const { return kindOf(value(LoopTypeKey)); }

    /// The id under which the controller keeps the loop's count or time; the compiler gives it.
    int getLoopIndex() const { return loopIndex_; }
    void setLoopIndex(int id) { loopIndex_ = id; }

    void resetProNextIndex() override { setJumps({indexOfBranch(CopyCenter1), 0}); }
    void getStatement() override;

protected:
    void refreshImgFrameSize() override;

private:
    std::string freshLoopType(ElementData& data);

    int loopIndex_ = 0;
};

/// A loop's hidden partner. It leads back by its alternative index or, for a loop without end, by its next index.
class LoopEndElement : public ElementBase {
public:
    LoopEndElement() : ElementBase(sElementTpye::LoopEndE) {}

    void resetProNextIndex() override;
    void getStatement() override;

private:
    const LoopElement& loop() const { return static_cast<const LoopElement&>(*getProElement()); }
};

} // namespace tumbix
