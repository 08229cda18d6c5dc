#pragma once
#include "content/csv/ListCell.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/Proxy.h"
#include "core/services/IEquipDisplay.h"
#include "game/equip/EquipBuffText.h"
#include "game/equip/EquipVO.h"
#include "net/records/RewardRecords.h"
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct EquipClassGDS;
struct EquipGDS;
struct EquipGemGDS;
struct EquipSetGDS;
struct ItemGDS;
struct MaterialGDS;
class EquipInlay;
namespace engine {
class SceneObject;
class Texture;
class UIButton;
class UIWidget;
struct Template;
}
namespace ZRClient {
class EquipGemVO;
class EquipSetVO;
class Worker;
}

// The player's equipment: the owned pieces, which of them are worn, the set bonuses the
// worn pieces earn, and their registration with the property calculator (the pieces'
// own bonuses, their gems', the sets'). Also the lookups, texts, icons and small dialogs
// the equipment views share.
class EquipProxy final : public ZR::MVC::Proxy, public IEquipDisplay {
public:
    static constexpr std::string_view NAME = IEquipDisplay::NAME;
    EquipProxy() : Proxy(NAME) { }
    static std::shared_ptr<EquipProxy> Instance() { return FindRegistered<EquipProxy>(NAME); }

    static constexpr int32_t CRAFT_SATUS_NORMAL = 0;
    static constexpr int32_t CRAFT_SATUS_CRAFTING = 1;
    static constexpr int32_t CRAFT_SATUS_READY = 2;

    using EquipPtr = std::shared_ptr<ZRClient::EquipVO>;
    using EquipList = std::vector<ZRServer::PlayerEqupment>;
    using ClassRows = std::vector<std::shared_ptr<EquipClassGDS>>;
    using SetRows = std::vector<std::shared_ptr<EquipSetGDS>>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    // The set bonuses the worn pieces earn, each part absent while unused:
    // six {set row id, quality, family}: its 6-, 4- and 2-piece bonuses;
    // four {set row id, quality, family, with-two flag}: its 4-piece bonus, and its 2-piece
    // bonus when the flag is 1;
    // two: three triples {set row id, quality, family}, free while the id is 0; each used
    // one earns its row's 2-piece bonus.
    // Quality is that of the first worn piece found of the row.
    struct SetBonusTable {
        std::optional<std::array<int32_t, 9>> two;
        std::optional<std::array<int32_t, 4>> four;
        std::optional<std::array<int32_t, 3>> six;
    };

    // Every owned piece, in the order first received; one per player equipment id. Every
    // one has its equipment and class rows.
    std::vector<EquipPtr> playerEquips;
    // Absent until the first worn set: no set counts before it.
    std::optional<SetBonusTable> currEquipedSetBonus;
    // False until the first worn set has been applied: that one shows no toast.
    bool isEquipmentInitialized { false };
    // The pieces worn before the worn set being applied.
    std::vector<int64_t> resEquipList;
    // The last worn set's pieces in its order; those no longer held count for no set.
    std::vector<int64_t> wornIds;
    // The gem socket strip's template, loaded once.
    std::shared_ptr<engine::Template> resEquipInlay;

    // Status 0 removes a piece, any other adds or updates it; nothing for an absent list.
    void InitPlayerEquip(const std::optional<EquipList>& list);
    void InitPlayerEquip(const EquipList& list);
    // As InitPlayerEquip, then "player_equip_change" when the list is present.
    void ChangePlayerEquip(const std::optional<EquipList>& list);
    void ChangePlayerEquip(const EquipList& list);
    void ChangePlayerEquip(const ZRServer::PlayerEqupment& record);
    // A worn piece's gem bonuses follow its gems; its own and its sets' bonuses change
    // with the worn set, or when it goes (status 0).
    void SeedPlayerEquip(int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems, int32_t status,
        int64_t job_id, int32_t job_end_time);
    // The worn set: slot name (the server's, never read) -> player equipment id.
    void SeedEquipedList(const std::map<std::string, int64_t>& equip_on_list);

    static ZRClient::EquipVO::Slots getEquipInfoHoles(const ZRServer::PlayerEqupment& record);
    static ZRClient::EquipVO::Slots getEquipInfoGems(const ZRServer::PlayerEqupment& record);

    std::vector<EquipPtr> GetPlayerEquipments() const { return playerEquips; }
    EquipPtr getPlayerEquipVO(int64_t playerEquipID) const;
    // The piece's equipment id; 0 when it is not held.
    int32_t getPlayerEquipID(int64_t playerEquipID) const;
    // The first worn piece of a body slot (EQUIP_TYPE), and every owned one.
    EquipPtr getPlayerEquiped(int32_t type) const;
    std::vector<EquipPtr> getPlayerEquipsByType(int32_t type) const;
    // A template piece of the equipment id: no owner id, holes, gems or job.
    static EquipPtr getNewEquipVO(int32_t id);
    // The row's socket values above 0, packed to the front.
    static ZRClient::EquipVO::Slots getEquipGDSHoles(const EquipGDS& row);
    // The storage box holds as many pieces as the player has slots.
    bool isEquipmentSlotFull() const;

    // The first set row whose INCLUDE_EQUIP text holds the id's digits.
    static std::shared_ptr<EquipSetGDS> getEquipSetGDS(int32_t equip_id);
    // Adds the piece's set row once; nothing for ids below 1.
    static void addPlayerEquipSet(int32_t equip_id, SetRows& list);
    void addPlayerEquipSet(int64_t playerEquipID, SetRows& list) const;
    // The equipment ids of a set row (its first list); empty for none or unreadable.
    static std::vector<int32_t> getIncludeEquip(const EquipSetGDS* row);
    // The parsed pairs of a set row's bonus with 2, 4 or 6 worn pieces; none without a row,
    // empty (logged) for an unreadable cell.
    static std::optional<FloatArrays> getSetBuff2(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff4(const EquipSetGDS* row);
    static std::optional<FloatArrays> getSetBuff6(const EquipSetGDS* row);
    // By the level of each row's first piece; rows missing it stay where they are.
    static void sortEquipSetList(SetRows& list);
    // The set bonuses the worn pieces earn from these rows (sorted by level).
    SetBonusTable equipedSetBonus(const SetRows& list) const;
    // The worn pieces, their gems and their sets.
    int32_t equipmentsPower() const;
    int32_t getEquipSetPower() const;
    // What the worn sets add to one property on a base value.
    float getEquipSetAppointBuff(PropertyConstants property, float baseValue) const;
    // Sets stay locked below the castle level the game configuration names.
    static bool IsLockEquipSet();

    // Normal classes of a body slot up to 9 levels above the player's, and the event
    // classes; in table order.
    static ClassRows getNormalEquipList(int32_t type);
    static ClassRows getActivityEquipList();
    // Worn first by slot; the rest by slot, then higher level, then higher quality.
    static void sorlEquipmentList(std::vector<EquipPtr>* list);
    // By level, slot and class.
    static void sorlEquipmentList(ClassRows* list);
    // The whole number after the last "." of an event group; 0 without one.
    static int32_t getActivityMonsterID(const std::string& group);
    static int32_t getActivityMonsterID(const EquipClassGDS& row);
    // CRAFT_SATUS_CRAFTING while the crafting job makes the piece's class, else READY when
    // materials (and for the first form lower pieces) suffice, else NORMAL.
    static int32_t getSetCraftStatus(const std::shared_ptr<ZRClient::Worker>& worker, const EquipPtr& piece);
    static int32_t getSetCraftStatusMaterial(const std::shared_ptr<ZRClient::Worker>& worker, const EquipPtr& piece);
    // CRAFTING while the crafting job makes a class of one of the set's pieces, else NORMAL.
    static int32_t getSetCraftStatus(const std::shared_ptr<ZRClient::Worker>& worker, const ZRClient::EquipSetVO& set);
    // The blacksmith is being built or upgraded.
    static bool IsBlacksmithUpgrade();

    // Translated names.
    static std::string getEquipName(int32_t equip_class);
    static std::string getSpecialEquipName(const std::string& group);
    static std::string getEquipSetDesc(const std::string& group);
    static std::string getMaterialTypeName(const MaterialGDS& row);
    static std::string getGemClassName(const EquipGemGDS& row);
    // The item's name with the gem level: "name (+level)".
    static std::string getGemName(int32_t itemId);
    static std::string getGemName(const ZRClient::EquipGemVO& gem);
    static std::string getGemName(const EquipGemGDS& row);
    // The gem row of a gem item id; null for any other id (or without the gem table).
    static std::shared_ptr<EquipGemGDS> getGemGDS(int32_t itemId);
    static int32_t GemLevelOf(int32_t itemId);
    static int32_t getGemLevel(const EquipGemGDS& row);
    // (name, value) rows of the gem's bonuses; none for an id that is no gem.
    static EquipBuffText::TextTable getGemBuffs(int32_t itemId);
    // Names ("name: ") and values of a bonus table, a line each; the third text is unused.
    static std::array<std::optional<std::string>, 3> getEquipGemBuffsString(const std::optional<FloatArrays>& buffs);
    // Names, current values and the values of the entries at the same positions of next.
    static std::array<std::string, 3> diffGemBuffsString(const std::optional<FloatArrays>& current, const std::optional<FloatArrays>& next);
    // The toast of a finished craft; nothing for a class below 1.
    void showEquipFinishToaster(int32_t equipClass);

    static std::string getEquipPath(const std::string& name) { return "Textures/Equip/" + name; }
    static std::string getGemIconPath(const std::string& name);
    static std::string getDefaultGemIconPath() { return "Textures/Equip/equip_icon_default"; }
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& path);
    // Icons: the callback gets the default picture at once, then the icon from the content
    // bundles, else the built-in one. The owner holds the load (the HUD when none).
    // A piece is loaded only with both its rows; ids below 1 are ignored.
    void loadEquipIconTexture2D(const EquipPtr& piece, TextureCallback callback, engine::Component* owner);
    void loadEquipIconTexture2D(int32_t equipId, TextureCallback callback, engine::Component* owner);
    void loadEquipIconTexture2D(const std::string& iconName, TextureCallback callback, engine::Component* owner);
    static void loadGemIconTexture2D(int32_t itemId, TextureCallback callback, engine::Component* owner);
    static void loadGemIconTexture2D(const ItemGDS& row, TextureCallback callback, engine::Component* owner);
    static void loadGemIconTexture2D(const std::string& iconName, TextureCallback callback, engine::Component* owner);
    // The picture of an empty body slot 1..8; the weapon's for any other.
    static std::shared_ptr<engine::Texture> loadEmptyEquipTexture(int32_t type);
    std::shared_ptr<engine::Texture> loadIcoBGTexture() override;
    std::shared_ptr<engine::Template> loadEquipInlayCompnent();
    // The gem socket strip beside an icon: an owned piece (view type PLAYER) shows its
    // sockets and gems, any other its row's sockets without gems. A strip already under
    // the icon's parent is reused.
    void setEquipInlay(int32_t viewType, const EquipPtr& piece, const std::shared_ptr<engine::UIWidget>& icon, std::function<void()> callback = nullptr);
    void setEquipInlay(const std::shared_ptr<engine::UIWidget>& icon, const std::optional<ZRClient::EquipVO::Slots>& holes,
        const std::optional<ZRClient::EquipVO::Slots>& gems, std::function<void()> callback = nullptr);
    void setEquipInlay(const std::shared_ptr<EquipInlay>& strip, const std::optional<ZRClient::EquipVO::Slots>& holes,
        const std::optional<ZRClient::EquipVO::Slots>& gems, std::function<void()> callback = nullptr);

    // The dismantle button of the detail dialogs: a worn or started piece gets an alert,
    // any other the dismantling dialog. The buttons are not read.
    static void OnBreakEquip(const EquipPtr& piece, const std::shared_ptr<engine::UIButton>& breakButton,
        const std::shared_ptr<engine::UIButton>& equipButton);
    // The storage box.
    static void switchToMaterialWindow();
    // The offer of the items that add storage slots.
    static void showStorageboxSlotUnlock();
    // Nothing of the type worn, and an owned piece of it wearable at the player's level.
    bool IsMatchEquipTipsRule(int32_t type) const;

    // The reward display's forms.
    EquipInfo NewEquipRecord(int32_t id) override;
    void loadEquipIconTexture2D(const std::any& equip, TextureCallback callback, engine::Component* owner) override;
    int32_t equipQuality(const std::any& equip) override;
    bool isGem(int32_t itemId) override { return getGemGDS(itemId) != nullptr; }
    int32_t getGemLevel(int32_t itemId) override { return GemLevelOf(itemId); }

private:
    static void LoadIconByName(const std::string& name, const std::string& fallbackPath, TextureCallback callback, engine::Component* owner);
    void SeedRecord(const ZRServer::PlayerEqupment& record);
    // A record for the piece held under its id (null when none): the held piece takes its
    // values, or is to go (drop); a new piece to append comes back.
    EquipPtr SeedPiece(const EquipPtr& held, int32_t id, int64_t playerEquipID, ZRClient::EquipVO::Slots holes, ZRClient::EquipVO::Slots gems,
        int32_t status, int64_t job_id, int32_t job_end_time, bool& drop);
    void SendEquipChange();
    // The set bonuses of the worn pieces held, registered.
    void SeedSetBonus();
    // A worn piece gone: the sets it completed are counted again without it.
    void RefreshSetBonus();
    // The set effects of the current table: registered, or removed.
    void ApplySetEffects(bool add);
};
