/*
 * Compiles "variable = operand operator operand" into one arithmetic statement. The table in the
 * constructor defines the inputs, and getStatement reads them back by the same keys, so the two
 * must agree.
 */
#include "Programming/Core/AssignmentElement.h"

namespace tumbix {
namespace {

constexpr char TargetKey[] = "AssVar3";
constexpr char FirstKey[] = "AssVar1";
constexpr char OperatorKey[] = "AssS";
constexpr char SecondKey[] = "AssVar2";

// A symbol that is not listed compiles as "+", the first entry.
constexpr SymbolCode Operators[] = {{"+", 1}, {"-", 2}, {"*", 3}, {"/", 4}, {"%", 5}, {"&", 0x20}, {"|", 0x21}};

} // namespace

AssignmentElement::AssignmentElement() : ElementBase(sElementTpye::AssignmentE)
{
    initUI("AssignmentElementNode", InputMap::Default,
           {
               row::decoration("img_icon"),
               row::variable(TargetKey, "btn_var3").typed(""),
               row::decoration("txt_equal"),
               row::operand(FirstKey, "btn_var1", "1"),
               row::choice(OperatorKey, "btn_sy", "+", ShowSymbol),
               row::operand(SecondKey, "btn_var2", "1"),
           });
}

void AssignmentElement::getStatement()
{
    // For c = a + b with three new names, a gets its code first, then b, then c.
    const Operand first = operand(FirstKey);
    const Operand second = operand(SecondKey);
    statements().algorithm_arithmetic_all(first.value(), second.value(), variableCode(TargetKey),
                                          symbolCode(OperatorKey, Operators), modeOf(first, second), jumps());
}

} // namespace tumbix
