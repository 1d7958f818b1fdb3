/*
 * Builds the table lines from which a block's inputs are made, and the functions that label them.
 * A label function gets the input's data and may rewrite the value, so that what is shown and what
 * is kept agree. The makers in row fill a RowEntry, and typed, in and onChange then adjust it in a
 * chain of calls on the temporary.
 */
#include "Programming/Core/ElementRow.h"

#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "Core/Text.h"
#include "Programming/Core/ElementTypes.h"

namespace tumbix {

RowEntry RowEntry::typed(std::string type) &&
{
    dataType = std::move(type);
    return std::move(*this);
}

RowEntry RowEntry::in(InputMap where) &&
{
    map = where;
    return std::move(*this);
}

RowEntry RowEntry::onChange(std::function<void()> callback) &&
{
    changed = std::move(callback);
    return std::move(*this);
}

namespace row {

std::string numberText(ElementData& data)
{
    // The corrected text is stored as well as shown, so a value out of range does not survive the
    // first redraw.
    data.dataValue = GlobalFunction::getMaxIntAndTwoFloat(static_cast<float>(parseNumber(data.dataValue)));
    return data.dataValue;
}

std::string secondsText(ElementData& data)
{
    data.dataValue = GlobalFunction::getMaxIntAndOneFloatToTime(static_cast<float>(parseNumber(data.dataValue)));
    // The "s" belongs to the label only: a stored "1.5" is shown as "1.5s".
    return data.dataValue + "s";
}

std::string variableText(ElementData& data)
{
    return tr("Variable") + data.dataValue;
}

InputText constantText(std::string text)
{
    return [text = std::move(text)](const ElementData&) { return text; };
}

InputText prefixedText(std::string_view key)
{
    // Translated once, when the table is built; the label then keeps that prefix.
    return [prefix = tr(std::string(key))](const ElementData& data) { return prefix + data.dataValue; };
}

InputText choiceText(ChoiceMap choices)
{
    return [choices = std::move(choices)](const ElementData& data) {
        // Looks the choice up at every call and leaves the stored value as it is.
        return choiceOrFirst(choices, parseInteger(data.dataValue)).text();
    };
}

InputText checkedChoiceText(ChoiceMap choices)
{
    return [choices = std::move(choices)](ElementData& data) {
        // The list must not be empty. With the choices 0, 1 and 2, a stored "7" becomes "0", so
        // the at() below finds its entry.
        if (!choices.contains(parseInteger(data.dataValue)))
            data.dataValue = std::to_string(choices.begin()->first);
        return choices.at(parseInteger(data.dataValue)).text();
    };
}

RowEntry decoration(std::string_view node)
{
    return {EntryKind::Decoration, node};
}

RowEntry number(std::string_view key, std::string_view node, std::string value, InputText text)
{
    return choice(key, node, std::move(value), ShowNumber, std::move(text)).typed(sElementTpye::NumberE);
}

RowEntry operand(std::string_view key, std::string_view node, std::string value, InputText text)
{
    // Set to the default map whatever the rest of the block uses, because dropped blocks are saved
    // and loaded for that map only.
    RowEntry entry = number(key, node, std::move(value), std::move(text)).in(InputMap::Default);
    entry.takesVariable = true;
    return entry;
}

RowEntry variable(std::string_view key, std::string_view node, std::string name)
{
    return choice(key, node, std::move(name), ShowVariable, variableText).typed(sElementTpye::VariableE);
}

RowEntry choice(std::string_view key, std::string_view node, std::string value, ImputShowType pad, InputText text)
{
    return {EntryKind::Pad, node, key, std::move(value), std::move(text), pad};
}

RowEntry device(std::string_view key, std::string_view node, int sensorType)
{
    // The sensor type travels as text in dataType; the value starts empty.
    return {EntryKind::Device, node, key, {}, {}, ShowSensor, std::to_string(sensorType)};
}

RowEntry toggle(std::string_view key, std::string_view node, std::string value, InputText text, ToggleValues states)
{
    RowEntry entry{EntryKind::Toggle, node, key, std::move(value), std::move(text)};
    // The states are not in the braces above because the fields between them keep their defaults.
    entry.states = states;
    return entry;
}

RowEntry onOff(std::string_view key, std::string_view node, std::string value)
{
    // Has no label function, since a switch shows its state by its pictures.
    return {EntryKind::Switch, node, key, std::move(value)};
}

RowEntry fixed(std::string_view key, std::string_view node, std::string value, InputText text)
{
    return {EntryKind::Fixed, node, key, std::move(value), std::move(text)};
}

} // namespace row
} // namespace tumbix
