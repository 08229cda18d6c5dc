#pragma once
#include <string>

// The Facebook sign-in; empty on this platform, so there is no access token.
class ZRFB final {
public:
    // The user id of the current access token; empty without one (a sign-in would set it).
    inline static std::string UserId;
};
