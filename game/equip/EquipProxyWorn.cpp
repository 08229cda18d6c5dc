// What the profile's equipment slots read of the equipment model.
#include "content/tables/EquipTables.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace {

// A null piece or one without its table row counts as type 0, which lies outside the body slots 1
// to 8.
int32_t TypeOf(const EquipProxy::EquipPtr& piece) { return piece && piece->equipmentGDS ? piece->equipmentGDS->EQUIP_TYPE : 0; }

// The empty slot pictures of body slots 1..8.
constexpr std::array<std::string_view, 8> EMPTY_SLOTS { "defaultWeapon", "defaultHelmet", "defaultArmor", "defaultArmorSet", "defaultFootArmor",
    "defaultAccessories", "defaultSpecial1", "defaultSpecial2" };

}

EquipProxy::EquipPtr EquipProxy::getPlayerEquiped(int32_t type) const
{
    // The first worn piece of the type in list order is returned; null means the slot is empty.
    for (const auto& piece : playerEquips)
        if (piece->isEquiped && TypeOf(piece) == type)
            return piece;
    return nullptr;
}

std::vector<EquipProxy::EquipPtr> EquipProxy::getPlayerEquipsByType(int32_t type) const
{
    std::vector<EquipPtr> pieces;
    for (const auto& piece : playerEquips)
        if (TypeOf(piece) == type)
            pieces.push_back(piece);
    return pieces;
}

// The tip applies only to an empty slot for which the player owns at least one piece of a low
// enough level. At level 20, an owned piece with EQUIP_LV 20 counts and one with 21 does not.
bool EquipProxy::IsMatchEquipTipsRule(int32_t type) const
{
    if (getPlayerEquiped(type))
        return false;
    const auto player = PlayerProxy::Instance();
    // Without a player the level is 0, so pieces that ask for level 1 or more raise no tip.
    const int32_t level = player ? player->Level() : 0;
    const auto owned = getPlayerEquipsByType(type);
    return std::any_of(owned.begin(), owned.end(), [&](const EquipPtr& piece) { return piece->equipmentGDS && piece->equipmentGDS->EQUIP_LV <= level; });
}

std::shared_ptr<engine::Texture> EquipProxy::loadEmptyEquipTexture(int32_t type)
{
    // Slots count from 1 and the array from 0: type 8 reads index 7. A type outside the range
    // shows the weapon picture at index 0.
    const bool known = type >= 1 && type <= static_cast<int32_t>(EMPTY_SLOTS.size());
    return loadTexture("Textures/Equip/" + std::string(EMPTY_SLOTS[known ? static_cast<size_t>(type - 1) : 0]));
}
