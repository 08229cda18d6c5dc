#pragma once

// The Amazon games sign-in; empty on this platform.
class ZRAmazon final {
public:
    static void SignIn(bool isForce) { }
};
