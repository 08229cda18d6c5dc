// What the profile's equipment slots read of the equipment model.
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/UISprite.h"
#include "game/equip/EquipProxy.h"
#include "game/player/PlayerProxy.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <map>

namespace {

int32_t TypeOf(const EquipProxy::EquipPtr& piece) { return piece && piece->equipmentGDS ? piece->equipmentGDS->EQUIP_TYPE : 0; }

}

EquipProxy::EquipPtr EquipProxy::getPlayerEquiped(int32_t type) const
{
    for (const auto& piece : playerEquips)
        if (piece && piece->isEquiped && TypeOf(piece) == type)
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

bool EquipProxy::IsMatchEquipTipsRule(int32_t type) const
{
    if (getPlayerEquiped(type))
        return false;
    const auto player = PlayerProxy::Instance();
    const int32_t level = player ? player->Level() : 0;
    const auto owned = getPlayerEquipsByType(type);
    return std::any_of(owned.begin(), owned.end(), [&](const EquipPtr& piece) { return piece->equipmentGDS->EQUIP_LV <= level; });
}

int32_t EquipProxy::equipmentsPower() const
{
    int64_t power = 0;
    std::map<int32_t, int32_t> worn; // set id -> pieces worn
    for (const auto& piece : playerEquips) {
        if (!piece || !piece->isEquiped || !piece->equipmentBuffGDS)
            continue;
        power += piece->equipmentBuffGDS->REWARD_POWER;
        if (piece->equipmentBuffGDS->EQUIP_SET_ID > 0)
            ++worn[piece->equipmentBuffGDS->EQUIP_SET_ID];
        if (piece->Gems)
            for (int32_t gem : *piece->Gems)
                if (gem > 0)
                    if (const auto row = getGemGDS(gem))
                        power += row->GEM_POWER;
    }
    if (!worn.empty())
        if (auto gds = GDSManager::Instance()) {
            try {
                for (const auto& set : gds->equipSetGDS()) {
                    const auto it = set ? worn.find(set->EQUIP_SET_ID) : worn.end();
                    if (it == worn.end())
                        continue;
                    power += (it->second >= 2 ? set->EQUIP_SET_POWER_2 : 0) + (it->second >= 4 ? set->EQUIP_SET_POWER_4 : 0)
                        + (it->second >= 6 ? set->EQUIP_SET_POWER_6 : 0);
                }
            } catch (const std::exception& e) {
                ZRLog::PrintfError(std::string("EquipProxy: the set table: ") + e.what());
            }
        }
    return static_cast<int32_t>(std::clamp<int64_t>(power, 0, std::numeric_limits<int32_t>::max()));
}

std::vector<std::shared_ptr<EquipClassGDS>> EquipProxy::getActivityEquipList() const
{
    std::vector<std::shared_ptr<EquipClassGDS>> rows;
    auto gds = GDSManager::Instance();
    if (!gds)
        return rows;
    try {
        for (const auto& row : gds->equipmentGDS())
            if (row && row->EFFECTIVE_TIME > 0)
                rows.push_back(row);
    } catch (const std::exception& e) {
        ZRLog::PrintfError(std::string("EquipProxy: the class table: ") + e.what());
    }
    return rows;
}

std::shared_ptr<engine::Texture> EquipProxy::loadEmptyEquipTexture(int32_t type)
{
    return engine::Resources::Load<engine::Texture2D>(EmptyEquipPath(type));
}

void EquipProxy::setEquipInlay(int32_t mainType, const EquipPtr& vo, const std::shared_ptr<engine::SceneObject>& icon)
{
    (void)mainType;
    if (!icon)
        return;
    for (size_t i = 0; i < 4; ++i) {
        auto hole = icon->Find("hole" + std::to_string(i + 1));
        if (!hole)
            continue;
        const int32_t shape = vo && vo->Holes ? (*vo->Holes)[i] : 0;
        const int32_t gemId = vo && vo->Gems ? (*vo->Gems)[i] : 0;
        hole->SetActive(shape != 0);
        if (auto gem = hole->Find("gem")) {
            gem->SetActive(gemId > 0);
            if (auto sprite = gem->GetComponent<engine::UISprite>(); sprite && gemId > 0)
                sprite->SetSpriteName("gem_" + std::to_string(gemId));
        }
    }
}
