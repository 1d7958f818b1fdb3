/*
 * Holds the names that identify block types and three small lookups that give a type its place,
 * its number of branches and its hidden partner. Saving, loading, linking and the board tables
 * work with these names. A name that a lookup does not mention gets the plain answer: a statement,
 * no branches, no partner. A new type therefore needs a change in the lookups only if it differs
 * from that.
 */
#pragma once

#include <string_view>

namespace tumbix {

/// The type names of blocks, as program files hold them. "NumberE" names a kind of input only.
namespace sElementTpye {

// These are character arrays, so comparing two of them with == compares addresses. One side has to
// be a string_view or a string, as in the lookups below.
inline constexpr char BeginE[] = "BeginE";
inline constexpr char CopyE[] = "CopyE";
// The hidden partner of MusicE. It has no partner of its own, so pairs do not grow into longer
// runs.
inline constexpr char DeltaTimeE[] = "DeltaTimeE";
inline constexpr char MusicE[] = "MusicE";
inline constexpr char MidiE[] = "MidiE";
inline constexpr char MidiChordE[] = "MidiChordE";
inline constexpr char PercussionE[] = "PercussionE";
inline constexpr char EMTimeE[] = "EMTimeE";
inline constexpr char EMMVTimeE[] = "EMMVTimeE";
inline constexpr char EMAngleE[] = "EMAngleE";
inline constexpr char EMCircleE[] = "EMCircleE";
inline constexpr char VarShowE[] = "VarShowE";
// The one type that lies on inputs. The same name also marks the data type of an input that holds
// a variable's name.
inline constexpr char VariableE[] = "VariableE";
// Not to be passed to posTypeOf, which would call it a statement like any name it does not list.
inline constexpr char NumberE[] = "NumberE";
inline constexpr char ColorSensorE[] = "ColorSensorE";
inline constexpr char ColorSensorRGBE[] = "ColorSensorRGBE";
inline constexpr char ColorSensorVTRGBE[] = "ColorSensorVTRGBE";
inline constexpr char ColorSensorNTRGBE[] = "ColorSensorNTRGBE";
inline constexpr char LaserSensorE[] = "LaserSensorE";
inline constexpr char FireSensorE[] = "FireSensorE";
inline constexpr char CompassSensorE[] = "CompassSensorE";
inline constexpr char SixAxisSensorE[] = "SixAxisSensorE";
inline constexpr char SteeringSensorE[] = "SteeringSensorE";
inline constexpr char PKSensorE[] = "PKSensorE";
inline constexpr char VirtualSensorE[] = "VirtualSensorE";
inline constexpr char VTimeSensorE[] = "VTimeSensorE";
inline constexpr char TimerSensorE[] = "TimerSensorE";
inline constexpr char VirBtnSensorE[] = "VirBtnSensorE";
inline constexpr char EMSensorE[] = "EMSensorE";
inline constexpr char EMResetASensorE[] = "EMResetASensorE";
inline constexpr char MICSensorE[] = "MICSensorE";
inline constexpr char RockerBtnSensorE[] = "RockerBtnSensorE";
// The hidden partner of RockerBtnSensorE.
inline constexpr char RockerBtnSensor2E[] = "RockerBtnSensor2E";
inline constexpr char SliderBtnSensorE[] = "SliderBtnSensorE";
inline constexpr char RecordSensorE[] = "RecordSensorE";
// With ConContainE, one of the two types that the condition slot accepts on loading.
inline constexpr char ConditionTrueE[] = "ConditionTrueE";
inline constexpr char ConContainE[] = "ConContainE";
// Has two branches, where ConditionE2 has one.
inline constexpr char ConditionE1[] = "ConditionE1";
inline constexpr char ConditionE2[] = "ConditionE2";
// Appears in two lookups: it has one branch for its body, and LoopEndE as the partner on which the
// following blocks hang.
inline constexpr char LoopE[] = "LoopE";
inline constexpr char LoopEndE[] = "LoopEndE";
inline constexpr char BreakE[] = "BreakE";
inline constexpr char VarAssignmentE[] = "VarAssignmentE";
inline constexpr char VarSelfAssignmentE[] = "VarSelfAssignmentE";
inline constexpr char AssignmentE[] = "AssignmentE";
inline constexpr char RanAssignmentE[] = "RanAssignmentE";
inline constexpr char TrigE[] = "TrigE";
inline constexpr char Trig2E[] = "Trig2E";
inline constexpr char GeneralFunE[] = "GeneralFunE";
inline constexpr char ProgrammingEndE[] = "ProgrammingEndE";

// The expansion board's modules.
inline constexpr char HumitureSE[] = "HumitureSE";
inline constexpr char HallSE[] = "HallSE";
inline constexpr char PhotosensitiveSE[] = "PhotosensitiveSE";
inline constexpr char KeySE[] = "KeySE";
inline constexpr char TiltSwitchSE[] = "TiltSwitchSE";
inline constexpr char VibrationSE[] = "VibrationSE";
inline constexpr char NaturalGasSE[] = "NaturalGasSE";
inline constexpr char PhotocouplerSE[] = "PhotocouplerSE";
inline constexpr char TouchSE[] = "TouchSE";
inline constexpr char BuzzerSE[] = "BuzzerSE";
inline constexpr char LEDSE[] = "LEDSE";
inline constexpr char RGBSE[] = "RGBSE";
inline constexpr char NixieTubeSE[] = "NixieTubeSE";
inline constexpr char WifiSE[] = "WifiSE";
inline constexpr char RelaySE[] = "RelaySE";
inline constexpr char AdapterPlateSE[] = "AdapterPlateSE";
// Keep the spelling: the string is what program files contain, and a corrected one would no longer
// match them.
inline constexpr char ArdunioSE[] = "ArdunioSE";
inline constexpr char MicroBitSE[] = "MicroBitSE";
inline constexpr char InfraredPSE[] = "InfraredPSE";
inline constexpr char SmokeSE[] = "SmokeSE";
inline constexpr char DryReedPipeSE[] = "DryReedPipeSE";
inline constexpr char LaserETSE[] = "LaserETSE";
inline constexpr char LaserRTSE[] = "LaserRTSE";
inline constexpr char AtmosphericPSE[] = "AtmosphericPSE";

} // namespace sElementTpye

/// Where a block goes: into a chain, onto an input, or into the slot of an if block.
enum eElementPosType : int { PosStatement, PosData, PosCondition };

constexpr eElementPosType posTypeOf(std::string_view type)
{
    using namespace sElementTpye;
    // An empty or unknown name falls through to PosStatement, so a caller that looks for a
    // condition can pass a missing type without a check of its own.
    return type == VariableE ? PosData : type == ConContainE || type == ConditionTrueE ? PosCondition : PosStatement;
}

constexpr int branchCountOf(std::string_view type)
{
    using namespace sElementTpye;
    // The answer matches the branch positions: a type with one branch uses CopyCenter1 only, and
    // one with two uses CopyCenter2 as well.
    return type == ConditionE1 ? 2 : type == ConditionE2 || type == LoopE ? 1 : 0;
}

/// The type of the hidden block that always follows a block of this type; empty for most.
constexpr std::string_view partnerTypeOf(std::string_view type)
{
    using namespace sElementTpye;
    // The arrays differ in length, so they decay to pointers here, and the string_view finds its
    // length by the closing zero. The names must stay plain terminated strings.
    return type == LoopE ? LoopEndE : type == MusicE ? DeltaTimeE : type == RockerBtnSensorE ? RockerBtnSensor2E : "";
}

} // namespace tumbix
