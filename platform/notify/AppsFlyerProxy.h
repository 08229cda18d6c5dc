#pragma once
#include <string>

// Starts the attribution SDK and names the player to it. Everything acts only in a
// production build with attribution switched on.
class AppsFlyerProxy final {
public:
    static AppsFlyerProxy& Instance();
    // The gate of every attribution call.
    static bool IsOpen();

    void setCustomerUserID(const std::string& PlayerID);
    void InitAppsFlyer();
    void InitAppsFlyer1();
};
