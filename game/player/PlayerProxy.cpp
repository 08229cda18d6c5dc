/*
 * Holds the own player's record, takes server blocks into it and answers questions about it. Seed,
 * SeedResource and SeedConfig first work out the differences from the old values, then overwrite
 * the record and notify listeners, who can read the rises through GetDiffResources. SeedBan keeps
 * the end of a ban and shows or closes its alert. playerLevelup decides which level-up panel or
 * dragon dialog comes next, using the last shown level kept in PlayerPrefs; SeedConfig starts it
 * and each closing panel calls it again.
 */
#include "game/player/PlayerProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/text/TextCompose.h"
#include "core/time/Settings.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/TimeText.h"
#include "core/utils/Translate.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonProxy.h"
#include "game/mainscene/MainGame.h"
#include "game/march/MapFogProxy.h"
#include "game/player/GameSupportManager.h"
#include "game/player/PlayerLevelupNotication.h"
#include "game/war/RallyStatusNotication.h"
#include "game/purchase/PaymentProxy.h"
#include "platform/facade/ZRPlatform.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrame.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <string>

namespace {

// The alert the frame shows now; null when none shows.
std::shared_ptr<ZRClient::AlertVO> ShowingAlert()
{
    // Each step may be missing, for example before the frame exists, and the alert window may hold
    // some other content; all of these end in null.
    auto frames = ZRFrameManager::Instance();
    auto frame = frames ? frames->ZRFrame() : nullptr;
    auto window = frame ? frame->GetWindow(WindowID::ALERT) : nullptr;
    auto alert = window ? std::dynamic_pointer_cast<ZRAlert>(window->getCurrentContent()) : nullptr;
    return alert ? alert->vo : nullptr;
}

// The login ban's alert as shown, so that lifting the ban closes that one and no other.
std::weak_ptr<ZRClient::AlertVO>& BanAlert()
{
    // Held weakly: remembering the ban's alert does not keep it alive, and once it is gone lock
    // gives null.
    static std::weak_ptr<ZRClient::AlertVO> shown;
    return shown;
}

// Server values are taken as sent: a difference wraps rather than overflow.
int64_t Diff(int64_t now, int64_t before) { return static_cast<int64_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(before)); }
// The subtraction is done unsigned because signed overflow is undefined. For example, -2147483648
// minus 1 gives 2147483647.
int32_t Diff(int32_t now, int32_t before) { return static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(before)); }

void Toast(std::string_view key)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), std::string(PlayerProxy::SILENCE_ICON), 0);
}

// The block is taken by value, so the coroutine owns a share of it across the wait. The proxy is
// looked up only afterwards, since it may have been removed or replaced meanwhile.
engine::Routine SeedLater(std::shared_ptr<ZRServer::ApiResourceVO> block, float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (auto player = PlayerProxy::Instance())
        player->SeedResource(block);
}

bool DragonDialogOpen()
{
    const auto frames = ZRFrameManager::Instance();
    const auto frame = frames ? frames->ZRFrame() : nullptr;
    return frame && frame->HasWindow(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG);
}

}

// The record exists from construction on, so the methods here use playerVO without a null check.
PlayerProxy::PlayerProxy()
    : Proxy(NAME)
    , playerVO(std::make_shared<ZRClient::PlayerVO>())
    , apivo(std::make_shared<ZRServer::ApiPlayerInfoVO>())
{
}

void PlayerProxy::OnRegister()
{
    // Registering starts with a new record object, so a pointer taken from the proxy earlier still
    // refers to the old one. The report flag is cleared too, which lets a foreign configuration be
    // logged once more.
    playerVO = std::make_shared<ZRClient::PlayerVO>();
    foreignConfigReported = false;
}

void PlayerProxy::OnRemove() { playerVO->Reset(); }

void PlayerProxy::Seed(const ZRServer::ReceiveInitPlayerVO& reply)
{
    auto& vo = *playerVO;
    // All differences are taken before the fields below are overwritten; afterwards both sides
    // would be equal and each difference 0. With 500 food held and 800 in the reply, diffFood
    // becomes 300.
    diffFood = Diff(reply.food, vo.food);
    diffWood = Diff(reply.wood, vo.wood);
    diffStone = Diff(reply.stone, vo.stone);
    diffOre = Diff(reply.ore, vo.ore);
    diffPower = Diff(reply.power, vo.power);
    diffGold = Diff(reply.gold, vo.gold);
    diffExp = Diff(reply.exp, vo.totalExp);
    diffSilver = Diff(reply.silver, vo.silver);

    vo.id = reply.player_id;
    vo.name = reply.player_name;
    vo.title = reply.title;
    vo.avatar = reply.avatar;
    vo.level = reply.level;
    vo.totalExp = reply.exp;
    vo.power = reply.power;
    vo.vip = reply.vip_level;
    vo.gold = reply.gold;
    vo.food = reply.food;
    vo.wood = reply.wood;
    vo.stone = reply.stone;
    vo.ore = reply.ore;
    vo.silver = reply.silver;
    vo.monsterLevel = reply.monster_level;
    vo.skillPointNormal = reply.hero_skill_point;
    vo.skillPointMonster = reply.hero_monster_point;
    vo.stamina = reply.stamina;
    vo.staminaTime = reply.stamina_update;
    vo.activeRuneID = reply.active_rune_group_id;
    vo.dragonPower = reply.dragon_power;
    vo.setAllianceID(reply.alliance_id);
    vo.createTime = reply.create_time;
    vo.levelupTime = reply.levelup_time;
    vo.alliancePos = reply.alliance_pos;
    vo.loyalty = reply.clan_point;
    vo.fte_step = reply.fte_step;
    vo.attacks_won = reply.attacks_won;
    vo.attacks_lost = reply.attacks_lost;
    vo.defenses_won = reply.defenses_won;
    vo.defenses_lost = reply.defenses_lost;
    vo.scout_count = reply.scout_count;
    vo.troops_killed = reply.troops_killed;
    vo.troops_lost = reply.troops_lost;
    vo.troops_healed = reply.troops_healed;
    vo.traps_detroyed = reply.traps_detroyed;
    vo.traps_lost = reply.traps_lost;
    vo.monsters_killed = reply.monsters_killed;
    vo.vip_exp = reply.vip_exp;
    vo.vip_continu_day = reply.vip_continu_day;
    vo.currentViewPoint = reply.view_point;
    vo.last_view_update_time = reply.last_view_update_time;
    vo.states = reply.states;
    vo.equip_max_slot = reply.equip_max_slot;
    vo.campsite_action = reply.campsite_action;
    vo.campsite_atk_level = reply.campsite_atk_level;
    vo.campsite_action_time = reply.campsite_action_time;
    vo.alliance_campsite_attack = reply.alliance_campsite_attack;

    // Sent once the whole record is written, so a listener reads new values together with matching
    // differences.
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
    DefaultNotication::Send(DefaultNotication::INIT_PLAYER_STATUS);
    UpdateFog();
    // The ban's end goes to the registered proxy, which need not exist when Seed runs; without one
    // it is not stored.
    if (auto registered = Instance())
        registered->banEndtime = reply.forbid_chat_endtime;
}

void PlayerProxy::SeedResource(const ZRServer::ApiResourceVO& block)
{
    auto& vo = *playerVO;
    diffFood = Diff(block.food, vo.food);
    diffWood = Diff(block.wood, vo.wood);
    diffStone = Diff(block.stone, vo.stone);
    diffOre = Diff(block.ore, vo.ore);
    diffGold = Diff(block.gold, vo.gold);
    diffSilver = Diff(block.silver, vo.silver);
    // Power does not change here, so an earlier power difference must not be reported again with
    // this change.
    diffPower = 0;
    vo.food = block.food;
    vo.wood = block.wood;
    vo.stone = block.stone;
    vo.ore = block.ore;
    vo.gold = block.gold;
    vo.silver = block.silver;
    DefaultNotication::Send(DefaultNotication::RESOURCE_CHANGE);
}

void PlayerProxy::SeedResource(const std::shared_ptr<ZRServer::ApiResourceVO>& block)
{
    if (block)
        SeedResource(*block);
}

// Copies only: it sends nothing and computes no differences, so SeedConfig has to read whatever
// old values it needs before calling it. Food, wood, stone, ore, gold and silver are left as they
// are.
void PlayerProxy::CopyConfig(const ZRServer::ApiPlayerConfig& block)
{
    auto& vo = *playerVO;
    // No player has id 0: a configuration without its id keeps the player's.
    if (block.id > 0)
        vo.id = block.id;
    vo.name = block.name;
    vo.title = block.title;
    vo.avatar = block.avatar;
    vo.level = block.level;
    vo.totalExp = block.exp;
    vo.power = block.power;
    vo.vip = block.vip_level;
    vo.status = block.status;
    vo.monsterLevel = block.monster_level;
    vo.skillPointNormal = block.hero_skill_point;
    vo.skillPointMonster = block.hero_monster_point;
    vo.stamina = block.stamina;
    vo.staminaTime = block.stamina_update;
    vo.activeRuneID = block.active_rune_group_id;
    vo.setAllianceID(block.alliance_id);
    vo.createTime = block.create_time;
    vo.levelupTime = block.levelup_time;
    vo.alliancePos = block.alliance_pos;
    vo.loyalty = block.clan_point;
    vo.fte_step = block.fte_step;
    vo.vip_exp = block.vip_exp;
    vo.vip_continu_day = block.vip_continu_day;
    vo.currentViewPoint = block.view_point;
    vo.last_view_update_time = block.last_view_update_time;
    vo.states = block.states;
    vo.equip_max_slot = block.equip_max_slot;
    vo.campsite_action = block.campsite_action;
    vo.campsite_atk_level = block.campsite_atk_level;
    vo.campsite_action_time = block.campsite_action_time;
    vo.alliance_campsite_attack = block.alliance_campsite_attack;
}

void PlayerProxy::SeedConfig(const ZRServer::ApiPlayerConfig& block)
{
    // Another player's configuration is that player's data, never the own player's.
    if (block.id > 0 && playerVO->id > 0 && block.id != playerVO->id) {
        // Logged once per registration, since such a block may arrive repeatedly; every one of
        // them is still ignored.
        if (!foreignConfigReported)
            ZRLog::PrintfError("player_config of player " + std::to_string(block.id) + " is not the own player's (" + std::to_string(playerVO->id) + "): ignored");
        foreignConfigReported = true;
        return;
    }
    const int64_t oldAlliance = playerVO->allianceID();
    // Before anything is copied: the flow compares the block's level with what it showed.
    if (auto registered = Instance())
        registered->playerLevelup(block.level);
    // A configuration brings no resources, so their differences are cleared. Otherwise a rise from
    // an earlier block would still be returned by GetDiffResources.
    diffFood = diffWood = diffStone = diffOre = 0;
    diffGold = diffSilver = 0;
    diffPower = Diff(block.power, playerVO->power);
    diffExp = Diff(block.exp, playerVO->totalExp);
    // VIP and player level are kept from before the copy, for the comparisons at the end.
    const int32_t oldVip = playerVO->vip;
    const int32_t oldLevel = playerVO->level;

    CopyConfig(block);
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);

    const int64_t newAlliance = playerVO->allianceID();
    // An id of 0 or less means no alliance. Going from 57 to 0 only notifies; going from 0 to 57
    // also requests the alliance's data before notifying.
    if (oldAlliance > 0 && newAlliance <= 0) {
        SendNotification(std::make_shared<RallyStatusNotication>(RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION));
    } else if (oldAlliance <= 0 && newAlliance > 0) {
        if (auto net = NetProxy::Instance())
            net->OnGetAllianceInfo(newAlliance);
        SendNotification(std::make_shared<RallyStatusNotication>(RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION));
    }
    // A first seeding after a fresh record (0) changes nothing the player would notice.
    if (oldVip != 0 && oldVip != playerVO->vip)
        Toast(VIP_LEVELUP_TOAST);
    if (oldLevel != 0 && oldLevel != playerVO->level)
        ZRPlatform::Instance()->TrackHeroleLevelEvent(playerVO->level);
    UpdateFog();
}

void PlayerProxy::SeedConfig(const std::shared_ptr<ZRServer::ApiPlayerConfig>& block)
{
    if (block)
        SeedConfig(*block);
}

void PlayerProxy::delaySeedResource(std::shared_ptr<ZRServer::ApiResourceVO> block, float seconds)
{
    if (!block)
        return;
    // The main object lives as long as the main scene; without it the gain is not held back.
    if (const auto main = MainGame::Instance(); main && main->Object() && main->Object()->ActiveInHierarchy()) {
        // The coroutine belongs to the main object, and an inactive object could not run it; that
        // is why the object must be active in the hierarchy. In all other cases the block is
        // applied at once.
        main->StartCoroutine(SeedLater(std::move(block), seconds));
        return;
    }
    SeedResource(*block);
}

void PlayerProxy::SeedBan(int32_t type, int32_t ornot, int32_t endtime)
{
    // Stored before the branches, because ShowSilence prints this time.
    banEndtime = endtime;
    const bool set = ornot != 0;
    if (type == BAN_LOGIN && set) {
        const std::string text = ZR::Translate(BAN_MSG, { { "time", Utils::formatterTimestampToLocal(endtime) } });
        ZRAlert::Show(text, ZR::Translate(BAN_TITLE), ZRClient::ALERT_LEVEL::ERROR, ZRClient::AlertVO::CONFIRM_BIT, ZR::Translate(BAN_CONTACT),
            [] { GameSupportManager::Instance()->ContactUs(); }, nullptr, "", ZRAlert::ALIGN_CENTER);
        // A second alert while one shows is dropped: then there is no ban alert to close.
        auto shown = ShowingAlert();
        // The alert on screen is recognised by its text. If another one was already showing, the
        // texts differ and null is remembered, so lifting the ban closes nothing.
        BanAlert() = shown && shown->desc == text ? shown : nullptr;
    } else if (type == BAN_LOGIN) {
        // Whatever alert shows now (a purchase's confirmation) is not the ban's to close.
        auto shown = ShowingAlert();
        // The check that an alert shows comes before the comparison: with no alert showing and
        // none remembered, both sides are null and would count as equal.
        if (auto frames = ZRFrameManager::Instance(); frames && shown && shown == BanAlert().lock())
            frames->Hide(std::string(WindowID::ALERT));
        BanAlert().reset();
    } else if (type == BAN_CHAT && set) {
        ShowSilence();
    }
}

void PlayerProxy::QuitAlliance()
{
    // Any id of 0 or less counts as no alliance. As the id is already cleared here, a later
    // configuration without an alliance does not announce the leaving a second time.
    playerVO->setAllianceID(-1);
    playerVO->alliancePos = 0;
    SendNotification(std::make_shared<RallyStatusNotication>(RallyStatusNotication::ALLIANCE_CHANGE_NOTIFACTION));
}

void PlayerProxy::sendAvatarChangeNotification() { DefaultNotication::Send(DefaultNotication::PLAYER_AVATAR_CHANGE); }

void PlayerProxy::UpdateFog() const
{
    if (auto fog = MapFogProxy::Instance())
        fog->UpdateExploerPoint();
}

// The lowest level reported is 1, so a record still holding 0 reads as VIP 1.
int32_t PlayerProxy::VIP() const { return std::max(1, playerVO->vip); }

std::string PlayerProxy::GetFood() const { return ExtraMethods::FormatWithSimlify(Food()); }
std::string PlayerProxy::GetWood() const { return ExtraMethods::FormatWithSimlify(Wood()); }
std::string PlayerProxy::GetStone() const { return ExtraMethods::FormatWithSimlify(Stone()); }
std::string PlayerProxy::GetOre() const { return ExtraMethods::FormatWithSimlify(Ore()); }
std::string PlayerProxy::GetGold() const { return ExtraMethods::FormatWithComma(Gold()); }
std::string PlayerProxy::GetSilver() const { return ExtraMethods::FormatWithComma(Silver()); }
std::string PlayerProxy::GetPower() const { return ExtraMethods::FormatWithComma(Power()); }
std::string PlayerProxy::GetVip() const { return ExtraMethods::FormatWithComma(VIP()); }

// Without a registered player the answer is false, even if the tutorial is skipped. With one, the
// tutorialSkipped hook is asked first, when it is set, and only then does the saved step decide.
bool PlayerProxy::FTEComplete()
{
    const auto player = Instance();
    if (!player)
        return false;
    if (tutorialSkipped && tutorialSkipped())
        return true;
    return player->playerVO && player->playerVO->fte_step == FTE_DONE_STEP;
}

bool PlayerProxy::IsExistFirstAttr(FIRST_ATTR attr) const
{
    const auto& states = playerVO->states;
    // A missing list of states counts as the attribute being absent.
    return states && std::find(states->begin(), states->end(), static_cast<int32_t>(attr)) != states->end();
}

// Having exactly the needed amount is enough. Only the four basic resources are compared; for any
// other constant, gold included, the answer is false, so gold goes through HasEnoughGold.
bool PlayerProxy::IsEnoughRes(ResourceConstants resource, int64_t need) const
{
    switch (resource) {
    case ResourceConstants::FOOD:
        return Food() >= need;
    case ResourceConstants::WOOD:
        return Wood() >= need;
    case ResourceConstants::STONE:
        return Stone() >= need;
    case ResourceConstants::ORE:
        return Ore() >= need;
    default:
        return false;
    }
}

// More than a query when openPayment is set: on a shortfall it notifies listeners and opens the
// payment view. Pass false to test only. A missing proxy counts as too little gold.
bool PlayerProxy::HasEnoughGold(int32_t needGold, bool openPayment)
{
    const auto registered = Instance();
    if (registered && registered->Gold() >= needGold)
        return true;
    if (openPayment) {
        DefaultNotication::Send(DefaultNotication::GOLD_NOT_ENOUGH);
        if (auto payment = PaymentProxy::Instance())
            payment->ShowPaymentView(IAPViewTypeConstants::ANY, 0);
    }
    return false;
}

// Gives pairs of resource constant and gain, in the fixed order food, wood, stone, ore, gold.
// Falls and zeros are left out: with food up 300 and wood down 50 the result is the food pair
// alone. Silver and power are not part of it.
std::vector<std::array<int64_t, 2>> PlayerProxy::GetDiffResources() const
{
    const std::array<std::array<int64_t, 2>, 5> changes { {
        { static_cast<int64_t>(ResourceConstants::FOOD), diffFood },
        { static_cast<int64_t>(ResourceConstants::WOOD), diffWood },
        { static_cast<int64_t>(ResourceConstants::STONE), diffStone },
        { static_cast<int64_t>(ResourceConstants::ORE), diffOre },
        { static_cast<int64_t>(ResourceConstants::GOLD), diffGold },
    } };
    std::vector<std::array<int64_t, 2>> rises;
    for (const auto& change : changes)
        if (change[1] > 0)
            rises.push_back(change);
    return rises;
}

// Also shows the silence toast when the answer is true, so callers need not show their own. The
// end itself is already free: with banEndtime 1000, server time 999 is silenced and 1000 is not.
bool PlayerProxy::CheckIsSilence()
{
    // The end is server time, so it is compared with the server clock, never the device's.
    if (Settings::ServerTime() >= banEndtime)
        return false;
    ShowSilence();
    return true;
}

void PlayerProxy::ShowSilence()
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    const std::string text = ZR::Translate(SILENCE_TOAST, { { "time", Utils::formatterTimestampToLocal(banEndtime) } });
    toaster->ShowToaster(text, std::string(SILENCE_ICON), 0);
}

// Shows a notice with a confirm button only and no callbacks; an empty name shows nothing.
void PlayerProxy::NotifyPlayerMarch(const std::string& playerName)
{
    if (playerName.empty())
        return;
    const std::string text = ZR::Translate(MARCH_TO_TARGET, { { "name", Utils::getDoubleQuotationMarks(playerName) } });
    ZRAlert::Show(text, "", ZRClient::ALERT_LEVEL::NOTICE, ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
}

// The default 0 stands for a device that has not saved a level yet, and playerLevelup treats it as
// its own case.
int32_t PlayerProxy::GetShownLevel() const { return engine::PlayerPrefs::GetInt(playerLevelPrefsKey(), 0); }

void PlayerProxy::SetShownLevel(int32_t level) const { engine::PlayerPrefs::SetInt(playerLevelPrefsKey(), level); }

// 1. Behind an open dragon level-up dialog a level only queues; the HUD runs it when the
//    dialog closes.
// 2. Above the last shown level: one panel, for at most the last three levels of a jump;
//    each panel's close runs the flow again.
// 3. Otherwise the sequence is over: queued player levels are dropped and the first
//    queued dragon dialog opens.
// 4. A device that never showed this player a panel counts the current level as seen.
void PlayerProxy::playerLevelup(int32_t desLevel)
{
    if (DragonDialogOpen()) {
        // The saved level stays untouched here, so the rise is still found when the flow runs
        // after the dialog closes.
        levelups.push_back(LevelupData { LevelupData::LEVELUP_TYPE::Player, desLevel });
        return;
    }
    const int32_t shown = GetShownLevel();
    if (shown != 0 && shown < desLevel) {
        isLevelUping = true;
        // With 5 shown and 10 reached, from is the larger of 5 and 7, so panel 8 opens, then 9 and
        // 10 as each one closes. With 9 shown it is 9, and only panel 10 opens. The 64-bit
        // subtraction cannot overflow for a very low level.
        const int64_t from = std::max<int64_t>(shown, static_cast<int64_t>(desLevel) - 3);
        SendNotification(std::make_shared<PlayerLevelupNotication>(static_cast<int32_t>(from + 1)));
        return;
    }
    isLevelUping = false;
    while (!levelups.empty()) {
        // The entry leaves the queue before its dialog opens, so a further run of the flow cannot
        // open the same one twice.
        LevelupData next = std::move(levelups.front());
        levelups.pop_front();
        if (next.type != LevelupData::LEVELUP_TYPE::Dragon)
            continue;
        const auto* dragon = std::any_cast<DragonProxy::DragonPtr>(&next.obj);
        if (auto dragons = DragonProxy::Instance(); dragons && dragon)
            dragons->OpenDragonUpgradeLevel(*dragon);
        // One dragon entry is taken per run; those behind it wait in the queue for the next run.
        break;
    }
    // Saves the level the record holds now rather than desLevel. No panel opens in this run, and
    // later runs compare against the saved value.
    if (shown == 0)
        SetShownLevel(Level());
}
