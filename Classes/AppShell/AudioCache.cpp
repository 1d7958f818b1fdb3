#include "AppShell/AudioCache.h"

#include "AppShell/ConfigDataManager.h"
#include "Services/Audio.h"

namespace tumbix {

int AudioCache::playEffect(const std::string& name, bool loop)
{
    return audio::playEffect(fullPathForAudioName(name), loop);
}

void AudioCache::stopEffect(int identifier)
{
    audio::stopEffect(identifier);
}

void AudioCache::stopAllEffects()
{
    audio::stopAllEffects();
}

void AudioCache::playBackgroundMusic(const std::string& name, bool loop)
{
    audio::playMusic(fullPathForAudioName(name), loop);
}

void AudioCache::stopBackgroundMusic(bool releaseData)
{
    audio::stopMusic(releaseData);
}

std::string AudioCache::fullPathForAudioName(const std::string& name)
{
    return skinPath("Music/") + name;
}

} // namespace tumbix
