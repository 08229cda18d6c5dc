#pragma once

// What the lower layers call of the sound player (SoundManager, subsystem 3), installed
// as Service<ISoundManager>.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void StopAllSound() = 0;
};
