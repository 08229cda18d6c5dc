#pragma once

// The player support (GameSupportManager, game/player) as the network errors'
// contact button (net/transport/NetRTS) opens it, installed as Service<IGameSupportManager>.
class IGameSupportManager {
public:
    virtual ~IGameSupportManager() = default;
    // Opens the support page.
    virtual void ContactUs() = 0;
};
