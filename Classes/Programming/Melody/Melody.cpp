/*
 * Derives the pitch, staff line, duration, picture and text of one note from its key and length,
 * splitting white keys from black ones at WhiteKeyCount.
 */
#include "Programming/Melody/Melody.h"

#include "AppShell/Constants.h"
#include "Core/Text.h"

namespace tumbix {
namespace {

constexpr int LowestMidiNote = 48;
/// The stems of this octave point down.
constexpr int FirstHighKey = 14;

} // namespace

int MelodyNote::semitone() const
{
    // The rest is tested first, as at(-1) would throw. Key 21 is black key 0.
    return isRest() ? -1 : isBlack() ? blackBtnTag.at(key - WhiteKeyCount) : whiteBtnTag.at(key);
}

int MelodyNote::whiteKey() const
{
    return isBlack() ? blackBtnPosIndex.at(key - WhiteKeyCount) : key;
}

double MelodyNote::seconds(int tempo) const
{
    // A beat lasts 60 / tempo seconds and the table is scaled by four beats: at tempo 60 an entry
    // of 0.25 lasts 1 second. The tempo must not be 0.
    return 60.0 / tempo * 4.0 * musicLogTime.at(length);
}

std::string MelodyNote::picture(bool lit) const
{
    const bool high = whiteKey() >= FirstHighKey;
    const char* name = isRest()    ? "musicDelay%d"
                       : isBlack() ? (high ? "music%dBlackHigh" : "music%dBlack")
                                   : (high ? "musicWhite%d" : "music%d");
    return formatText("Texture/ProgrammingUI/Midi/%sShow%s.png", formatText(name, length + 1), lit ? "S" : "N");
}

std::string MelodyNote::anchorName() const
{
    return isRest() ? formatText("musicNum0Delay%dNode", length + 1) : formatText("musicNumNode%d", whiteKey() + 1);
}

std::string MelodyNote::text(int tempo, int instrument) const
{
    // A rest is written with key -1 and MIDI note 47, which is -1 + 48.
    return formatText("%d,%d,%d,%d,%d,%f;", key, length, tempo, instrument, semitone() + LowestMidiNote,
                      static_cast<float>(seconds(tempo)));
}

} // namespace tumbix
