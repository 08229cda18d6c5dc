#pragma once
#include "engine/Math.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Immediate-mode drawing: a label is drawn for the frame it is called in, at a screen
// rectangle (pixels from the top-left, as immediate-mode drawing measures), over a
// background colour. Nothing is drawn; each frame's calls are recorded.
struct ImmediateGui final {
    struct DrawnLabel {
        engine::Rect screenRect;
        std::string text;
        Color background;
        int64_t frame { 0 };
    };
    static void Label(engine::Rect screenRect, std::string_view text, Color background = Color::Black());
    // What was drawn in the current frame.
    static std::vector<DrawnLabel> DrawnThisFrame();
    static void Clear();
};

}
