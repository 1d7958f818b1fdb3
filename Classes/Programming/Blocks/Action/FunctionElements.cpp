/*
 * Builds the blocks that store the result of a function or of a random draw in a variable, and
 * turns each block into one program statement. A constructor lays out the row of inputs under the
 * keys of one Keys constant, and getStatement reads the inputs back through that same constant, so
 * the two have to change together. The blocks share no other state. Their statements differ in the
 * function code and in how many operands they send.
 */
#include "Programming/Blocks/Action/FunctionElements.h"

namespace tumbix {
namespace {

// The texts are what the block stores for its choice, beginning with "sin"; the numbers are what
// the statement carries, so "cos" is sent as 2.
constexpr SymbolCode TrigFunctions[] = {{"sin", 1},  {"cos", 2},  {"tan", 3},  {"asin", 4}, {"acos", 5},
                                        {"atan", 6}, {"sinh", 7}, {"cosh", 8}, {"tanh", 9}};
// The row of this block offers no choice of function, so the code is a constant and not read from
// an input.
constexpr int ArcTangent = 2;

/// The keys of a block's inputs.
struct Keys {
    const char* target = nullptr;
    const char* function = nullptr;
    const char* first = nullptr;
    const char* second = nullptr;
};

// A key that is left out stays null. Trig names no second operand, and functionRow then makes a
// row with one.
constexpr Keys Trig{"TrigVar", "TrigTrig", "TrigNumber"};
constexpr Keys Trig2{"Trig2Var", "Trig2Trig2", "Trig2Number", "Trig2Number2"};
constexpr Keys General{"GeneralFunVar", "GeneralFunGeneralFun", "GeneralFunNumber"};
// It has no function key, and its block lays out its own row, because captions stand before both
// operands there.
constexpr Keys Random{"AssignmentVar3", nullptr, "AssignmentVar1", "AssignmentVar2"};

std::vector<RowEntry> functionRow(const Keys& keys, RowEntry function)
{
    std::vector<RowEntry> table{
        row::decoration("img_icon"), row::variable(keys.target, "btn_variable").typed(""), row::decoration("txt_equal"),
        std::move(function),         row::operand(keys.first, "btn_number", "1"),
    };
    // Trig and General stop at five entries; Trig2 gets a sixth.
    if (keys.second)
        table.push_back(row::operand(keys.second, "btn_number2", "1"));
    return table;
}

} // namespace

TrigElement::TrigElement() : ElementBase(sElementTpye::TrigE)
{
    initUI("TrigElementNode", InputMap::Default,
           functionRow(Trig, row::choice(Trig.function, "btn_trig", "sin", ShowTrig)));
}

void TrigElement::getStatement()
{
    const Operand x = operand(Trig.first);
    statements().algorithm_arithmetic_trig(x.value(), variableCode(Trig.target),
                                           symbolCode(Trig.function, TrigFunctions), modeOf(x), jumps());
}

TrigElement2::TrigElement2() : ElementBase(sElementTpye::Trig2E)
{
    initUI("TrigElementNode2", InputMap::Default,
           functionRow(Trig2, row::fixed(Trig2.function, "btn_trig", "atan2", row::constantText("atan2"))));
}

void TrigElement2::getStatement()
{
    const Operand x = operand(Trig2.first);
    const Operand y = operand(Trig2.second);
    // The operands go out in the order of the row. It matters, as the arc tangent of 1 and 2 is
    // not that of 2 and 1.
    statements().algorithm_arithmetic_twoAll(x.value(), y.value(), variableCode(Trig2.target), ArcTangent, modeOf(x, y),
                                             jumps());
}

GeneralFunElement::GeneralFunElement() : ElementBase(sElementTpye::GeneralFunE)
{
    const InputText name = row::choiceText(ProgrammingCatalogues::getGeneralFunDataMap());
    // The layout is the one that TrigElement uses, so the node names match its own while the keys
    // differ.
    initUI("TrigElementNode", InputMap::Default,
           functionRow(General, row::choice(General.function, "btn_trig", "0", ShowGeneralFun, name)));
}

void GeneralFunElement::getStatement()
{
    const Operand x = operand(General.first);
    // The index of the catalogue entry is sent, in the same argument as the numbers of
    // TrigFunctions. An index equal to one of those would give that trigonometric function's
    // statement.
    const int function = choiceOrFirst(ProgrammingCatalogues::getGeneralFunDataMap(), integer(General.function)).index;
    statements().algorithm_arithmetic_trig(x.value(), variableCode(General.target), function, modeOf(x), jumps());
}

RanAssignmentElement::RanAssignmentElement() : ElementBase(sElementTpye::RanAssignmentE)
{
    initUI("RanAssignmentElementNode", InputMap::Default,
           {
               row::decoration("img_icon"),
               row::variable(Random.target, "btn_var3").typed(""),
               row::decoration("txt_equal"),
               row::decoration("txt_1"),
               row::operand(Random.first, "btn_var1", "1"),
               row::decoration("txt_2"),
               row::operand(Random.second, "btn_var2", "1"),
           });
}

void RanAssignmentElement::getStatement()
{
    const Operand lower = operand(Random.first);
    const Operand upper = operand(Random.second);
    // The bounds are neither compared nor swapped: 9 and 3 go out as 9, then 3.
    statements().algorithm_arithmetic_round(lower.value(), upper.value(), variableCode(Random.target),
                                            modeOf(lower, upper), jumps());
}

} // namespace tumbix
