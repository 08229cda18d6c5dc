/*
 * Cuts the shared banner texture into its parts by giving each part's material a scale and an
 * offset. Start goes through meshRenderers, which the scene builder has to fill beforehand, looks
 * up each object's name in TEXTURE_NAMES and uses the index it finds to read TEXTURES_POS.
 */
#include "app/startup/LoadingAnimation.h"
#include "core/logging/ZRLog.h"
#include "engine/render/Material.h"
#include <algorithm>
#include <string>

const std::array<std::string_view, LoadingAnimation::PART_COUNT> LoadingAnimation::TEXTURE_NAMES { "red_cloak", "red_tape1", "red_tape2",
    "war_flag1", "war_flag2", "war_flag3", "war_flag4", "war_flag5", "war_flag6", "war_flag7", "war_flag8", "war_flag9", "hero_hair",
    "sword_glow" };

// Rows are matched to TEXTURE_NAMES by position alone, so a part added or moved in one table must
// be added or moved in the other.
const std::array<std::array<float, 4>, LoadingAnimation::PART_COUNT> LoadingAnimation::TEXTURES_POS { {
    { 0.23828f, 0.53223f, 0.76074f, 0 },
    { 0.03906f, 0.16602f, 0.6875f, 0 },
    { 0.02637f, 0.13378f, 0.72656f, 0 },
    { 0.11133f, 0.94238f, 0, 0 },
    { 0.0537f, 0.75586f, 0.1123f, 0 },
    { 0.1084f, 0.87793f, 0.166f, 0 },
    { 0.12012f, 1, 0.27441f, 0 },
    { 0.07129f, 0.69238f, 0.39453f, 0 },
    { 0.05273f, 0.49512f, 0.46582f, 0 },
    { 0.0498f, 0.66602f, 0.51855f, 0 },
    { 0.06836f, 0.90918f, 0.56836f, 0 },
    { 0.05078f, 0.79883f, 0.63672f, 0 },
    { 0.06055f, 0.0975f, 0.6875f, 0.16699f },
    { 0.1709f, 0.16895f, 0.39453f, 0.69336f },
} };

void LoadingAnimation::Start()
{
    for (const auto& weak : meshRenderers) {
        auto renderer = weak.Get();
        if (!renderer || !renderer->Object())
            continue;
        const std::string& name = renderer->Object()->Name();
        auto it = std::find(TEXTURE_NAMES.begin(), TEXTURE_NAMES.end(), name);
        auto material = renderer->Material();
        // An unknown name or a missing material skips just that part; the rest still get their
        // regions.
        if (it == TEXTURE_NAMES.end() || !material) {
            ZRLog::PrintfWarning("loading banner: no region for part \"" + name + "\"");
            continue;
        }
        // For "war_flag1", index 3, the scale becomes 0.11133 by 0.94238 and the offset 0, 0.
        const auto& row = TEXTURES_POS[static_cast<size_t>(it - TEXTURE_NAMES.begin())];
        material->SetMainTextureScale({ row[0], row[1] });
        material->SetMainTextureOffset({ row[2], row[3] });
    }
}
