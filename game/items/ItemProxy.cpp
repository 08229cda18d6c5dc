#include "game/items/ItemProxy.h"
#include "core/utils/IdText.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemNotication.h"
#include "content/GDSManager.h"
#include "content/bundles/BundleTexture.h"
#include "content/tables/ItemConstants.h"
#include "core/constants/ColorConstants.h"
#include "core/logging/ZRLog.h"
#include "game/city/CityProxy.h"
#include "game/player/PlayerProxy.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include <algorithm>
#include <exception>
#include <limits>

namespace {

constexpr int32_t TypeValue(ItemTypeConstants type) { return static_cast<int32_t>(type); }

// A table that cannot be built reads as having no such row.
template <typename Fn>
auto OrNothing(std::string_view what, Fn fn) -> decltype(fn())
{
    try {
        return fn();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("ItemProxy: " + std::string(what) + ": " + e.what());
        return {};
    }
}

int32_t ClampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Tint(engine::UILabel& label, engine::Color tint, engine::Color outline)
{
    label.SetColor(tint);
    label.SetEffectColor(outline);
    label.SetEffectStyle(engine::UILabel::Effect::Outline);
}

}

void ItemProxy::SeedPlayerItems(const std::optional<Counts>& inventory)
{
    if (inventory)
        SeedPlayerItems(*inventory);
}

void ItemProxy::SeedPlayerItems(const Counts& inventory)
{
    for (const auto& [key, count] : inventory) {
        if (auto id = ParseIdText(key))
            SeedPlayerItem(*id, count);
        else
            ZRLog::PrintfWarning("Player item: " + key + " is not exists in gds!");
    }
}

void ItemProxy::SeedPlayerItem(int32_t id, int32_t count)
{
    if (auto held = getPlayerItemVO(id)) {
        if (held->count == count)
            return;
        held->count = count;
        if (count != 0)
            addNewPlayerItem(*held);
        else
            removePlayerItem(id);
        SendItemChangeNotification(held);
        return;
    }
    if (count < 1)
        return;
    if (!getItemGDS(id)) {
        ZRLog::PrintfWarning("Player item: " + std::to_string(id) + " is not exists in gds!");
        return;
    }
    auto item = std::make_shared<ZRClient::ItemVO>(id, count);
    addNewPlayerItem(*item);
    m_playItems[id] = item;
    SendItemChangeNotification(item);
}

void ItemProxy::removePlayerItem(int32_t id)
{
    m_playItems.erase(id);
    removeItemPlayerPrefs(id);
}

void ItemProxy::SendItemChangeNotification(const ItemPtr& item)
{
    SendNotification(std::make_shared<ItemNotication>(ItemNotication::PLAYER_ITEM_CHANGE, item));
}

ItemPtr ItemProxy::getPlayerItemVO(int32_t id) const
{
    auto it = m_playItems.find(id);
    return it == m_playItems.end() ? nullptr : it->second;
}

int32_t ItemProxy::getPlayerItemCount(int32_t id) const
{
    auto item = getPlayerItemVO(id);
    return item ? item->count : 0;
}

ItemPtr ItemProxy::getGdsItemRecord(int32_t id)
{
    if (auto it = m_gdsItems.find(id); it != m_gdsItems.end())
        return it->second;
    if (!getItemGDS(id))
        return nullptr;
    auto item = std::make_shared<ZRClient::ItemVO>(id, 0);
    m_gdsItems.emplace(id, item);
    return item;
}

std::vector<ItemPtr> ItemProxy::ItemsDValue(const Counts& items, bool sub) const
{
    std::vector<ItemPtr> result;
    for (const auto& [key, count] : items) {
        auto id = ParseIdText(key);
        if (!id)
            continue;
        auto held = getPlayerItemVO(*id);
        if (!held) {
            result.push_back(std::make_shared<ZRClient::ItemVO>(*id, count));
            continue;
        }
        const int64_t diff = static_cast<int64_t>(count) - held->count;
        if (sub ? diff != 0 : diff >= 1)
            result.push_back(std::make_shared<ZRClient::ItemVO>(*id, ClampToInt32(diff)));
    }
    return result;
}

std::shared_ptr<ItemGDS> ItemProxy::getItemGDS(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNothing("item " + std::to_string(id), [&] { return gds->GetItemGDS(id); });
}

std::shared_ptr<MaterialGDS> ItemProxy::getMaterialGDS(int32_t id)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    return OrNothing("material " + std::to_string(id), [&] { return gds->GetMaterialGDS(id); });
}

std::vector<int32_t> ItemProxy::getItemIDByType(int32_t type)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return {};
    return OrNothing("items of type " + std::to_string(type), [&] {
        std::vector<int32_t> ids;
        for (const auto& row : gds->itemGDS())
            if (row && row->TYPE == type)
                ids.push_back(row->ID);
        return ids;
    });
}

std::string ItemProxy::getItemName(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? getItemName(*row) : std::string();
}

std::string ItemProxy::getItemName(const ItemGDS& row) { return ZR::Translate(row.NAME); }

std::string ItemProxy::getItemDesc(int32_t id)
{
    auto row = getItemGDS(id);
    if (!row)
        return "None";
    if (IsRune(row->TYPE))
        return ZR::Translate("rune.desc");
    if (IsMaterial(row->TYPE))
        if (auto material = getMaterialGDS(id))
            return ZR::Translate("material." + std::to_string(material->MATERIAL_TYPE) + ".desc");
    return ZR::Translate(row->NAME + ".desc");
}

int32_t ItemProxy::getItemGDSType(int32_t id)
{
    auto row = getItemGDS(id);
    return row ? row->TYPE : 1;
}

std::string ItemProxy::getItemIconPath(const std::string& iconName) { return std::string(ITEM_ICON_DIRECTORY) + iconName; }

bool ItemProxy::IsMaterial(int32_t type) { return type == TypeValue(ItemTypeConstants::MATERIAL); }
bool ItemProxy::isGem(int32_t type) { return type == TypeValue(ItemTypeConstants::GEM); }
bool ItemProxy::IsRune(int32_t type) { return type == TypeValue(ItemTypeConstants::RUNE); }
bool ItemProxy::IsChooseBox(int32_t type) { return type == TypeValue(ItemTypeConstants::CHOOSE_BOX); }

std::optional<std::string> ItemProxy::itemPrefsKey(int32_t id)
{
    auto player = PlayerProxy::Instance();
    if (!player)
        return std::nullopt;
    return std::to_string(player->playerId()) + "_" + std::to_string(id);
}

bool ItemProxy::isNewPlayerItem(int32_t id, int32_t count)
{
    auto key = itemPrefsKey(id);
    return key && (!engine::PlayerPrefs::HasKey(*key) || engine::PlayerPrefs::GetInt(*key) < count);
}

void ItemProxy::addNewPlayerItem(ZRClient::ItemVO& item)
{
    if (!isNewPlayerItem(item.id(), item.count))
        return;
    if (auto key = itemPrefsKey(item.id()))
        engine::PlayerPrefs::SetInt(*key, item.count);
    item.isNew = true;
}

void ItemProxy::removeItemPlayerPrefs(int32_t id)
{
    if (auto key = itemPrefsKey(id))
        engine::PlayerPrefs::DeleteKey(*key);
}

std::any ItemProxy::getSecondBuildingJobItemData()
{
    return std::make_shared<GetAndUseItemData>(getItemIDByType(TypeValue(ItemTypeConstants::SECOND_QUEUE)), std::any {}, std::string(), nullptr,
        nullptr, nullptr);
}

IItemDisplay::ItemInfo ItemProxy::getGdsItemVO(int32_t id)
{
    auto item = getGdsItemRecord(id);
    if (!item)
        return {};
    return { item->getIcoPath(), item->name(), item->desc(), item };
}

std::optional<IItemDisplay::ItemFacts> ItemProxy::itemFacts(const std::any& record)
{
    const auto* item = std::any_cast<ItemPtr>(&record);
    if (!item || !*item)
        return std::nullopt;
    return ItemFacts { (*item)->id(), (*item)->quality(), (*item)->getIcoPath() };
}

std::shared_ptr<engine::Texture> ItemProxy::loadIcoBGTexture(const ZRClient::ItemVO& item)
{
    if (!item.IsMaterial() && !item.IsGem())
        return nullptr;
    return engine::Resources::Load<engine::Texture2D>(std::string(DEFAULT_ICON_BG_PATH));
}

std::shared_ptr<engine::Texture> ItemProxy::loadIcoBGTexture(const std::any& record)
{
    const auto* item = std::any_cast<ItemPtr>(&record);
    return item && *item ? loadIcoBGTexture(**item) : nullptr;
}

void ItemProxy::setAddTextColor(engine::UILabel& label) { Tint(label, ColorConstants::COST_GREEN_COLOR_TINT, ColorConstants::COST_GREEN_COLOR_OUTLINE); }

void ItemProxy::setSubTextColor(engine::UILabel& label) { Tint(label, ColorConstants::COST_RED_COLOR_TINT, ColorConstants::COST_RED_COLOR_OUTLINE); }

void ItemProxy::cacheGridItem(int32_t, const std::vector<std::shared_ptr<engine::SceneObject>>& childList, const std::shared_ptr<engine::SceneObject>&)
{
    for (const auto& child : childList)
        engine::SceneObject::DestroyImmediate(child);
}

void ItemProxy::loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    if (callback)
        callback(engine::Resources::Load<engine::Texture2D>(std::string(DEFAULT_ICON_PATH)));
    const auto slash = path.rfind('/');
    if (path.empty() || slash == std::string::npos)
        return;
    ZR::AssetBundles::LoadBundleTexture(path.substr(slash + 1), path, std::move(callback), owner);
}

bool ItemProxy::isItemUnlock(int32_t id)
{
    auto row = getItemGDS(id);
    if (!row) {
        ZRLog::Printf("Item: " + std::to_string(id) + " can't find!");
        return false;
    }
    // Without a castle the city is at level 0.
    int32_t castleLevel = 0;
    if (auto city = CityProxy::Instance())
        if (auto castle = city->City.getCastleBuilding())
            castleLevel = castle->level;
    return castleLevel >= row->UNLOCK_LEVEL;
}

std::vector<int32_t> ItemProxy::getAddStaminaItem() { return getItemIDByType(TypeValue(ItemTypeConstants::STAMINA_ADD)); }

std::vector<int32_t> ItemProxy::getAddActionItem() { return getItemIDByType(TypeValue(ItemTypeConstants::CAMPSITE_ACTION)); }
