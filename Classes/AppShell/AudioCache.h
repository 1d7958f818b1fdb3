#pragma once

#include "Core/Singleton.h"

#include <string>

namespace tumbix {

/// Plays the files of the skin's "Music/" folder by their bare names.
class AudioCache : public Singleton<AudioCache> {
public:
    /// Returns the identifier for `stopEffect`.
    int playEffect(const std::string& name, bool loop = false);
    void stopEffect(int identifier);
    void stopAllEffects();
    void playBackgroundMusic(const std::string& name, bool loop);
    void stopBackgroundMusic(bool releaseData);

    static std::string fullPathForAudioName(const std::string& name);
};

} // namespace tumbix
