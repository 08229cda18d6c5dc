#pragma once

// What the lower layers call of the player support (GameSupportManager, subsystem 5),
// installed as Service<IGameSupportManager>.
class IGameSupportManager {
public:
    virtual ~IGameSupportManager() = default;
    // Opens the support page.
    virtual void ContactUs() = 0;
};
