/*
 * Paints one history row: SetData picks the icon by war type, writes the side texts as they come,
 * formats the time and shades the row by its index.
 */
#include "game/war/AllianceWarHistoryItem.h"
#include "core/utils/TimeText.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

void AllianceWarHistoryItem::SetData(int index, const AlianceWarHistoryItemVO& vo)
{
    SetItemIndex(index);
    data = std::any(vo);
    if (auto ico = icoType.Get())
        ico->SetSpriteName(std::string(vo.war_type == 1 ? ATTACK_ICO : BATTLE_ICO));
    ViewEvents::SetText(lblAttacker, vo.attacker);
    ViewEvents::SetText(lblDefender, vo.defender);
    ViewEvents::SetText(lblTime, Utils::FormatTime(vo.time));
    // Index 0 is light, 1 dark, 2 light again, so neighbouring rows differ.
    if (auto back = bg.Get())
        back->SetSpriteName(std::string(index % 2 == 1 ? DARK : LIGHT));
}

void AllianceWarHistoryItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    map.Remap(icoType);
    map.Remap(lblAttacker);
    map.Remap(lblDefender);
    map.Remap(lblTime);
}
