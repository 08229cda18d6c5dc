#pragma once

// The sound player (SoundManager, content) as the soft restart (net/transport/NetRTS)
// stops it, installed as Service<ISoundManager>.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;
    virtual void StopAllSound() = 0;
};
