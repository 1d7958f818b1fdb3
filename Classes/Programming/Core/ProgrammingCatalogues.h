#pragma once

#include <map>
#include <string>
#include <vector>

namespace tumbix {

/// One of the controller's built-in sounds.
struct MusicType {
    int index = 0;
    /// A text key.
    std::string keyName;
    /// In seconds.
    float time = 0;

    /// Outside 18 to 38 it has no name and no length.
    static MusicType createWithIndex(int index);
};

/// A group of sounds.
struct MusicTypeType {
    std::string keyName;
    std::vector<int> vecMusicType;
};

struct PercussionType {
    /// The General MIDI key.
    int index = 0;
    std::string keyName;

    static PercussionType createWithIndexAndName(int index);
};

/// One choice of a list.
struct DataKeyName {
    /// What the statement carries.
    int index = 0;
    /// A text key, or else `showName` is shown as it stands.
    std::string keyName;
    std::string showName;
    /// The range of the values.
    std::string otherData;
    /// 1 for a module's quantity that is written, 0 for one that is read.
    int type = 0;

    /// What the user sees.
    std::string text() const;
};

/// By the value that an input holds.
using ChoiceMap = std::map<int, DataKeyName>;

/// A program file may hold any number; one that its table lacks stands for the first entry.
template <class Table>
int positionIn(const Table& table, int position)
{
    return position >= 0 && position < std::ssize(table) ? position : 0;
}

inline const DataKeyName& choiceOrFirst(const ChoiceMap& choices, int value)
{
    return choices.contains(value) ? choices.at(value) : choices.begin()->second;
}

/// The fixed choices that blocks and pads offer. Their numbers are the controller's. A base of `ProgrammingData`.
class ProgrammingCatalogues {
public:
    static const std::vector<MusicTypeType>& getVecMusicTypeType();
    static const std::vector<PercussionType>& getVecPercussionType();
    /// The note block's instruments; the index is the General MIDI program.
    static const ChoiceMap& getInstruments();
    /// The picture of the note at a position from 0 to 20, as a full path.
    static std::string getNoteImage(int position);
    static const ChoiceMap& getGeneralFunDataMap();
    /// These two hold texts of the present language.
    static ChoiceMap getMapTimerData();
    static ChoiceMap getMapTimerTypeData();
    static const ChoiceMap& getMapTimerUnitData();
    static const ChoiceMap& getMapRecordTypeData();

    /// What a motor or a sensor of this type can be asked for, with the ranges, in the present language.
    static ChoiceMap getReadingsByType(int type);

    /// The type codes of the modules that have a block, by the block's type name.
    static const std::map<std::string, int>& getMapBoardS();
    /// 0 for any other name.
    static int getBoardTypeByName(const std::string& name);
    /// A module's functions; an unknown type gets those of the humidity module.
    static const ChoiceMap& getMapBoardDataByType(int type);

    // The run-time panel's screens, buttons, rockers and sliders.
    static std::vector<int> getVecScreen() { return {1, 2, 3}; }
    static std::vector<int> getVVirBtn() { return {0, 1, 2}; }
    static std::vector<int> getVRockerBtn() { return {0, 1}; }
    static std::vector<int> getVSliderBtn() { return {0, 1}; }

    /// The group whose sounds the sound pad lists.
    int getCurMusicTypeTypeIndex() const { return soundGroup_; }
    void setCurMusicTypeTypeIndex(int group) { soundGroup_ = group; }

private:
    int soundGroup_ = 0;
};

} // namespace tumbix
