#pragma once
#include "core/mvc/Proxy.h"
#include "core/services/IEquipDisplay.h"
#include "game/equip/EquipVO.h"
#include "net/records/RewardRecords.h"
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EquipClassGDS;
struct EquipGemGDS;
struct EquipSetGDS;
namespace engine {
class SceneObject;
}

// The player's equipment: the owned pieces, which of them are worn, and the record and
// icon lookups the reward display asks for. Effects, set bonuses and the equipment views
// come with the equipment screens.
class EquipProxy final : public ZR::MVC::Proxy, public IEquipDisplay {
public:
    static constexpr std::string_view NAME = IEquipDisplay::NAME;
    EquipProxy() : Proxy(NAME) { }
    static std::shared_ptr<EquipProxy> Instance() { return FindRegistered<EquipProxy>(NAME); }

    using EquipPtr = std::shared_ptr<ZRClient::EquipVO>;
    using EquipList = std::vector<ZRServer::PlayerEqupment>;

    // Every owned piece, in the order first received; one per player equipment id.
    std::vector<EquipPtr> playerEquips;
    // False until the first worn set has been applied: that one shows no toast.
    bool isEquipmentInitialized { false };
    // The pieces worn before the worn set being applied.
    std::vector<int64_t> resEquipList;

    // Status 0 removes a piece, any other adds or updates it; nothing for an absent list.
    void InitPlayerEquip(const std::optional<EquipList>& list);
    void InitPlayerEquip(const EquipList& list);
    // As InitPlayerEquip, then "player_equip_change" when the list is present.
    void ChangePlayerEquip(const std::optional<EquipList>& list);
    void ChangePlayerEquip(const EquipList& list);
    void ChangePlayerEquip(const ZRServer::PlayerEqupment& record);
    void SeedPlayerEquip(int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems, int32_t status,
        int64_t job_id, int32_t job_end_time);
    // The worn set: slot name (the server's, never read) -> player equipment id.
    void SeedEquipedList(const std::map<std::string, int64_t>& equip_on_list);

    static ZRClient::EquipVO::Slots getEquipInfoHoles(const ZRServer::PlayerEqupment& record);
    static ZRClient::EquipVO::Slots getEquipInfoGems(const ZRServer::PlayerEqupment& record);

    EquipPtr getPlayerEquipVO(int64_t playerEquipID) const;
    // The city's crafting collection (EquipProxyCity.cpp): the storage box holds as many
    // pieces as it has slots; the offer of the items that add slots; the craft's toast,
    // nothing for a class below 1.
    bool isEquipmentSlotFull() const;
    static void showStorageboxSlotUnlock();
    void showEquipFinishToaster(int32_t equipClass);
    // The gem row of a gem item id; null for any other id (or without the gem table).
    static std::shared_ptr<EquipGemGDS> getGemGDS(int32_t itemId);
    static int32_t GemLevelOf(int32_t itemId);
    // The item's name with the gem level: "name (+level)".
    static std::string getGemName(int32_t itemId);
    static std::string getEquipPath(const std::string& name) { return "Textures/Equip/" + name; }
    // The parsed pairs of a set row's bonus with 2, 4 or 6 worn pieces; none without a row,
    // empty (logged) for an unreadable cell.
    static std::optional<FloatArrays> getSetBuff2(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff4(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff6(const EquipSetGDS* row);

    // A template piece of the equipment id (no owner id, holes, gems or job) as an
    // EquipPtr, and its name.
    EquipInfo getNewEquipVO(int32_t id) override;
    // Only for a piece with both its rows; the callback gets the default picture at once,
    // then the icon.
    void loadEquipIconTexture2D(const std::any& equip, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) override;
    // The icon of the equipment row of that id, as above; ids below 1 are ignored.
    void loadEquipIconTexture2D(int32_t equipId, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner);

    std::shared_ptr<engine::Texture> loadIcoBGTexture() override;
    int32_t equipQuality(const std::any& equip) override;
    bool isGem(int32_t itemId) override { return getGemGDS(itemId) != nullptr; }
    int32_t getGemLevel(int32_t itemId) override { return GemLevelOf(itemId); }

    // The profile's slots (EquipProxyWorn.cpp). Types 1..8.
    EquipPtr getPlayerEquiped(int32_t type) const;
    std::vector<EquipPtr> getPlayerEquipsByType(int32_t type) const;
    // Nothing of the type worn, and an owned piece of it wearable at the player's level.
    bool IsMatchEquipTipsRule(int32_t type) const;
    // The worn pieces, their gems and their sets' bonuses.
    int32_t equipmentsPower() const;
    // The time-limited (event) classes, in table order.
    std::vector<std::shared_ptr<EquipClassGDS>> getActivityEquipList() const;
    static std::string EmptyEquipPath(int32_t type) { return "Textures/Equip/equip_empty_" + std::to_string(type); }
    static std::shared_ptr<engine::Texture> loadEmptyEquipTexture(int32_t type);
    // The gem sockets under an icon: its children "hole1".."hole4" show the sockets there
    // are, each socket's child "gem" the inlaid gem. mainType 3 is player equipment.
    static void setEquipInlay(int32_t mainType, const EquipPtr& vo, const std::shared_ptr<engine::SceneObject>& icon);

private:
    void LoadIconByName(const std::string& name, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner);
    void SeedRecord(const ZRServer::PlayerEqupment& record);
    // A record for the piece held under its id (null when none): the held piece takes its
    // values, or is to go (drop); a new piece to append comes back.
    EquipPtr SeedPiece(const EquipPtr& held, int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
        int32_t status, int64_t job_id, int32_t job_end_time, bool& drop);
    void SendEquipChange();
};
