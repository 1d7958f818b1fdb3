/*
 * Builds the if blocks and the conditions they show, and compiles them to a comparison with two
 * ways out. A condition writes the comparison with empty jumps, then the if block adds its own, so
 * resetProNextIndex must run before getStatement. An empty slot falls back to the built-in
 * condition, for the layout and for the statement alike.
 */
#include "Programming/Core/ConditionElement.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Log.h"

namespace tumbix {
namespace {

constexpr float LeastWidth = 400;
/// The height of the condition's middle, as a share of the top bar's.
constexpr double SlotLevel = 0.55;

constexpr char LeftKey[] = "variable1";
constexpr char RelationKey[] = "equal";
constexpr char RightKey[] = "variable2";
constexpr char TruthKey[] = "con";

constexpr int Equal = 5;
constexpr SymbolCode Relations[] = {{"<", 1}, {"<=", 2}, {">", 3}, {">=", 4}, {"==", Equal}, {"!=", 6}};

/// The jumps are filled in by the if block.
void addTest(Operand left, int relation, Operand right)
{
    statements().algorithm_relation_all(left.value(), right.value(), relation, modeOf(left, right), {});
}

} // namespace

ConditionElement::ConditionElement(std::string_view type, std::string_view layout) : ContainerElement(type)
{
    // The order matters: findBars looks up nodes of the layout that initUI loads, and the default
    // condition hangs on its frame.
    initUI(layout, InputMap::Self, {});
    findBars("img_conditionFrame", "txt_if");
    setDefaultConElement(*getImgProgramFrame(), createWithType(sElementTpye::ConditionTrueE));
}

ElementBase& ConditionElement::shownCondition() const
{
    return getConditionElement() ? *getConditionElement() : *getDefaultConElement();
}

void ConditionElement::refreshImgFrameSize()
{
    getDefaultConElement()->setVisible(!getConditionElement());
    const Size size = shownCondition().getTouchRect().size();
    fitBars(size.width, LeastWidth);
    // Read after fitBars, which may have changed the width. With a bar of 400 by 60 and a
    // condition of 120 by 40, x is 140 and y is 33 + 20 = 53. The condition hangs below its
    // origin, so its middle lies at 33.
    const Size bar = getImgProgramFrame()->size();
    shownCondition().setPosition({(bar.width - size.width) / 2, float(bar.height * SlotLevel + size.height * 0.5)});
}

void ConditionElement::getStatement()
{
    // The test must come before its jumps, which the condition itself cannot know.
    shownCondition().getStatement();
    statements().addEndByte(jumps());
}

ConditionElement1::ConditionElement1() : ConditionElement(sElementTpye::ConditionE1, "ConditionElementNode1")
{
    logDebug("ConditionElement1::initUI");
}

ConditionElement2::ConditionElement2() : ConditionElement(sElementTpye::ConditionE2, "ConditionElementNode2")
{
    logDebug("ConditionElement2::initUI");
}

void ConditionElement2::getStatement()
{
    ConditionElement::getStatement();
    logDebug("m_proIndex = %d", jumps().alternative);
    GlobalFunction::logByte(statements().getVecBYTE().back());
}

ConContainElement::ConContainElement() : ElementBase(sElementTpye::ConContainE)
{
    logDebug("ConContainElement::initUI");
    initUI("ConContainElementNode", InputMap::Default,
           {
               row::variable(LeftKey, "btn_variable1"),
               row::choice(RelationKey, "btn_equal", "==", ShowJudgementSy),
               row::operand(RightKey, "btn_variable2", "1"),
           });
}

void ConContainElement::getStatement()
{
    // The left side is a variable in every case, and its code is looked up before the right
    // side's, so new names are numbered from left to right.
    const Operand left = Operand::variable(variableCode(LeftKey));
    addTest(left, symbolCode(RelationKey, Relations), operand(RightKey));
}

TrueElement::TrueElement() : ElementBase(sElementTpye::ConditionTrueE)
{
    const auto text = [](ElementData& data) { return tr(data.dataValue == "1" ? "ConTrue" : "ConFalse"); };
    initUI("TrueElementNode", InputMap::Self,
           {row::toggle(TruthKey, "btn_programFrame", "1", text), row::decoration("txt_true")});
}

void TrueElement::getStatement()
{
    // True compiles to 1 == 1 and false to 0 == 1, so the ordinary comparison picks the branch.
    addTest({value(TruthKey) == "1" ? 1.0 : 0.0}, Equal, {1});
}

} // namespace tumbix
