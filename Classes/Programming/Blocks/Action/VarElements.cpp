/*
 * Makes the blocks that assign, step and show a variable. Each constructor lays out inputs under
 * the keys below, and getStatement reads them back to send one statement. Showing a variable has a
 * further effect, as it also enters the screen in the shared programming data.
 */
#include "Programming/Blocks/Action/VarElements.h"

#include "AppShell/CultrureService.h"
#include "Programming/Core/ProgrammingData.h"

namespace tumbix {
namespace {

constexpr char TargetKey[] = "VarAssVar";
constexpr char SourceKey[] = "VarAssValue";
constexpr char SteppedKey[] = "VarSelfAssVar";
constexpr char StepKey[] = "VarSelfAssValue";
constexpr char ScreenKey[] = "Screen";
constexpr char ShownKey[] = "ShowVar";

// These go out as the operation of the step statement, in place of an operand.
constexpr int Increment = 6;
constexpr int Decrement = 7;

// Corrects the stored screen as well as naming it, so that the statement uses the number shown. A
// number that is not in the catalogue, other than 0, becomes the catalogue's first, which requires
// a list that is not empty.
std::string screenText(ElementData& data)
{
    const std::vector<int> screens = ProgrammingCatalogues::getVecScreen();
    const int screen = parseInteger(data.dataValue);
    // Stored programs may use screen 0, which the panel shows like any other.
    if (screen != 0 && std::ranges::count(screens, screen) == 0)
        data.dataValue = std::to_string(screens.front());
    return tr("Screen") + data.dataValue;
}

} // namespace

VarAssignmentElement::VarAssignmentElement() : ElementBase(sElementTpye::VarAssignmentE)
{
    initUI("VarAssignmentNode", InputMap::Default,
           {
               row::decoration("img_icon"),
               row::variable(TargetKey, "btn_variable"),
               row::decoration("txt_sy"),
               row::operand(SourceKey, "btn_number", "1"),
           });
}

void VarAssignmentElement::getStatement()
{
    const Operand source = operand(SourceKey);
    // The mode comes from assignmentModeOf, not from the modeOf that the arithmetic blocks use;
    // the two are not to be mixed.
    statements().assignment_value_all(variableCode(TargetKey), source.value(), assignmentModeOf(source), jumps());
}

VarSelfAssignmentElement::VarSelfAssignmentElement() : ElementBase(sElementTpye::VarSelfAssignmentE)
{
    initUI("VarSelfAssignmentNode", InputMap::Self,
           {
               row::decoration("img_icon"),
               row::variable(SteppedKey, "btn_variable"),
               row::toggle(StepKey, "btn_symbol", "++", {}, {"++", "--"}),
           });
}

void VarSelfAssignmentElement::getStatement()
{
    // Any stored text other than "++" counts as a step down.
    const int step = value(StepKey) == "++" ? Increment : Decrement;
    statements().algorithm_arithmetic_incrementOrDecrement(step, variableCode(SteppedKey), jumps());
}

VarShowElement::VarShowElement() : ElementBase(sElementTpye::VarShowE)
{
    initUI("VarShowElementNode", InputMap::Self,
           {
               row::decoration("img_icon"),
               row::choice(ScreenKey, "btn_screen", "1", ShowScreen, screenText),
               row::decoration("txt_instruction"),
               row::variable(ShownKey, "btn_var"),
           });
}

void VarShowElement::getStatement()
{
    // Done whenever the statement is made, with the same screen number that the statement carries,
    // so that the shared data knows of the screen in use.
    programmingData().MapContainScreenInsert(integer(ScreenKey));
    statements().app_displayVar(integer(ScreenKey), variableCode(ShownKey), jumps());
}

} // namespace tumbix
