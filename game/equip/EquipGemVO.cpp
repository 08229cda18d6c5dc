/*
 * Binds a gem item id to its gem row and item row, looked up once in the constructor. The getters
 * derive texts from these rows and tolerate a null one. Name, class name, description and icon
 * name go through Kept, while the bonus columns are parsed again at each call.
 */
#include "game/equip/EquipGemVO.h"
#include "content/GDSManager.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipProxy.h"
#include "game/items/ItemProxy.h"
#include <exception>

namespace ZRClient {

namespace {

// The optional tells "not made yet" from "made and empty", so an empty text is kept too. The
// returned reference points into the object and must not outlive it.
template <typename Make>
const std::string& Kept(std::optional<std::string>& kept, Make make)
{
    if (!kept)
        kept = make();
    return *kept;
}

}

EquipGemVO::EquipGemVO(int32_t equip_gem_id, int32_t gemCount) : count(gemCount)
{
    if (equip_gem_id == ID)
        return;
    ID = equip_gem_id;
    gds = EquipProxy::getGemGDS(equip_gem_id);
    if (const auto store = GDSManager::Instance()) {
        // A throwing lookup is logged and leaves itemGDS null, so the object stays usable.
        try {
            itemGDS = store->GetItemGDS(equip_gem_id);
        } catch (const std::exception& e) {
            ZRLog::PrintfError("EquipGemVO: item " + std::to_string(equip_gem_id) + ": " + e.what());
        }
    }
}

const std::string& EquipGemVO::name() const { return Kept(m_name, [&] { return EquipProxy::getGemName(*this); }); }

const std::string& EquipGemVO::ClassName() const
{
    return Kept(m_className, [&] { return gds ? EquipProxy::getGemClassName(*gds) : std::string(); });
}

const std::string& EquipGemVO::desc() const
{
    return Kept(m_desc, [&] { return itemGDS ? ZR::Translate(itemGDS->NAME + ".desc") : std::string(); });
}

const std::string& EquipGemVO::IconName() const
{
    return Kept(m_iconName, [&] { return itemGDS ? ItemProxy::getItemIconName(*itemGDS) : std::string(); });
}

int32_t EquipGemVO::GemLevel() const { return gds ? gds->GEM_LEVEL : 0; }

std::array<std::string, 2> EquipGemVO::getGemBuffsString() const
{
    if (!gds)
        return {};
    try {
        return EquipBuffText::Columns(gds->ParseGemBuff(), "\n");
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipGemVO: gem " + std::to_string(ID) + ": " + e.what());
        return {};
    }
}

}
