#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IItemProxy.h"
#include "core/utils/FlatMap.h"
#include "game/items/ItemVO.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ItemGDS;
struct MaterialGDS;

// The player's items. So far it holds the inventory with its seeding and new-item markers,
// the item texts and icons the shared helpers and toasts show, and the get-and-use data of
// the second building queue; item use, buying and the grids come with their views.
class ItemProxy final : public ZR::MVC::Proxy, public IItemProxy, public IItemDisplay {
public:
    static constexpr std::string_view NAME = "ItemProxy";
    ItemProxy() : Proxy(NAME) { }
    static std::shared_ptr<ItemProxy> Instance() { return FindRegistered<ItemProxy>(NAME); }

    static constexpr std::string_view DEFAULT_ICON_PATH = "Textures/Item/default";
    static constexpr std::string_view DEFAULT_ICON_BG_PATH = "Textures/Item/material_icon_bg";
    static constexpr std::string_view ITEM_ICON_DIRECTORY = "Textures/Item/";
    static constexpr int32_t ID_JACKPOT = -88888;

    using Counts = ZR::IdCounts;

    // Each entry (item id text -> new count) in turn; an absent map changes nothing.
    void SeedPlayerItems(const Counts& inventory);
    void SeedPlayerItems(const std::optional<Counts>& inventory);
    void ChangePlayerItems(const Counts& inventory) { SeedPlayerItems(inventory); }
    void ChangePlayerItems(const std::optional<Counts>& inventory) { SeedPlayerItems(inventory); }
    // One new count; one "player_item_change" when it changes anything.
    void SeedPlayerItem(int32_t id, int32_t count);
    void removePlayerItem(int32_t id);
    void SendItemChangeNotification(const ItemPtr& item);

    const std::map<int32_t, ItemPtr>& getAllPlayerItems() const { return m_playItems; }
    ItemPtr getPlayerItemVO(int32_t id) const;
    int32_t getPlayerItemCount(int32_t id) const;
    bool isPlayerItem(int32_t id) const { return m_playItems.count(id) != 0; }
    // The shared display record (count 0) of an item row, kept once made; null without a row.
    ItemPtr getGdsItemRecord(int32_t id);
    // New records of the differences between new counts and the held ones; with sub every
    // change, without it only increases. Ids not held give their new count.
    std::vector<ItemPtr> ItemsDValue(const Counts& items, bool sub) const;

    // The row of an item; null without one (or without the item table).
    static std::shared_ptr<ItemGDS> getItemGDS(int32_t id);
    static std::shared_ptr<MaterialGDS> getMaterialGDS(int32_t id);
    // Ids of every row of the type, in table order.
    static std::vector<int32_t> getItemIDByType(int32_t type);
    static std::string getItemName(int32_t id);
    static std::string getItemName(const ItemGDS& row);
    static std::string getItemDesc(int32_t id);
    static int32_t getItemGDSType(int32_t id);
    static std::string getItemIconPath(const std::string& iconName);
    // Whether the castle has reached the item's unlock level; an item without a row is
    // locked.
    static bool isItemUnlock(int32_t id);
    static bool IsMaterial(int32_t type);
    static bool isGem(int32_t type);
    static bool IsRune(int32_t type);
    static bool IsChooseBox(int32_t type);
    // The material icon background for materials and gems; null for other items.
    static std::shared_ptr<engine::Texture> loadIcoBGTexture(const ZRClient::ItemVO& item);

    // New-item markers: per player and item, the count last marked or seen.
    static std::optional<std::string> itemPrefsKey(int32_t id);
    static bool isNewPlayerItem(int32_t id, int32_t count);
    static void addNewPlayerItem(ZRClient::ItemVO& item);
    static void removeItemPlayerPrefs(int32_t id);

    // The stamina items and the camp action-point items, for the fast-use window.
    static std::vector<int32_t> getAddStaminaItem();
    static std::vector<int32_t> getAddActionItem();

    // IItemProxy
    std::any getSecondBuildingJobItemData() override;
    // IItemDisplay
    ItemInfo getGdsItemVO(int32_t id) override;
    void setAddTextColor(engine::UILabel& label) override;
    void setSubTextColor(engine::UILabel& label) override;
    // The default picture at once, then the real icon when it has loaded.
    void loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) override;
    std::string itemDesc(int32_t id) override { return getItemDesc(id); }
    std::optional<ItemFacts> itemFacts(const std::any& record) override;
    std::shared_ptr<engine::Texture> loadIcoBGTexture(const std::any& record) override;
    void cacheGridItem(int32_t type, const std::vector<std::shared_ptr<engine::SceneObject>>& childList,
        const std::shared_ptr<engine::SceneObject>& parent) override;

private:
    std::map<int32_t, ItemPtr> m_playItems;
    std::map<int32_t, ItemPtr> m_gdsItems;
};
