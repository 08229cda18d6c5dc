/*
 * Shows a castle by switching sprite renderers on and off instead of building pieces for each
 * level. Awake collects the renderers below the slot and indexes the level lists; ShowLevel does
 * nothing before that. A renderer is matched to a level by its object's name, so one piece can
 * serve many levels.
 */
#include "game/map/CastleSlot.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/map/MapPictures.h"
#include <algorithm>
#include <array>

namespace {

struct LevelRange {
    int32_t from, to;
    const char* path;
};
constexpr std::array<LevelRange, 4> TEXTURE_FOLDERS { {
    { 1, 6, "Map/map_city/1-6" },
    { 7, 18, "Map/map_city/6-18" },
    { 19, 30, "Map/map_city/19-30" },
    { 31, 40, "Map/map_city/31-40" },
} };

}

void CastleSlot::Awake()
{
    rendererList.clear();
    if (auto* o = Object())
        for (const auto& r : o->GetComponentsInChildren<engine::SpriteRenderer>(true))
            rendererList.emplace_back(r);
    // The pointers lead into this component's own array, so pieces added to a level later are
    // still seen.
    for (int32_t level = 1; level <= MAX_LEVEL; ++level)
        dic[level] = &levels[static_cast<size_t>(level - 1)];
    created = true;
}

std::string CastleSlot::GetPathByLevel(int32_t level)
{
    for (const auto& range : TEXTURE_FOLDERS)
        if (level >= range.from && level <= range.to)
            return range.path;
    return {};
}

void CastleSlot::ShowLevel(int32_t level)
{
    if (!created)
        return;
    // Clamping keeps at() from throwing: level 0 takes the pieces of level 1, level 45 those of
    // level 40.
    const Pieces& pieces = *dic.at(std::clamp(level, 1, MAX_LEVEL));
    const std::string path = GetPathByLevel(level);
    for (const auto& weak : rendererList) {
        auto renderer = weak.Get();
        if (!renderer || !renderer->Object())
            continue;
        const std::string& name = renderer->Object()->Name();
        const bool inLevel = std::any_of(pieces.begin(), pieces.end(), [&](const auto& piece) {
            auto p = piece.Get();
            return p && p->Object() && p->Object()->Name() == name;
        });
        // Only the pieces of this level get the texture; the others keep theirs and are switched
        // off.
        if (inLevel)
            SetMapTexture(*renderer, path);
        renderer->SetEnabled(inLevel);
    }
}

void CastleSlot::HideLevel()
{
    for (const auto& weak : rendererList)
        if (auto renderer = weak.Get())
            renderer->SetEnabled(false);
}

// Pieces that are switched off are tinted too.
void CastleSlot::UpdateColor(engine::Color color)
{
    for (const auto& weak : rendererList)
        if (auto renderer = weak.Get())
            if (auto material = renderer->Material())
                material->SetColor(color);
}
