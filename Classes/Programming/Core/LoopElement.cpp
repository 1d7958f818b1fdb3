/*
 * Shows a loop block and compiles it together with its hidden end. The single input holds kind and
 * amount in one text; labelling tidies that text, and compiling splits it again. The begin
 * statement enters the body, and the end statement jumps back to it, so both must know the same
 * loop id.
 */
#include "Programming/Core/LoopElement.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"

namespace tumbix {
namespace {

constexpr float LeastWidth = 300;
// Added to the loop's id for the end statement: loop 3 ends with 0x83. Ids below 0x80 keep the two
// ranges apart.
constexpr int EndIdOffset = 0x80;

} // namespace

LoopElement::LoopElement() : ContainerElement(sElementTpye::LoopE)
{
    logDebug("LoopElement::initUI");
    const auto text = [this](ElementData& data) { return freshLoopType(data); };
    // The trailing "_" leaves the number empty, which suits a loop without end.
    initUI("LoopElementNode", InputMap::Self,
           {row::choice(LoopTypeKey, "btn_inputBg", "LoopInfinite_", ShowLoop, text).typed(sElementTpye::NumberE)});
    findBars("img_loopFrame", "txt_loop");
}

std::string LoopElement::freshLoopType(ElementData& data)
{
    const std::string kind = kindOf(data.dataValue);
    getImgProgramFrame()->require<Label>("txt_loop")->setText(tr(kind));
    if (kind != LoopCount && kind != LoopTime)
        return tr("Infinite");
    const std::string number =
        GlobalFunction::getMaxIntAndTwoFloat(static_cast<float>(parseNumber(numberOf(data.dataValue))));
    // Put together again with the tidied number: "LoopTime_" and "2.5" are stored as
    // "LoopTime_2.5" and shown as "2.5s".
    data.dataValue = kind + "_" + number;
    return kind == LoopTime ? number + "s" : number;
}

void LoopElement::refreshImgFrameSize()
{
    Widget* input = entry(LoopTypeKey).nodeWidget;
    fitBars(input->width(), LeastWidth);
    // Centred on the width that the frame has after fitBars.
    input->setX(getImgProgramFrame()->width() / 2);
}

void LoopElement::getStatement()
{
    const std::string kind = getLoopType();
    const int amount = parseInteger(numberOf(value(LoopTypeKey)));
    if (kind == LoopCount)
        statements().loop_for_limited_begin(amount, 0, loopIndex_, jumps());
    else if (kind == LoopTime)
        statements().loop_for_time_begin(amount, 0, loopIndex_, jumps());
    else
        statements().loop_forever_begin(loopIndex_, jumps());
}

void LoopEndElement::resetProNextIndex()
{
    const int start = loop().getCurIndex();
    // With the loop at 4 and the next block at 9, an endless loop gets {4, 0} and a counted one
    // {9, 4}.
    setJumps(loop().getLoopType() == LoopInfinite ? Jumps{start, 0} : Jumps{indexAfter(), start});
}

void LoopEndElement::getStatement()
{
    statements().loop_for_limited_end(loop().getLoopIndex() + EndIdOffset, jumps());
}

} // namespace tumbix
