#pragma once
#include <string>

// The attribution service; it acts only in a production environment with attribution
// switched on. Holds so far the two calls of the line-server reply.
class AppsFlyerProxy final {
public:
    // The switch of every attribution call.
    inline static bool isAppsFlayerOpen { true };

    static void setCustomerUserID(const std::string& userId);
    static void InitAppsFlyer();

private:
    static bool Active();
};
