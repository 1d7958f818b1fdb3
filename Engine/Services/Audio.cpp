/*
 * Plays effects and music through SDL_mixer, with the loaded data kept in one `Device`.
 * `openDevice` asks for that object, and the other functions look it up through `openedDevice` and
 * do nothing while it is absent or failed to open. A path is first resolved to a file, which is
 * also the key of a cached effect.
 */
#include "Services/Audio.h"

#include "Core/Log.h"
#include "Core/Singleton.h"
#include "Services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <memory>

namespace tumbix::audio {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int AnyChannel = -1;
constexpr int Endless = -1;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

bool openMixer()
{
    // ALSA, where it is in use, would fill the terminal with complaints on a computer without a sound card.
    using Complaint = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up by name at run time, so the program needs no link to ALSA and skips this where the
    // symbol is absent.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Complaint)>(setHandler)(ignoreComplaint);
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, BufferSamples) == 0;
}

struct Device : Singleton<Device> {
    Device() : isOpen(openMixer())
    {
        if (!isOpen)
            logDebug("No sound: %s", SDL_GetError());
    }
    ~Device()
    {
        // Members are destroyed only after this body, which would free the sounds once the mixer
        // had already closed.
        effects.clear();
        music.reset();
        if (isOpen)
            Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::shared_ptr<Mix_Music> music;
};

Device* openedDevice()
{
    Device* device = Device::findInstance();
    return device && device->isOpen ? device : nullptr;
}

/// The file to play, or the empty text. A missing sound is reported even when there is no device.
std::string playableFile(const std::string& path)
{
    std::string file = files::resolve(path);
    if (file.empty())
        files::reportBadAsset(path);
    return openedDevice() ? file : std::string();
}

} // namespace

void openDevice()
{
    Device::getInstance();
}

int playEffect(const std::string& path, bool loop)
{
    const std::string file = playableFile(path);
    if (file.empty())
        return -1;
    // A failed load leaves a null entry, so the next call tries the file again.
    auto& effect = openedDevice()->effects[file];
    if (!effect)
        effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    return effect ? Mix_PlayChannel(AnyChannel, effect.get(), loop ? Endless : 0) : -1;
}

void stopEffect(int identifier)
{
    // The -1 that `playEffect` returns on failure would halt all channels here.
    if (openedDevice() && identifier >= 0)
        Mix_HaltChannel(identifier);
}

void stopAllEffects()
{
    if (openedDevice())
        Mix_HaltChannel(AnyChannel);
}

void playMusic(const std::string& path, bool loop)
{
    if (const std::string file = playableFile(path); !file.empty()) {
        // The new piece is loaded before the old one is freed, and freeing stops the old one if it
        // still plays.
        openedDevice()->music.reset(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
        // Music counts plays, where effects count repeats: once is 1 here but 0 there.
        Mix_PlayMusic(openedDevice()->music.get(), loop ? Endless : 1);
    }
}

void stopMusic(bool releaseData)
{
    if (!openedDevice())
        return;
    Mix_HaltMusic();
    if (releaseData)
        openedDevice()->music.reset();
}

} // namespace tumbix::audio
