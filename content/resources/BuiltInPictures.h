#pragma once
#include <string_view>

// The pictures the client ships itself: the names of the text asset "pictures" (one a line,
// "#" starts a comment), each a small named texture under its name, as texture and as 2D
// texture. A name outside the list stays missing, as the engine's loads expect.
struct BuiltInPictures final {
    static constexpr std::string_view LIST = "pictures";
    static constexpr int SIZE = 4;

    // Registers the listed pictures; the number registered.
    static int Register();
};
