#pragma once

#include "Programming/Core/ElementData.h"
#include "Programming/Core/ProgrammingCatalogues.h"

#include <array>
#include <functional>
#include <optional>

namespace tumbix {

class Widget;

/// Where a program file keeps an input: in "defaultMap" or in "selfMap". Only the first kind sees dropped blocks.
enum class InputMap { Default, Self };

enum class EntryKind {
    /// An icon or a label.
    Decoration,
    /// A tap opens a pad.
    Pad,
    /// A pad that chooses among the attached sensors of one type.
    Device,
    /// A tap changes between two values.
    Toggle,
    /// A toggle without a label: for "0" its normal and pressed pictures change places.
    Switch,
    /// Saved like any input, but it takes no touch.
    Fixed,
};

/// Gives an input's label. It may first correct `data.dataValue`, since what is shown is what is saved and compiled.
using InputText = std::function<std::string(ElementData& data)>;

/// A tap turns the first into the second, and any other value into the first.
using ToggleValues = std::array<std::string_view, 2>;
inline constexpr ToggleValues OffAndOn{"0", "1"};

/// One line of a block's table; the functions of `row` make them.
struct RowEntry {
    EntryKind kind = EntryKind::Decoration;
    /// Its name in the block's layout.
    std::string_view node;
    std::string_view key;
    std::string value;
    /// Without one, the label is the value.
    InputText text;
    ImputShowType pad = ShowNumber;
    std::string dataType;
    bool takesVariable = false;
    std::optional<InputMap> map;
    std::function<void()> changed;
    ToggleValues states = OffAndOn;

    RowEntry typed(std::string type) &&;
    /// For an input that is not kept where the rest of the block's are.
    RowEntry in(InputMap where) &&;
    /// Runs after the user has changed the value, before the block is redrawn; not after loading.
    RowEntry onChange(std::function<void()> callback) &&;
};

/// An entry of a block's row, as built from its table.
struct ElementNode {
    EntryKind kind = EntryKind::Decoration;
    /// Empty for a decoration.
    std::string nodeKey;
    Widget* nodeWidget = nullptr;
    float leftSpace = 10;
    float rightSpace = 10;
    /// Null for a decoration.
    ElementData* data = nullptr;
    /// The data block that lies on the input.
    ElementBase* dropped = nullptr;
    /// Otherwise the entry is hidden and takes no room, from the next `changedData` on. Its value is still saved.
    bool shown = true;
    bool picturesSwapped = false;
    InputText text;
    std::function<void()> changed;
    ToggleValues states;
};

namespace row {

/// Clamped to 16 bits, with up to two decimals.
std::string numberText(ElementData& data);
/// At least 0, with one decimal and an "s".
std::string secondsText(ElementData& data);
/// The text of the key "Variable", then the name.
std::string variableText(ElementData& data);
InputText constantText(std::string text);
/// The text of this key, then the value.
InputText prefixedText(std::string_view key);
/// The name of the choice that the value stands for. A value that the list lacks shows its first choice; the second
/// form also stores that.
InputText choiceText(ChoiceMap choices);
InputText checkedChoiceText(ChoiceMap choices);

RowEntry decoration(std::string_view node);
RowEntry number(std::string_view key, std::string_view node, std::string value, InputText text = numberText);
/// A number on which a variable can be dropped; read it with `ElementBase::operand`. Always in the default map.
RowEntry operand(std::string_view key, std::string_view node, std::string value, InputText text = numberText);
RowEntry variable(std::string_view key, std::string_view node, std::string name = "A");
RowEntry choice(std::string_view key, std::string_view node, std::string value, ImputShowType pad, InputText text = {});
/// The register id of an attached sensor of this type. With none it is "-1", and the block counts no statement.
RowEntry device(std::string_view key, std::string_view node, int sensorType);
RowEntry toggle(std::string_view key, std::string_view node, std::string value, InputText text,
                ToggleValues states = OffAndOn);
RowEntry onOff(std::string_view key, std::string_view node, std::string value = "1");
RowEntry fixed(std::string_view key, std::string_view node, std::string value, InputText text);

} // namespace row
} // namespace tumbix
