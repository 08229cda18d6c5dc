#pragma once
#include "core/mvc/Proxy.h"
#include "core/records/ZRClientVO.h"
#include "core/services/IItemDisplay.h"
#include "core/services/IItemProxy.h"
#include "content/tables/ItemConstants.h"
#include "core/utils/FlatMap.h"
#include "game/city/WorkerType.h"
#include "game/equip/EquipGemVO.h"
#include "game/items/ItemVO.h"
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GetAndUseItemData;
struct ItemGDS;
struct MaterialGDS;
class DragonVO;
namespace ZRClient {
struct AllianceBuildingVO;
class BuffVO;
class StoreVO;
struct HospitalTroopVO;
class Worker;
}

// The player's items: the inventory with its seeding and new-item markers, and the item
// questions of every other feature (rows, texts, values, icons, ids by type, speed-up
// choices, materials and gems), the get-and-use data of the features that open that
// window, the item grids' cells and the price and cost label colours.
class ItemProxy final : public ZR::MVC::Proxy, public IItemProxy, public IItemDisplay {
public:
    static constexpr std::string_view NAME = "ItemProxy";
    ItemProxy() : Proxy(NAME) { }
    static std::shared_ptr<ItemProxy> Instance() { return FindRegistered<ItemProxy>(NAME); }

    static constexpr std::string_view DEFAULT_ICON_PATH = "Textures/Item/default";
    static constexpr std::string_view DEFAULT_ICON_BG_PATH = "Textures/Item/material_icon_bg";
    static constexpr std::string_view ITEM_ICON_DIRECTORY = "Textures/Item/";

    // The items features name directly.
    static constexpr int32_t ID_CHANGE_NAME = 40101;
    static constexpr int32_t ID_CHANGE_AVATAR = 40102;
    static constexpr int32_t ID_CHANGE_DRAGON_NAME = 40103;
    static constexpr int32_t ID_RANDOM_TELEPORT_CITY = 20001;
    static constexpr int32_t ID_ADVANCED_TELEPORT_CITY = 20002;
    static constexpr int32_t ID_BEGINNER_TELEPORT_CITY = 20003;
    static constexpr int32_t ID_ALLIANCE_TELEPORT = 20004;
    static constexpr int32_t ID_CROSS_TELEPORT = 20005;
    static constexpr int32_t ID_ALLIANCE_CITY_TELEPORT = 20006;
    static constexpr int32_t ID_ALLIANCE_TASK_REFRESH = 41102;
    static constexpr int32_t ID_PERSONAL_TASK_REFRESH = 41103;
    static constexpr int32_t ID_VIP_TASK_REFRESH = 41104;
    static constexpr int32_t ID_DURABLE_ASH = 40301;
    static constexpr int32_t ID_CITY_DEFENSE = 40302;
    static constexpr int32_t ID_RALLY_WARRANT = 40601;
    static constexpr int32_t ID_RALLY_ALLIANCE_DOMINION = 40602;
    static constexpr int32_t ID_TRAINING_STONE = 40404;
    static constexpr int32_t ID_SILVER_CHEST_KEY = 40907;
    static constexpr int32_t ID_GOLD_CHEST_KEY = 40908;
    static constexpr int32_t ID_ASH_ITEM = 43001;
    static constexpr int32_t ID_ADVANCED_ASH_ITEM = 43002;
    static constexpr int32_t ID_PRIMARY_LUCKY = 44001;
    static constexpr int32_t ID_MIDDLE_LUCKY = 44002;
    static constexpr int32_t ID_HIGH_LUCKY = 44003;
    static constexpr int32_t ID_SENDGIFT = 45001;
    // Marks the jackpot line of reward lists; no row.
    static constexpr int32_t ID_JACKPOT = -88888;

    using Counts = ZR::IdCounts;
    using Items = std::map<int32_t, ItemPtr>;
    using UseData = std::shared_ptr<GetAndUseItemData>;
    using Cell = std::shared_ptr<engine::SceneObject>;
    using Record = std::shared_ptr<ZRClientVO>;

    // Each entry (item id text -> new count) in turn; an absent map changes nothing.
    void SeedPlayerItems(const Counts& inventory);
    void SeedPlayerItems(const std::optional<Counts>& inventory);
    void ChangePlayerItems(const Counts& inventory) { SeedPlayerItems(inventory); }
    void ChangePlayerItems(const std::optional<Counts>& inventory) { SeedPlayerItems(inventory); }
    // One new count; one "player_item_change" when it changes anything.
    void SeedPlayerItem(int32_t id, int32_t count);
    void removePlayerItem(int32_t id);
    // A failure of a listener is logged; the change stands.
    void SendItemChangeNotification(const ItemPtr& item);

    const Items& getAllPlayerItems() const { return m_playItems; }
    // The held stacks the bag lists (HIDE_PACK 0).
    Items getBackPackShowItems() const;
    ItemPtr getPlayerItemVO(int32_t id) const;
    int32_t getPlayerItemCount(int32_t id) const;
    bool isPlayerItem(int32_t id) const { return m_playItems.count(id) != 0; }
    bool isPlayerItem(const ZRClient::ItemVO& item) const { return isPlayerItem(item.id()); }
    bool hasPlayerItemByType(int32_t type) const;
    // Sold in the store or held, and unlocked: may be offered in a get-and-use list.
    bool isShowGetOrUseItem(int32_t id) const;
    // Unlocked and usable: the bag offers its use button.
    static bool isShowUseInPlayerItem(const ZRClient::ItemVO& item);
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
    static std::vector<int32_t> getItemIDByType(ItemTypeConstants type);
    static std::string getItemName(int32_t id);
    static std::string getItemName(const ItemGDS& row);
    static std::string getItemDesc(int32_t id);
    static int32_t getItemGDSType(int32_t id);
    static std::string getItemGDSValue(int32_t id);
    // VALUE as a number: 1 when empty or without a row, 0 (logged) when it is no number.
    static int32_t getItemValue(int32_t id);
    // A speed-up's minutes as seconds, count items of it.
    static int64_t getSpeedupItemTimeSeconds(int32_t id, int32_t count);
    static std::string getItemIconName(int32_t id);
    static std::string getItemIconName(const ItemGDS& row);
    static std::string getItemIconPath(const std::string& iconName);
    // Whether the castle has reached the item's unlock level; an item without a row is
    // locked.
    static bool isItemUnlock(int32_t id);
    static bool IsMaterial(int32_t type);
    static bool isGem(int32_t type);
    static bool IsRune(int32_t type);
    static bool IsChooseBox(int32_t type);
    // Smallest value first, by selection with swaps: equal values may change places.
    static void SortItemByValue(std::vector<int32_t>& ids);

    // New-item markers: per player and item, the count last marked or seen.
    static std::optional<std::string> itemPrefsKey(int32_t id);
    static bool isNewPlayerItem(int32_t id, int32_t count);
    static void addNewPlayerItem(ZRClient::ItemVO& item);
    // The player has seen the stack at its count.
    static void removePlayerItemNewFlag(ZRClient::ItemVO& item);
    static void removeItemPlayerPrefs(int32_t id);
    // A new stack the bag lists: the dot on the bag button.
    bool isShowItemPoint() const;

    // Ids by item type, in table order; the general speed-ups and the action-point items
    // sorted by value, once for the proxy's life.
    const std::vector<int32_t>& getSpeedupItem();
    const std::vector<int32_t>& getAddActionItem();
    static std::vector<int32_t> getSpeedupBuildingItem();
    static std::vector<int32_t> getSpeedupTechItem();
    static std::vector<int32_t> getSpeedupTrainItem();
    static std::vector<int32_t> getSpeedupCureItem();
    static std::vector<int32_t> getSpeedupForgeItem();
    static std::vector<int32_t> getAddStaminaItem();
    static std::vector<int32_t> getMarchSpeedUpItem();
    static std::vector<int32_t> getMarchRecallItem();
    static std::vector<int32_t> getMaxMarchItem();
    static std::vector<int32_t> getSpeakerItem();
    static std::vector<int32_t> getRouletteSecRewardItem();
    static std::vector<int32_t> getRemoveItem();
    static std::vector<int32_t> getDragonFreeFeedItem();
    static std::vector<int32_t> getEquipBagItem();
    static std::vector<int32_t> getSkillResetItem();

    // The job's own speed-ups, then the general ones.
    std::vector<int32_t> getSpeedUpItemArray(WorkerType type);
    // The first of them held; 0 for none.
    int32_t getFirstPlayerSpeedupItemID(WorkerType type);
    // The listed item whose one-item time is nearest to the seconds left (the earlier of
    // equals); 0 for an empty list.
    static int32_t getNearSpeedupItemID(int64_t seconds, const std::vector<ItemPtr>& items);
    // The largest general speed-up below the seconds left, else the smallest; 0 for none.
    int32_t getNearSpeedupItemID(int64_t seconds);

    // The get-and-use window's data for each feature that opens it; the title is empty
    // (the window shows the picked item's description).
    static UseData getCastleSkinData(std::function<void(int32_t)> selectItem);
    static UseData getAddExplorePointItemData(std::function<void()> callback);
    static UseData getAddAllianceTerritoryDefenseData(std::shared_ptr<ZRClient::AllianceBuildingVO> building, std::function<void()> callback);
    static UseData getAddDragonLoveData(std::shared_ptr<DragonVO> dragon, std::function<void()> callback);
    static UseData getAddDragonXPData(std::shared_ptr<DragonVO> dragon, std::function<void()> callback);
    // The item of the dragon's next step, for the dragon; no candidates without one.
    static UseData GetDragonSoulStoneData(std::shared_ptr<DragonVO> dragon);
    static UseData getAddVIPPointItemData();
    static UseData getActiveVIPItemData();
    // The job's speed-ups, to be used on the job.
    UseData getSpeedupItem(const std::shared_ptr<ZRClient::Worker>& worker);
    static UseData getAddSwordItemData();
    static UseData getAddBalanceItemData();
    // data: the player equipment id and the hole.
    static UseData getEquipOpenHoleItemData(std::any data);
    // The removal items fit for a gem of the level: below 3 all, 3 and 4 all but the
    // first, from 5 only the last.
    static UseData getUninlayItemData(std::any data, int32_t gemLevel);

    // The held materials, highest id first.
    std::vector<ItemPtr> GetMaterialsList() const;
    Items GetMaterilasByType(int32_t materialType) const;
    // The held gems with a gem row, lowest id first.
    std::vector<ZRClient::EquipGemPtr> GetPlayerGemList() const;
    // By EquipGemGDS::GemType.
    std::vector<ZRClient::EquipGemPtr> GetPlayerGemsByType(int32_t gemType) const;
    // Shape 10 stands for every shape.
    std::vector<ZRClient::EquipGemPtr> GetPlayerGemsByShape(int32_t shape) const;

    // The material icon background for materials and gems; null for other items.
    static std::shared_ptr<engine::Texture> loadIcoBGTexture(const ZRClient::ItemVO& item);
    static std::shared_ptr<engine::Texture> loadIcoBGTexture(int32_t id);

    // Cells of the item grids: a copy of the cell template under the parent, its initUI
    // run (get...Object), then filled with the record (set...). A template without the
    // cell class gives an unfilled copy (logged); no template, no cell.
    static Cell getStoreItemObject(const Cell& parent, const Cell& item);
    static Cell setStoreItem(const Cell& parent, const Cell& item, const Record& record);
    static Cell getPlayerItemObject(const Cell& parent, const Cell& item);
    static Cell setPlayerItem(const Cell& parent, const Cell& item, const Record& record);
    static Cell getBuffItemObject(const Cell& parent, const Cell& item);
    static Cell setBuffItem(const Cell& parent, const Cell& item, const Record& record);
    // The same with a record of the cell's own kind, which the cell shows; a record of
    // another kind is only kept.
    static Cell setStoreItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::StoreVO>& record);
    static Cell setPlayerItem(const Cell& parent, const Cell& item, const ItemPtr& record);
    static Cell setBuffItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::BuffVO>& record);
    static Cell getHospitalItemObject(const Cell& parent, const Cell& item);
    static Cell setHospitalItem(const Cell& parent, const Cell& item, const std::shared_ptr<ZRClient::HospitalTroopVO>& record, bool disabled);
    static Cell getStorageBoxItemObject(const Cell& parent, const Cell& item);
    static Cell setStorageBoxItem(const Cell& parent, const Cell& item, const Record& record);
    // The cells are destroyed when cached, so there is nothing to release.
    static void clearGridItemCache() { }

    // The price with separators, pure red while the player's gold is short of it.
    static void setPriceTextColor(engine::UILabel& label, int64_t price);
    // Green when enough, red when short, outlined.
    static void setResourceTextColor(engine::UILabel& label, bool enough);

    // Spending items. The target's form depends on the item (std::any, empty for none):
    // std::shared_ptr<ZRClient::Worker> for speed-ups and recalls, std::shared_ptr<DragonVO>
    // for the dragon items, std::shared_ptr<ZRClient::AllianceBuildingVO> for alliance
    // building value, std::shared_ptr<RallyAttackLockedItem> for rally slots, int32_t for a
    // login chest type, a quest list type, an avatar or a choose box's reward (1-based),
    // std::string for a speaker's text, std::vector<int32_t> for a lucky stone's {gem id,
    // count} and a teleport's {x, y, kingdom}, std::vector<int64_t> for {equipment id, hole},
    // std::shared_ptr<std::vector<std::shared_ptr<ZRServer::ActiveWheelGame2ndJackpotVO>>>
    // for the jackpot slot that receives the reply.
    using Action = std::function<void()>;
    // One item request as it was made; confirmations and announcements use their own.
    struct ItemRequest {
        int32_t itemId { 0 };
        int32_t count { 0 };
        std::any target;
        bool buy { false };
        bool use { false };
    };

    void useItem(int32_t itemId, int32_t count, std::any target = {}, Action callback = {}, Action error = {});
    void getAndUseItem(int32_t itemId, int32_t count, std::any target = {}, Action callback = {}, Action error = {});
    void buyItem(int32_t itemId, int32_t count, std::any target = {}, Action callback = {}, Action error = {});
    // Records the request, warns where a use needs confirming, else routes it.
    void netItem(int32_t itemId, int32_t count, std::any target, bool buy, bool use, Action callback, Action error);
    // The price check, then the request that serves the item.
    void setItem(int32_t itemId, int32_t count, std::any target, bool buy, bool use, Action callback, Action error);
    void onBuyItem(int32_t itemId, int32_t count, Action callback, Action error);
    // Modal continue / cancel alert.
    void showUseItemConfirm(const std::string& text, const std::string& title, Action onContinue, Action onCancel, int32_t level);
    // Routes the confirmed request with the error callback an unconfirmed use would get.
    void confirmUseCallback(const ItemRequest& request, Action callback, Action error);
    // The success toast of the request, then the callback.
    void itemSuccessCallback(const ItemRequest& request, Action callback);
    // The same for the request recorded last.
    void itemSuccessCallback(Action callback);
    void showBuyItemWindow(int32_t itemId);
    // The position next to the alliance, the map moved there, then the alliance teleport.
    void GetAllianceTeleportCoords();

    // The request recorded last (written by every netItem).
    int32_t currentItemID() const { return m_current.itemId; }
    int32_t currCount() const { return m_current.count; }
    bool isBuy() const { return m_current.buy; }
    bool isUse() const { return m_current.use; }
    const std::any& currObj() const { return m_current.target; }
    // Held while a request is tested, routed or announced; re-entrant.
    static std::recursive_mutex& Locker();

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
    ItemRequest m_current;
    Items m_playItems;
    Items m_gdsItems;
    std::optional<std::vector<int32_t>> m_addAction;
    std::optional<std::vector<int32_t>> m_speedup;
};
