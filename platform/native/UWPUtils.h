#pragma once

namespace ZR::UWP {

// Set when the class is first used; read by nothing in this edition.
class UWPUtils final {
public:
    inline static bool IsWindowsMobile { true };
};

}
