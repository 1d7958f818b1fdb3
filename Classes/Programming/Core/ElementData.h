#pragma once

#include "Core/Ref.h"

#include <set>
#include <string>

namespace tumbix {

class ElementBase;

/// The value pads that an input can open.
enum ImputShowType : int {
    ShowNumber = 0,
    ShowVariable,
    ShowEM,
    ShowEMV8,
    ShowScreen,
    ShowLoop,
    ShowSymbol,
    ShowTrig,
    ShowGeneralFun,
    ShowJudgementSy,
    ShowSensor,
    ShowSensorType,
    ShowPhoneSensor,
    ShowRocker = 14,
    ShowSlider,
    ShowTimer,
    ShowTimerUnit,
    ShowRecordingMode,
    ShowMusicTypeType,
    ShowMusicType,
    ShowMidiTypeType,
    ShowMidiType,
    ShowMidiTones,
    ShowMidiChord,
    ShowMidiMusic,
    ShowPercussion,
    ShowDataKeyName,
};

/// What one input of a block holds: the user object of its button. A pad writes `dataValue`, then calls the owner's
/// `freshShow(dataKey)`.
struct ElementData : RefCounted {
    /// For a data block's own input: the key of the input that the block lies on.
    std::string dataKey;
    /// What is shown, saved and compiled.
    std::string dataValue;
    ElementBase* ownerElement = nullptr;
    /// "NumberE", "VariableE", or a sensor's type code in decimal.
    std::string dataType;
    /// The types of block that may be dropped on the input.
    std::set<std::string, std::less<>> mapDropType;
};

} // namespace tumbix
