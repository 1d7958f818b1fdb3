/*
 * Plays a sound chosen in two steps, a group and then a sound of that group. Changing the group
 * resets the sound to the group's first one, and the captions and the statement read both through
 * the same helpers. Making the statement also sets the waiting time of the partner block.
 */
#include "Programming/Blocks/Action/MusicElement.h"

#include "AppShell/CultrureService.h"
#include "Programming/Core/ControlElements.h"

namespace tumbix {
namespace {

constexpr char GroupKey[] = "musicTypeType";
constexpr char SoundKey[] = "musicType";
constexpr char WaitsKey[] = "isDelayed";

constexpr int Play = 1;
constexpr int FullVolume = 15;

} // namespace

MusicElement::MusicElement() : ElementBase(sElementTpye::MusicE)
{
    const auto groupText = [this](const ElementData&) { return tr(group().keyName); };
    const auto soundText = [this](const ElementData&) { return tr(sound().keyName); };
    const auto takeFirstSound = [this] { setValue(SoundKey, std::to_string(group().vecMusicType.front())); };
    initUI("MusicElementNode", InputMap::Self,
           {
               row::decoration("img_timeIcon"),
               row::choice(GroupKey, "btn_input1", "0", ShowMusicTypeType, groupText).onChange(takeFirstSound),
               row::choice(SoundKey, "btn_input2", "", ShowMusicType, soundText),
               row::onOff(WaitsKey, "btn_switch"),
           });
    // The sound input starts empty, and setValue needs the row that initUI has made.
    takeFirstSound();
}

int MusicElement::groupIndex() const
{
    return positionIn(ProgrammingCatalogues::getVecMusicTypeType(), integer(GroupKey));
}

const MusicTypeType& MusicElement::group() const
{
    return ProgrammingCatalogues::getVecMusicTypeType()[groupIndex()];
}

MusicType MusicElement::sound() const
{
    const MusicType stored = MusicType::createWithIndex(integer(SoundKey));
    // An empty name means that the stored number matches no sound; the group's first one then
    // stands in, so a group must not be empty.
    return stored.keyName.empty() ? MusicType::createWithIndex(group().vecMusicType.front()) : stored;
}

void MusicElement::getStatement()
{
    const MusicType played = sound();
    // The partner must be set and be a DeltaTimeElement, or the cast throws. With the switch off
    // it gets 0, which also clears an earlier time.
    dynamic_cast<DeltaTimeElement&>(*getPartner()).setDeltaTime(value(WaitsKey) == "1" ? played.time : 0);
    // The statement carries whole seconds, while the partner gets the time uncut: 2.7 is sent as
    // 2.
    statements().equip_voice_control(Play, FullVolume, played.index, truncateToInt(played.time), jumps());
}

} // namespace tumbix
