/*
 * Awake fills a lookup table from the template's sprite sets, and ShowLevel uses it to switch
 * sets, with preIndex remembering which one to turn off next time.
 */
#include "ui/widgets/UICastleSlot.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIWidget.h"
#include <algorithm>

namespace {

void Switch(const UICastleSlot::Sprites& sprites, bool on)
{
    for (const auto& weak : sprites) {
        auto sprite = weak.Get();
        auto* o = sprite ? sprite->Object() : nullptr;
        if (o && o->ActiveSelf() != on)
            o->SetActive(on);
    }
}

}

void UICastleSlot::Awake()
{
    // Shifts to levels counted from 1: levels[0] becomes dic[1]. The table copies the weak
    // references, so a later remap of levels would not reach it.
    for (int32_t level = 1; level <= MAX_LEVEL; ++level)
        dic[level] = levels[static_cast<size_t>(level - 1)];
}

void UICastleSlot::ShowLevel(int32_t level)
{
    if (dic.empty())
        return;
    // 0 becomes 1 and 55 becomes 40.
    level = std::clamp(level, 1, MAX_LEVEL);
    if (preIndex != 0 && preIndex != level)
        if (auto shown = dic.find(preIndex); shown != dic.end())
            Switch(shown->second, false);
    if (level == preIndex)
        return;
    if (auto next = dic.find(level); next != dic.end())
        Switch(next->second, true);
    preIndex = level;
}

void UICastleSlot::RemapReferences(const engine::ReferenceMap& map)
{
    for (auto& sprites : levels)
        for (auto& sprite : sprites)
            map.Remap(sprite);
}
