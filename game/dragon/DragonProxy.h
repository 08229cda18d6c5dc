#pragma once
#include "content/bundles/AssetOwner.h"
#include "content/csv/ListCell.h"
#include "core/mvc/Proxy.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonVO.h"
#include "net/records/DragonRecords.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DragonSkillGDS;
struct NetIndicatorVO;
namespace engine {
class Component;
class Texture;
struct Template;
}
namespace ZRServer {
struct ApiReceiveRewardsVO;
}

// The action codes of the dragon request (13409).
enum class DRAGON_ACTION : int32_t {
    INCUBATE = 0,
    TOUCH = 1,
    TRAVEL = 2,
    TRAVEL_STOP = 3,
    TALK = 4,
    CLAIM_TRAVEL_REWARD = 5,
    FEED = 6,
    REAR = 7,
    RENAME = 8,
    USE_EXP_INVENTORY = 9,
    USE_STONE_INVENTORY = 10,
    UPGRADE_STAGE = 11,
    APPLY_TALENT = 12,
    UPGRADE_STAGE_CONFIRM = 13,
    UPGRADE_SKILL = 14,
    UPGRADE_STAGE_CANCEL = 15,
    EXP_FEED = 16,
    GARRISON = 17,
    STEP = 18,
};

// The player's dragons and their seven-day gifts: every reply that carries a dragon is
// merged here, a level rise opens the level-up dialog at the right moment, and the
// dragon requests, lookups, names, pictures and dialogs that the dragon screens and the
// city, map and march screens share.
class DragonProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "DragonProxy";
    // The last step of a stage.
    static constexpr int32_t DRAGON_STEP_MAX = 5;
    DragonProxy() : Proxy(NAME) { }
    static std::shared_ptr<DragonProxy> Instance() { return FindRegistered<DragonProxy>(NAME); }

    using DragonPtr = std::shared_ptr<DragonVO>;
    using GiftPtr = std::shared_ptr<DragonGiftVO>;
    using Callback = std::function<void()>;
    using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;

    // In the order of the last full reply; dragons first seen alone are appended.
    std::vector<DragonPtr> dragonList;
    // Records a full reply set aside, reused for their type so that they keep their stage
    // and level. Never released.
    std::vector<DragonPtr> dragonPool;
    // One gift a dragon type, in the order first received.
    std::vector<GiftPtr> giftList;

    // Every record of the list into the pool, then each dragon of the reply takes the
    // first pooled record of its type or a new one; each is announced, whatever
    // sendNoti says.
    void SeedDragon(const std::vector<ZRServer::DragonInfoApi>& list, bool sendNoti);
    // The record of the type in the list, added when missing; the pool is not consulted.
    void SeedDragon(const ZRServer::DragonInfoApi& info, bool sendNoti);
    // Seeds one record; a rise of a record seen before shows one level-up however many
    // levels it gained.
    void SeedDragon(const DragonPtr& dragon, const ZRServer::DragonInfoApi& info, bool sendNoti);
    // The gift of the type of the reply's dragon, reseeded or added; then
    // "update_dragon_gift". A reply without its dragon is nobody's gift.
    void SeedDragonGift(const ZRServer::DragonSevenDaysReward& reward);

    // Every dragon (13408, type -1), then the callback.
    void GetDragonInfo(Callback callback = {});
    // One dragon.
    void GetDragonInfo(int32_t dragon_type);
    void GetDragonGift(int32_t dragon_type);
    // Claims a day of the seven-day pack (index day + 1), the indicator shown meanwhile.
    void OnClaimDragonSevenDaysItem(int32_t day, int32_t dragon_type, std::function<void(const ZRServer::ApiReceiveRewardsVO&)> callback,
        std::shared_ptr<NetIndicatorVO> indicator = {});

    // The dragon request's actions. The error callbacks run on a failed reply before the
    // network error; the keys each sends are the catalogue's.
    // Starts incubating the egg, then asks for its seven-day pack. Nothing without a dragon.
    void StartEgg(const DragonPtr& dragon);
    void Stroke(int32_t dragon_type, Callback callback = {}, Callback error = {});
    // The changed items are applied before the callback.
    void Traval(const DragonPtr& dragon, Callback callback = {}, Callback error = {});
    void FinishTraval(const DragonPtr& dragon, Callback callback = {}, Callback error = {});
    void Talk(int32_t dragon_type, Callback callback = {}, Callback error = {});
    // The callback gets the reward block, then its inventory is applied.
    void ClaimTravalReward(const DragonPtr& dragon, std::function<void(const ZRServer::ApiReceiveRewardsVO*)> callback = {}, Callback error = {});
    // Hatches a ready egg.
    void OpenDragonEgg(int32_t dragon_type, Callback callback = {});
    void ChangeDragonName(const std::string& dragonName, int32_t dragonType);
    // Starts evolving; gold above 0 finishes at once and opens the stage-success dialog.
    void UpgradeDragon(const DragonPtr& dragon, int32_t gold);
    void UseDragonTalent(int32_t talentId, int64_t dragonId, int32_t gold, int32_t dragon_type, Callback error = {});
    void ConfirmUpgrade(int64_t dragonId, int32_t dragon_type);
    void UpgradeSkillStar(int32_t skillId, int64_t dragonId, int32_t dragon_type);
    void FeedDragonExp(const DragonPtr& dragon, int32_t gold, int32_t item_type, Callback callback = {}, Callback error = {});
    void Garrison(int64_t dragon_id, Callback callback = {}, Callback error = {});

    // Lookups; the first record wins, an index outside the list gives null.
    DragonPtr getDragonVO(int32_t index) const;
    DragonPtr getFirstDragonVO() const { return getDragonVO(0); }
    DragonPtr getDragonVOByType(int32_t dragon_type) const;
    DragonPtr getDragonVOById(int64_t dragon_id) const;
    // The first garrisoned dragon, else the first.
    DragonPtr getDefaultDragon() const;
    DragonPtr getTravalDragon() const;
    // The first slot not opened, else the first dragon.
    DragonPtr getFTEEggDragon() const;
    DragonPtr getStageJobDragonVO(int64_t stage_jw_id) const;
    DragonPtr getPrepareDragonVO() const;
    GiftPtr getDragonGiftVO(int32_t index) const;
    GiftPtr getDragonGiftVOByType(int32_t dragon_type) const;
    GiftPtr getDragonGiftVOById(int64_t dragon_id) const;
    GiftPtr getPrepareDragonGiftVO() const;
    // The egg is shown instead of the dragon: not opened, incubating or ready to hatch.
    static bool isShowEgg(const DragonPtr& dragon);
    // The city's gift chest: an opened egg with a day to claim; a hatched dragon only
    // once its pack is bought.
    static bool isShowDragonChest(const DragonPtr& dragon);
    // [[dragon type, level it must have], [item id, count to hold]] to hatch the type;
    // none for the first dragon and for types beyond the fifth.
    static std::optional<IntArrays> getDragonUnlockCondition(int32_t dragon_type);
    // The food and the gold price of the next feeding after `times`.
    static int32_t getFoodConsume(int32_t times);
    static int32_t getGoldConsume(int32_t times);
    // Effect id -> value of the first SKILL_EFFECT pair of the first row of that skill
    // and star; empty without a row or with an unreadable cell.
    static std::map<int32_t, float> buffDic(const std::vector<std::shared_ptr<DragonSkillGDS>>& rows, int64_t dragon_skill_id, int32_t star);

    // Names and built-in paths by dragon type (or skill and talent id).
    static std::string getDragonTypeName(int32_t dragonType);
    static std::string getDragonPrefabName(int32_t dragonType);
    static std::string getEggName(int32_t dragonType);
    static std::string getEggPath(int32_t dragonType);
    static std::string getDefaultEggPath();
    static std::string getDragonIconName(int32_t dragonType);
    static std::string getDragonIconPath(int32_t dragonType);
    static std::string getDefaultDragonIconPath();
    static std::string getDragonSkillIconName(int32_t dragonSkillID);
    static std::string getDragonSkillIconPath(int32_t dragonSkillID);
    static std::string getDefaultDragonSkillIconPath();
    static std::string getDragonTalentIconPath(int32_t dragonTalentID);
    static std::string getDragonUIName(int32_t dragonType);
    static std::string getDragonUIPath(int32_t dragonType);
    static std::string getDefaultDragonUIPath();
    static std::shared_ptr<engine::Texture> loadTexture(const std::string& path);

    // The pictures: nothing for a negative key; else the placeholder at once, then the
    // bundle's picture, or the built-in one when the bundles lack it. The load belongs to
    // the owner, else to the HUD.
    static void loadEggTexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner = nullptr);
    static void loadDragonIconTexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner = nullptr);
    static void loadDragonSkillTexture2D(int32_t dragonSkillID, TextureCallback callback, engine::Component* owner = nullptr);
    static void loadDragonUITexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner = nullptr);
    // The dragon's model, the first dragon's built-in one when the bundles lack it; none for
    // a type below 0.
    static constexpr std::string_view DEFAULT_DRAGON_MODEL = "Textures/localbundle/dragon_type_0";
    static void loadDragonPrefab(int32_t dragonType, const ZR::AssetBundles::AssetOwner& owner, std::function<void(std::shared_ptr<engine::Template>)> callback);

    // The dialogs, each with the dragon as data.
    static void OpenDragonDialog(const DragonPtr& dragon);
    static void OpenDragonAbility(const DragonPtr& dragon);
    static void OpenDragonTraval(const DragonPtr& dragon);
    // While the player's own level-up panels play it waits in the player's level-up
    // queue, which opens it when they are done.
    void OpenDragonUpgradeLevel(const DragonPtr& dragon);
    // The stage-success dialog, then "hide_dragon_upgrade_buttoneffect" with the dragon.
    void OpenDragonUpgradeConfirm(const DragonPtr& dragon);
    static void OpenDragonStepConfirm(const DragonPtr& dragon);

    // Tapping the lair: the dragon tutorial for a first egg not opened, once the main
    // tutorial is done.
    void StartDragonFTE();
};
