#pragma once
#include "content/tables/CostRecords.h"
#include "core/mvc/Proxy.h"
#include "core/services/INetPlayerProxy.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/IPlayerProxy.h"
#include "engine/Math.h"
#include "game/items/ItemVO.h"
#include "game/player/FIRST_ATTR.h"
#include "game/player/LevelupData.h"
#include "game/player/PlayerVO.h"
#include "net/records/PlayerRecords.h"
#include "net/records/RewardRecords.h"
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class Texture;
class UITexture;
}
namespace ZRClient {
struct TroopVO;
}
namespace ZRServer {
struct ApiPlayerConfig;
struct ApiResourceVO;
struct ServerResponseOtherPlayerInfo;
struct OtherPlayerEquipInfo;
}
struct HeroGDS;

// The own player: the record the game server last sent, copied in by the three seeding
// operations, with what the last seeding changed; the values derived from it (stamina,
// action points, lord level values, march speed, carrying weights); the portraits; the
// chat ban; and the level-up flow that decides which level-up panel shows next.
class PlayerProxy final : public ZR::MVC::Proxy, public IPlayerProxy, public IPlayerAllianceId, public INetPlayerProxy {
public:
    static constexpr std::string_view NAME = "PlayerProxy";
    PlayerProxy();
    // Nothing while no player model is registered.
    static std::shared_ptr<PlayerProxy> Instance() { return FindRegistered<PlayerProxy>(NAME); }

    // The tutorial step the server stores once the first-time tutorial is done.
    static constexpr int32_t FTE_DONE_STEP = 100;

    static constexpr std::string_view SILENCE_TOAST = "toaster.silence.msg";
    static constexpr std::string_view SILENCE_ICON = "common_tanhao";
    static constexpr std::string_view VIP_LEVELUP_TOAST = "toaster.vip.vip_levelup";
    static constexpr std::string_view BAN_MSG = "common.ban.msg";
    static constexpr std::string_view BAN_TITLE = "common.warning";
    static constexpr std::string_view BAN_CONTACT = "common.contact";
    static constexpr std::string_view MARCH_TO_TARGET = "alert.warning.marchtotarget";
    static constexpr std::string_view NAME_NOTHING = "alert.notice.input.name.nothing";
    static constexpr std::string_view NAME_RANGE = "alert.notice.input.name.range";
    static constexpr std::string_view NAME_TITLE = "common.notice";
    static constexpr int32_t NAME_MIN_LENGTH = 3;
    static constexpr int32_t NAME_MAX_LENGTH = 16;
    // Ban notice kinds.
    static constexpr int32_t BAN_LOGIN = 1;
    static constexpr int32_t BAN_CHAT = 2;

    static constexpr std::string_view ICON_PATH_PREFIX = "Textures/hero/ico/hero_ico_";
    static constexpr std::string_view DEFAULT_ICON_PATH = "Textures/hero/ico/hero_ico_1";
    // Content bundle key of an animated portrait: this followed by the portrait number.
    static constexpr std::string_view ANIMATED_AVATAR_KEY_PREFIX = "hero_avatar_animation_";

    // The own record: fresh on registration, reset on removal; never null.
    std::shared_ptr<ZRClient::PlayerVO> playerVO;
    // The one profile record, refilled for every profile shown.
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> apivo;
    // The configured stamina rate, read on first use; read again while it is 0.
    float baseStaminaRecovery { 0 };
    // From a level-up panel's request until the flow finds nothing more to show; the
    // dragon queues its level-up dialogs meanwhile.
    bool isLevelUping { false };
    // First in, first out.
    std::deque<LevelupData> levelups;
    // The account's user id of this login.
    int32_t UserId { 0 };
    // New minus old, of the last seeding only.
    int64_t diffFood { 0 };
    int64_t diffWood { 0 };
    int64_t diffStone { 0 };
    int64_t diffOre { 0 };
    int64_t diffPower { 0 };
    int32_t diffGold { 0 };
    int64_t diffExp { 0 };
    int32_t diffSilver { 0 };
    // End of the chat ban (server seconds); 0 when none was sent.
    int32_t banEndtime { 0 };

    void OnRegister() override;
    void OnRemove() override;

    // The whole player (13001): "resource_change", then "init_player_status".
    void Seed(const ZRServer::ReceiveInitPlayerVO& reply);
    // A reply's resources: "resource_change". An absent block does nothing.
    void SeedResource(const ZRServer::ApiResourceVO& block);
    void SeedResource(const std::shared_ptr<ZRServer::ApiResourceVO>& block);
    // A reply's configuration: "player_status_change", alliance membership, the VIP toast
    // and the level tracking event. An absent block does nothing; so does one that names
    // another player once the own id is known (logged once a login).
    void SeedConfig(const ZRServer::ApiPlayerConfig& block);
    void SeedConfig(const std::shared_ptr<ZRServer::ApiPlayerConfig>& block);
    // SeedResource after that many seconds, a routine of the main scene's object; at once
    // without a main scene.
    void delaySeedResource(std::shared_ptr<ZRServer::ApiResourceVO> block, float seconds);
    // A ban notice: type 1 the login ban, type 2 the chat ban; ornot 0 lifts it.
    void SeedBan(int32_t type, int32_t ornot, int32_t endtime);
    void QuitAlliance();
    void sendAvatarChangeNotification();

    // Plain reads of the record.
    int32_t Level() const { return playerVO->level; }
    int32_t Avatar() const { return playerVO->avatar; }
    int32_t playerId() const override { return playerVO->id; }
    const ZR::OutsideText& Name() const { return playerVO->name; }
    int64_t allianceID() const override { return playerVO->allianceID(); }
    int32_t alliancePos() const { return playerVO->alliancePos; }
    // 1 to 5, 5 the leader; 0 outside an alliance.
    void setAlliancePos(int32_t pos) { playerVO->alliancePos = pos; }
    int32_t equipSlot() const { return playerVO->equip_max_slot; }
    int32_t campsiteAction() const { return playerVO->campsite_action; }
    int32_t campsiteAttackedLv() const { return playerVO->campsite_atk_level; }
    int32_t Loyalty() const { return playerVO->loyalty; }
    int32_t skillPointNormal() const { return playerVO->skillPointNormal; }
    int32_t skillPointMonster() const { return playerVO->skillPointMonster; }
    int64_t CurrentExp() const { return playerVO->totalExp; }
    int64_t Power() const { return playerVO->power; }
    int64_t Food() const { return playerVO->food; }
    int64_t Wood() const { return playerVO->wood; }
    int64_t Stone() const { return playerVO->stone; }
    int64_t Ore() const { return playerVO->ore; }
    int32_t Gold() const { return playerVO->gold; }
    int32_t Silver() const { return playerVO->silver; }
    int32_t FTEStep() const { return playerVO ? playerVO->fte_step : 0; }
    // The VIP level, at least 1.
    int32_t VIP() const;
    // The HUD's texts: resources in the short K/M/B form, the rest with separators.
    std::string GetFood() const;
    std::string GetWood() const;
    std::string GetStone() const;
    std::string GetOre() const;
    std::string GetGold() const;
    std::string GetSilver() const;
    std::string GetPower() const;
    std::string GetVip() const;

    // False without a registered player model; true while the tutorial is switched off
    // for this run (tutorialSkipped); else at step 100.
    static bool FTEComplete();
    // Installed by InstallPlayerServices.
    inline static std::function<bool()> tutorialSkipped;
    bool IsExistFirstAttr(FIRST_ATTR attr) const;
    static bool HaveTitle(int32_t title) { return title >= ZRClient::PlayerVO::KING_TITLE && title <= ZRClient::PlayerVO::LAST_TITLE; }
    // Only food, wood, stone and ore; false for every other resource.
    bool IsEnoughRes(ResourceConstants resource, int64_t need) const;
    // When gold is short and openPayment is set: "gold_not_enough" and the purchase view.
    bool HasEnoughGold(int32_t needGold, bool openPayment) override;
    // [resource type, amount] of each rise of the last seeding: food 1, wood 2, stone 3,
    // ore 4, gold 6.
    std::vector<std::array<int64_t, 2>> GetDiffResources() const;

    // The profile dialog's record (apivo), refilled for the own player or from another
    // player's data; a fill leaves the fields it does not name as the last fill left them.
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> getApiPlayerInfoVO();
    std::shared_ptr<ZRServer::ApiPlayerInfoVO> getOtherPlayerInfo(const ZRServer::ServerResponseOtherPlayerInfo& info);
    // An absent or empty list clears the profile's.
    void setOtherPlayerEquipInfo(ZRServer::ApiPlayerInfoVO& profile, const ZRServer::OtherPlayerEquipInfo& equip) const;
    // won x 100 / (won + lost), the remainder dropped; 0 without battles.
    static int32_t VictoryRate(int64_t won, int64_t lost);
    // apivo under the name the catalogue knows it by.
    const std::shared_ptr<ZRServer::ApiPlayerInfoVO> otherPlayerInfo { apivo };

    // True (and the silence toast) while the chat ban lasts, by the server clock.
    bool CheckIsSilence();
    // The chat ban's end as local time.
    void ShowSilence() override;
    // Someone marches on the player.
    void NotifyPlayerMarch(const std::string& playerName);

    // The level-up flow for a level the player has reached (Algorithm in the source).
    void playerLevelup(int32_t desLevel);
    // The last level shown a panel on this device: under the player id in decimal.
    std::string playerLevelPrefsKey() const { return std::to_string(playerId()); }
    int32_t GetShownLevel() const;
    void SetShownLevel(int32_t level) const;

    // Lord level table: levels clamp to 1 .. the last row's LEVEL; the first row of that
    // level answers. 0 (or nothing) without the table or the row.
    int32_t getPlayerMaxLevel() const;
    int64_t GetTotalExpByLevel(int32_t level) const;
    int64_t TotalExp() const { return GetTotalExpByLevel(Level()); }
    int64_t GetPowerByLevel(int32_t level) const;
    int64_t LordPower() const { return GetPowerByLevel(Level()); }
    int64_t GetTotalStaminaByLevel(int32_t level) const;
    int32_t GetSkillPointByLevel(int32_t level) const;
    int32_t GetMonsterSkillPointByLevel(int32_t level) const;
    std::vector<ItemPtr> GetRewardItemsByLevel(int32_t level) const;

    // Stamina and camp action points at the server time, in single precision.
    float StaminaRecovery();
    int32_t TotalStamina() const;
    int32_t CurrentStamina();
    int32_t StaminaLeftTime();
    int32_t TotalAction() const;
    float ActionRecovery() const;
    bool isActionRecovery() const { return campsiteAction() < TotalAction(); }
    int32_t CurrentAction() const;
    int32_t ActionLeftTime() const;

    // MARCH_SPEED of the player's level, unclamped; 10 without its row.
    int32_t getGDSHeroMarchSpeed() const;
    float HeroMarchSpeed() const;
    float HeroMarchSpeedBuff() const;
    // Carrying weight of one unit of what a map resource tile (food 4 .. gold 8) holds;
    // 1 for any other tile or a missing row.
    static int32_t GetResWeightByType(int32_t mapType);
    // How many of the troop the held food, wood, stone or ore (cost 1..4) pay for; 0 for
    // other keys and for a cost the troop lacks or that is not above 0.
    int64_t GetTrainNum(const ZRClient::TroopVO& troop, CostConstants cost) const;
    // 3..16 UTF-16 units; otherwise a notice alert and false.
    static bool VerifyPlayerName(const std::string& name);

    static std::string getIcoPath(int32_t avatar) { return std::string(ICON_PATH_PREFIX) + std::to_string(avatar); }
    static std::shared_ptr<engine::Texture> loadDefaultIcon();
    // The default icon at once, then the portrait (from the bundles, else built in) when
    // one is found. The load lives as long as the owner (the HUD when none).
    static void loadIconTexture(int32_t avatar, engine::Component* owner, std::function<void(std::shared_ptr<engine::Texture>)> callback);
    // Replaces the picture by the animated portrait, with a busy indicator at indictor
    // until the portrait's template arrives. A missing template leaves the indicator.
    static void LoadHeroAvatarAnimated(int32_t avatar, const std::shared_ptr<engine::SceneObject>& indictor,
        const std::shared_ptr<engine::UITexture>& avatarTexture, engine::Vector3 localPosition, engine::Vector3 localScale,
        std::function<void(const std::shared_ptr<engine::SceneObject>&)> callback, const std::string& indictorName, const std::string& layer);

private:
    // The first row of the level, clamped or not; null without one.
    std::shared_ptr<HeroGDS> HeroRow(int32_t level, bool clamp) const;
    // Copies every field the configuration block names (the alliance id through its
    // property); resources, the dragon's power and the battle statistics stay.
    void CopyConfig(const ZRServer::ApiPlayerConfig& block);
    void UpdateFog() const;

    bool foreignConfigReported { false };
};
