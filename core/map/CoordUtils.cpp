/*
 * Builds coordinate text by asking the language service on each call which way the game reads,
 * then filling one of two fixed patterns.
 */
#include "core/map/CoordUtils.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include <fmt/format.h>

namespace {
bool RightToLeft()
{
    // With no language service the text is left to right.
    const auto language = Service<ILanguageManager>::Get();
    return language && language->isGameLangRTL();
}
}

std::string CoordUtils::FormatCoord2D(int32_t x, int32_t y)
{
    if (RightToLeft())
        return fmt::format("Y:{0} X:{1}", y, x);
    return fmt::format("X:{0} Y:{1}", x, y);
}

std::string CoordUtils::FormatCoord3D(int32_t kid, int32_t x, int32_t y)
{
    // Arguments swap along with the labels: kid 5, x 3, y 7 gives "Y:7 X:3 K:5".
    if (RightToLeft())
        return fmt::format("Y:{0} X:{1} K:{2}", y, x, kid);
    return fmt::format("K:{0} X:{1} Y:{2}", kid, x, y);
}

std::string CoordUtils::FormatCoord2D_U(int32_t x, int32_t y)
{
    // Only the right-to-left form has spaces just inside the tags.
    if (RightToLeft())
        return fmt::format("[u] Y:{0} X:{1} [/u]", y, x);
    return fmt::format("[u]X:{0} Y:{1}[/u]", x, y);
}

std::string CoordUtils::FormatCoord3D_U(int32_t kid, int32_t x, int32_t y)
{
    if (RightToLeft())
        return fmt::format("[u] Y:{0} X:{1} K:{2} [/u]", y, x, kid);
    return fmt::format("[u]K:{0} X:{1} Y:{2}[/u]", kid, x, y);
}
