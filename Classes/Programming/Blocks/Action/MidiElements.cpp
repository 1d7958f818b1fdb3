/*
 * Turns notes, strummed chords and percussion sounds into program statements. The inputs hold
 * positions in lists, not notes or codes, and both the captions and getStatement look the
 * positions up in the same lists, so that what is shown is what is played. A note or a percussion
 * sound takes one statement. A chord takes two for every string that sounds, and its caption
 * function also keeps the block's statement count in step with the chord chosen.
 */
#include "Programming/Blocks/Action/MidiElements.h"

#include "AppShell/CultrureService.h"
#include "Scene/Sprite.h"

namespace tumbix {
namespace {

constexpr char InstrumentKey[] = "midiTypeType";
constexpr char NoteKey[] = "midiType";
constexpr char ChannelKey[] = "MidiTime";
constexpr char ChordKey[] = "MidiChordChord";
constexpr char RhythmKey[] = "MidiChordTime";
constexpr char PercussionKey[] = "PercussionType";

constexpr float NoteImageScale = 0.6F;
constexpr int NoteImageZ = 10;

/// The white keys from C3 to B5.
constexpr std::array Notes{48, 50, 52, 53, 55, 57, 59, 60, 62, 64, 65, 67, 69, 71, 72, 74, 76, 77, 79, 81, 83};

// Sent as the instrument of every chord note; the tone input of the chord block has a constant
// caption and is not read for the statement.
constexpr int Guitar = 24;
// Marks a string that the chord leaves out, so 0 cannot serve as a note in the table.
constexpr int Unplayed = 0;
/// The note of each string. The last one is played in every chord.
using Chord = std::array<int, 6>;
// The row's position is what a block stores, and row 0 is captioned by the text CChord1. Moving a
// row changes the meaning of stored programs.
constexpr Chord Chords[] = {
    {55, 60, 64, 67, 72, 76},             // C
    {Unplayed, Unplayed, 62, 69, 74, 77}, // Dm
    {64, 71, 76, 79, 83, 88},             // Em
    {65, 72, 77, 81, 84, 89},             // F
    {67, 71, 74, 79, 83, 91},             // G
    {67, 71, 74, 79, 83, 89},             // G7
    {Unplayed, 69, 76, 81, 84, 88},       // Am
};

// The result refers into the catalogue's list, which has to stay alive while it is used.
const PercussionType& percussionAt(const std::string& position)
{
    const auto& sounds = ProgrammingCatalogues::getVecPercussionType();
    return sounds[positionIn(sounds, parseInteger(position))];
}

} // namespace

MidiElement::MidiElement() : ElementBase(sElementTpye::MidiE)
{
    // Made before the row, because the note input's text function needs it, and attached to its
    // button only after initUI has made that button.
    const auto image = make<Sprite>();
    // The picture takes the place of a caption, so the text returned is empty.
    const auto showNote = [image](const ElementData& data) {
        image->setPicture(ProgrammingCatalogues::getNoteImage(positionIn(Notes, parseInteger(data.dataValue))));
        return std::string();
    };
    const auto instrumentText = [](const ElementData& data) {
        return getToolsNameByIndex(parseInteger(data.dataValue));
    };
    initUI("MidiElementNode", InputMap::Self,
           {
               row::decoration("img_timeIcon"),
               row::choice(InstrumentKey, "btn_input1", "0", ShowMidiTypeType, instrumentText),
               row::choice(NoteKey, "btn_input2", "0", ShowMidiType, showNote),
               row::decoration("txt_time_0"),
               // The statement has no flag for a variable channel, so none can be dropped here.
               row::number(ChannelKey, "btn_inputTimeBg", "0", {}).in(InputMap::Default),
           });

    Widget& noteButton = *entry(NoteKey).nodeWidget;
    image->setName("numImage");
    image->setScale(NoteImageScale);
    noteButton.addChild(image, NoteImageZ)->setPosition(noteButton.size().center());
}

std::string MidiElement::getToolsNameByIndex(int index)
{
    return choiceOrFirst(ProgrammingCatalogues::getInstruments(), index).text();
}

void MidiElement::getStatement()
{
    // The stored note is a position: 7 stands for Notes[7], which is 60.
    const int program = choiceOrFirst(ProgrammingCatalogues::getInstruments(), integer(InstrumentKey)).index;
    statements().equip_midi_control(program, Notes[positionIn(Notes, integer(NoteKey))], integer(ChannelKey), jumps());
}

MidiChordElement::MidiChordElement() : ElementBase(sElementTpye::MidiChordE)
{
    const auto chordText = [this](const ElementData& data) {
        const int chord = positionIn(Chords, parseInteger(data.dataValue));
        const auto played = std::ssize(Chords[chord]) - std::ranges::count(Chords[chord], Unplayed);
        // Has to equal the number of statements that getStatement makes, a note and a wait for
        // each string played: 12 for C, 8 for Dm, 10 for Am.
        setSentenceCount(2 * static_cast<int>(played));
        return tr(formatText("CChord%d", chord + 1));
    };
    initUI("MidiChordElementNode", InputMap::Self,
           {
               row::decoration("img_timeIcon"),
               row::choice("MidiChordTones", "btn_input1", "0", ShowMidiTones, row::constantText(tr("CTones"))),
               row::choice(ChordKey, "btn_input2", "0", ShowMidiChord, chordText),
               row::decoration("txt_time_0"),
               row::operand(RhythmKey, "btn_inputTimeBg", "1", row::secondsText),
           });
}

void MidiChordElement::getStatement()
{
    const Chord& chord = Chords[positionIn(Chords, integer(ChordKey))];
    const Operand rhythm = operand(RhythmKey);
    // The place of the first wait, right behind the first note, which takes the block's own index.
    // From index 10, Dm has its notes at 10, 12, 14 and 16 and its waits at 11, 13, 15 and 17.
    int wait = getCurIndex() + 1;
    for (int string = 0; string < std::ssize(chord); ++string) {
        if (chord[string] == Unplayed)
            continue;
        // Tested by the string's position, not by whether later strings sound. If a chord ended in
        // an unplayed string, no wait would lead to the block's successor.
        const bool last = string + 1 == std::ssize(chord);
        statements().equip_midi_control(Guitar, chord[string], string, {wait, 0});
        // The first target is the next note, or the block's successor after the last string; the
        // second is the wait's own place.
        statements().delay_100ms(rhythm.tenths(), rhythm.isVariable, {last ? jumps().next : wait + 1, wait});
        wait += 2;
    }
}

PercussionElement::PercussionElement() : ElementBase(sElementTpye::PercussionE)
{
    const auto soundText = [](const ElementData& data) { return tr(percussionAt(data.dataValue).keyName); };
    initUI("PercussionElementNode", InputMap::Self,
           {
               row::decoration("img_timeIcon"),
               row::decoration("txt_"),
               row::choice(PercussionKey, "btn_input", "0", ShowPercussion, soundText),
           });
}

void PercussionElement::getStatement()
{
    // What is sent is the index of the entry found, not the stored position.
    statements().equip_precussion_control(percussionAt(value(PercussionKey)).index, jumps());
}

} // namespace tumbix
