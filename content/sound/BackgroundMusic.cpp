/*
 * Looks up the sound player on each call, then plays the name on the music channel or stops it by
 * name alone.
 */
#include "content/sound/BackgroundMusic.h"
#include "content/sound/SoundChannel.h"
#include "content/sound/SoundManager.h"
#include "core/logging/ZRLog.h"
#include <string>

void SwitchBackgroundMusic(bool play, std::string_view name)
{
    auto* sound = SoundManager::Find();
    if (!sound) {
        ZRLog::PrintfWarning("music " + std::string(name) + ": no sound player");
        return;
    }
    if (play)
        sound->PlaySound(name, SoundChannel::BGM);
    else
        sound->StopSound(name);
}
