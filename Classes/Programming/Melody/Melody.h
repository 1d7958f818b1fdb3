#pragma once

#include <string>

namespace tumbix {

/// Keys 0 to 20 are the white ones from the left, and the black ones follow.
inline constexpr int WhiteKeyCount = 21;
inline constexpr int BlackKeyCount = 15;
inline constexpr int RestKey = -1;

/// A note or a rest.
struct MelodyNote {
    int key = 0;
    /// An index into `musicLogTime`.
    int length = 0;

    bool isRest() const { return key == RestKey; }
    bool isBlack() const { return key >= WhiteKeyCount; }
    /// Above the lowest key; -1 for a rest.
    int semitone() const;
    /// The white key on whose line of the staff the note stands.
    int whiteKey() const;
    double seconds(int tempo) const;

    /// Its picture on the staff, below the skin folder, and the name of the layout's node that gives its height.
    std::string picture(bool lit) const;
    std::string anchorName() const;

    /// "key,length,tempo,instrument,MIDI note,seconds;"
    std::string text(int tempo, int instrument) const;
};

} // namespace tumbix
