#pragma once
#include <string>

namespace engine {

// Extra certificate authorities trusted besides the system store, for test and
// development servers. Either or both may be set; each may hold several PEM blocks.
struct TlsTrust {
    std::string CaFile;
    std::string CaPem;

    bool Empty() const { return CaFile.empty() && CaPem.empty(); }
};

}
