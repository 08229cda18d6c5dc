#include "content/sound/BackgroundMusic.h"
#include "content/sound/SoundChannel.h"
#include "content/sound/SoundManager.h"
#include "core/ZRLog.h"
#include <exception>
#include <string>

void SwitchBackgroundMusic(bool play, std::string_view name)
{
    try {
        auto& sound = SoundManager::Instance();
        if (play)
            sound.PlaySound(name, SoundChannel::BGM);
        else
            sound.StopSound(name);
    } catch (const std::exception& e) {
        ZRLog::PrintfWarning("music " + std::string(name) + ": " + e.what());
    }
}
