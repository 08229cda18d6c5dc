#pragma once
#include "core/mvc/Proxy.h"
#include "game/dragon/DragonGiftVO.h"
#include "game/dragon/DragonVO.h"
#include "net/records/DragonRecords.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DragonSkillGDS;

// The player's dragons: the list the server last sent, and the records set aside by a
// full reply so that a dragon that comes back keeps its record. Requests, gifts and the
// level-up dialog's contents come with the dragon screens.
class DragonProxy final : public ZR::MVC::Proxy {
public:
    static constexpr std::string_view NAME = "DragonProxy";
    DragonProxy() : Proxy(NAME) { }
    static std::shared_ptr<DragonProxy> Instance() { return FindRegistered<DragonProxy>(NAME); }

    using DragonPtr = std::shared_ptr<DragonVO>;

    std::vector<DragonPtr> dragonList;
    std::vector<DragonPtr> dragonPool;

    // Replaces the list, reusing the records of the same dragon type; every dragon is
    // announced, whatever sendNoti says.
    void SeedDragon(const std::vector<ZRServer::DragonInfoApi>& list, bool sendNoti);
    // The dragon of the record's type in the list, added when missing.
    void SeedDragon(const ZRServer::DragonInfoApi& info, bool sendNoti);
    void SeedDragon(const DragonPtr& dragon, const ZRServer::DragonInfoApi& info, bool sendNoti);
    // Asks for every dragon (13408, type -1); callback after the reply.
    void GetDragonInfo(std::function<void()> callback = {});
    // The dragon shown in the city: the first one at home, else the first; null for none.
    DragonPtr getDefaultDragon() const;
    // The egg is shown instead of the dragon: not opened, incubating or ready to hatch.
    static bool isShowEgg(const DragonPtr& dragon);
    // The city's gift chest: an opened egg with a day to claim; a hatched dragon only once
    // its pack is bought.
    static bool isShowDragonChest(const DragonPtr& dragon);
    // The seven-day gift of a dragon type; null for none.
    std::shared_ptr<DragonGiftVO> getDragonGiftVOByType(int32_t dragonType) const;
    // The first dragon of the list that is travelling; null when none is.
    DragonPtr getTravalDragon() const;
    // The dragon whose stage job this is; null when none.
    DragonPtr getStageJobDragonVO(int64_t stageJobId) const;

    // Effect id -> value: at most the first SKILL_EFFECT pair of the first row of that
    // skill and star; empty without a row or with an unreadable cell.
    static std::map<int32_t, int32_t> buffDic(const std::vector<std::shared_ptr<DragonSkillGDS>>& rows, int64_t dragon_skill_id, int32_t star);

    // The seven-day gifts by dragon type.
    std::vector<std::shared_ptr<DragonGiftVO>> dragonGifts;
    // The gift of the type of the reply's dragon, added when missing; then
    // "update_dragon_gift". A reply without its dragon is nobody's gift.
    void SeedDragonGift(const ZRServer::DragonSevenDaysReward& reply);
    // The stage-success dialog, then "hide_dragon_upgrade_buttoneffect".
    void OpenDragonUpgradeConfirm(const DragonPtr& dragon);
    // The dragon's dialog for the dragon.
    static void OpenDragonDialog(const DragonPtr& dragon);
    // The step-success dialog.
    void OpenDragonStepConfirm(const DragonPtr& dragon);
    // The dragon's level-up dialog; while the player's own level-up panels play it waits
    // in the player's level-up queue, which opens it when they are done.
    void OpenDragonUpgradeLevel(const DragonPtr& dragon);
    // Through the dragon-info request's rename action.
    void ChangeDragonName(const std::string& name, int64_t dragonId);
};
