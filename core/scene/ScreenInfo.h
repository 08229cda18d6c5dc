#pragma once
#include "engine/Math.h"
#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class UIRoot;
}

// The device screen as the user interface's design frame sees it: design size, the
// widest aspect laid out in full, and the side margins of wider (notched) screens.
class ScreenInfo final {
public:
    static constexpr int32_t DESIGN_WIDTH = 1334;
    static constexpr int32_t DESIGN_HEIGHT = 750;
    static constexpr float MAX_SUPPORT_ASPECT = 1.933f;
    // Design-unit margins for pop-up menus.
    static constexpr std::array<float, 4> DESIGN_SCREEN_PADDING { 90, 130, 70, 126 };

    // Set by the start-up object and the main screen's root when they are created.
    static void SetRoot(const std::shared_ptr<engine::UIRoot>& uiRoot);
    static std::shared_ptr<engine::UIRoot> Root();

    // Side margin in screen pixels, computed once per process from the screen of that
    // moment: round(W - H * 1.933) when W / H is wider than 1.933, else 0.
    static int32_t notchPixels();
    static bool hasNotch() { return notchPixels() > 0; }
    static bool EnableNotch() { return true; }
    static float notchedScreenAspect();
    // The UI root's active height in UI units (0 without a root).
    static int32_t activeUIHeight();
    static int32_t activeUIWidth();
    // Outside the screen in pixels; a point on the edge is inside.
    static bool IsPointOutOfScreen(engine::Vector3 point);
    // Screen-pixel margins (left, right, bottom, top) that keep pop-up menus off the edges.
    static std::array<float, 4> UIScreenPaddingPixels();

    // Tests: forget the cached margin, as a new process would.
    static void ResetForTests();
};
