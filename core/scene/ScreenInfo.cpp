/*
 * Derives layout sizes from the device screen and the UI root. The root is held weakly, so its
 * owner must keep it alive, and the active sizes are 0 without it. Wide screens lose a side margin
 * that is computed on first use and then kept, so a later change of screen size does not alter it.
 */
#include "core/scene/ScreenInfo.h"
#include "engine/platform/Device.h"
#include "engine/ui/UIRoot.h"
#include <cmath>

namespace {
// -1 means not computed yet, since 0 is a valid margin.
int32_t g_notchPixels = -1;
std::weak_ptr<engine::UIRoot> g_root;

int W() { return engine::Device::ScreenWidth(); }
int H() { return engine::Device::ScreenHeight(); }

// Round half to even, as the engine's RoundToInt (the default rounding mode).
int32_t RoundToInt(float v)
{
    return static_cast<int32_t>(std::nearbyint(v));
}
}

void ScreenInfo::SetRoot(const std::shared_ptr<engine::UIRoot>& uiRoot) { g_root = uiRoot; }

std::shared_ptr<engine::UIRoot> ScreenInfo::Root()
{
    auto r = g_root.lock();
    // A destroyed root may still be referenced elsewhere, so a successful lock alone is not
    // enough.
    return r && !r->IsDestroyed() ? r : nullptr;
}

int32_t ScreenInfo::notchPixels()
{
    if (g_notchPixels < 0) {
        const int w = W(), h = H();
        // A 2400 by 1080 screen has an aspect of about 2.22, so its margin is 2400 - 2087.64,
        // rounded to 312.
        if (h > 0 && static_cast<float>(w) / static_cast<float>(h) > MAX_SUPPORT_ASPECT)
            g_notchPixels = RoundToInt(static_cast<float>(w) - static_cast<float>(h) * MAX_SUPPORT_ASPECT);
        else
            g_notchPixels = 0;
    }
    return g_notchPixels;
}

float ScreenInfo::notchedScreenAspect()
{
    const int h = H();
    return h > 0 ? static_cast<float>(W() - notchPixels()) / static_cast<float>(h) : 0.0f;
}

int32_t ScreenInfo::activeUIHeight()
{
    auto r = Root();
    return r ? r->ActiveHeight() : 0;
}

int32_t ScreenInfo::activeUIWidth()
{
    auto r = Root();
    const int h = H();
    if (!r || h <= 0)
        return 0;
    const int n = r->Automatic() ? 0 : notchPixels();
    // An active height of 750 on a 2400 by 1080 screen with a margin of 312 gives 750 / 1080 *
    // 2088 = 1450.
    return RoundToInt(static_cast<float>(r->ActiveHeight()) / static_cast<float>(h) * static_cast<float>(W() - n));
}

bool ScreenInfo::IsPointOutOfScreen(engine::Vector3 point)
{
    return point.x < 0 || point.x > static_cast<float>(W()) || point.y < 0 || point.y > static_cast<float>(H());
}

std::array<float, 4> ScreenInfo::UIScreenPaddingPixels()
{
    // Whole-number divisions, as the design frame has always been scaled.
    const int width = activeUIWidth(), height = activeUIHeight();
    const int d = width != 0 ? (W() - notchPixels()) / width : 0;
    const int k = height != 0 ? H() / height : 0;
    const int h = notchPixels() / 2;
    const auto& p = DESIGN_SCREEN_PADDING;
    // Half the notch margin goes to each side. The last two design values swap places to match the
    // result's order of bottom before top.
    return { d * p[0] + h, d * p[1] + h, k * p[3], k * p[2] };
}

void ScreenInfo::ResetForTests()
{
    // Only the margin is forgotten; the root stays set.
    g_notchPixels = -1;
}
