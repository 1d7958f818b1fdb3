#pragma once

#include <string>

/// Sound effects and one music channel. Silent, without complaint, until the host opens a device or when there is none.
namespace tumbix::audio {

void openDevice();

/// Returns an identifier for `stopEffect`, or -1 when nothing plays.
int playEffect(const std::string& path, bool loop = false);
void stopEffect(int identifier);
void stopAllEffects();

void playMusic(const std::string& path, bool loop);
void stopMusic(bool releaseData);

} // namespace tumbix::audio
