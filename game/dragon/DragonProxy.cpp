#include "game/dragon/DragonProxy.h"
#include "content/tables/DragonTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/SeedIndex.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonUpgradeNotication.h"
#include "game/player/LevelupData.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <algorithm>
#include <exception>
#include <optional>
#include <unordered_set>
#include <string>

void DragonProxy::SeedDragon(const std::vector<ZRServer::DragonInfoApi>& list, bool)
{
    dragonPool.insert(dragonPool.end(), dragonList.begin(), dragonList.end());
    dragonList.clear();
    // The pooled records are found through an index; the ones taken leave the pool in one
    // sweep at the end.
    std::unordered_set<const DragonVO*> taken;
    const auto typeIfPooled = [&](const DragonVO& d) { return taken.count(&d) ? std::nullopt : std::optional<int32_t>(d.dragon_type); };
    ZR::SeedIndex<int32_t, DragonPtr> pooled(dragonPool, [](const DragonVO& d) { return d.dragon_type; });
    for (const auto& info : list) {
        DragonPtr dragon = pooled.Find(info.dragon_type);
        if (dragon) {
            taken.insert(dragon.get());
            pooled.Removed(info.dragon_type, dragon, dragonPool, typeIfPooled);
        } else {
            dragon = std::make_shared<DragonVO>();
        }
        SeedDragon(dragon, info, false);
        dragonList.push_back(dragon);
        SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
    }
    if (!taken.empty())
        std::erase_if(dragonPool, [&](const DragonPtr& d) { return d && taken.count(d.get()); });
}

void DragonProxy::SeedDragon(const ZRServer::DragonInfoApi& info, bool sendNoti)
{
    const auto it = std::find_if(dragonList.begin(), dragonList.end(), [&](const DragonPtr& d) { return d->dragon_type == info.dragon_type; });
    DragonPtr dragon = it != dragonList.end() ? *it : nullptr;
    if (!dragon) {
        dragon = std::make_shared<DragonVO>();
        dragonList.push_back(dragon);
    }
    SeedDragon(dragon, info, sendNoti);
}

// A level rise would hide the quick window and show the level-up dialog; both come with
// the dragon screens, and so does the level the record would need to notice it.
void DragonProxy::SeedDragon(const DragonPtr& dragon, const ZRServer::DragonInfoApi& info, bool sendNoti)
{
    if (!dragon)
        return;
    dragon->Seed(info);
    if (sendNoti)
        SendNotification(std::make_shared<DragonUpgradeNotication>(DragonUpgradeNotication::UPDATE_DRAGON_STATUS, dragon));
}

DragonProxy::DragonPtr DragonProxy::getTravalDragon() const
{
    const auto it = std::find_if(dragonList.begin(), dragonList.end(), [](const DragonPtr& d) { return d && d->IsTravaling(); });
    return it != dragonList.end() ? *it : nullptr;
}

DragonProxy::DragonPtr DragonProxy::getStageJobDragonVO(int64_t stageJobId) const
{
    const auto it = std::find_if(dragonList.begin(), dragonList.end(), [&](const DragonPtr& d) { return d->stage_jw_id == stageJobId; });
    return it != dragonList.end() ? *it : nullptr;
}

void DragonProxy::OpenDragonUpgradeLevel(const DragonPtr& dragon)
{
    if (auto player = PlayerProxy::Instance(); player && player->isLevelUping) {
        player->levelups.push_back(LevelupData { LevelupData::LEVELUP_TYPE::Dragon, dragon });
        return;
    }
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::DRAGON_UPGRADE_SUCCESS_DIALOG), std::string(ContentID::DRAGON_UPGRADE_SUCCESS), dragon,
            std::string(WindowStyle::SMALL_DETAIL_WINDOW));
}

std::map<int32_t, int32_t> DragonProxy::buffDic(const std::vector<std::shared_ptr<DragonSkillGDS>>& rows, int64_t dragon_skill_id, int32_t star)
{
    std::map<int32_t, int32_t> bonus;
    for (const auto& row : rows) {
        if (!row || row->DRAGON_SKILL_ID != dragon_skill_id || row->DRAGON_SKILL_STAR != star)
            continue;
        try {
            const auto pairs = row->ParseSkillEffect();
            if (!pairs.empty())
                bonus[pairs.front()[0]] = pairs.front()[1];
        } catch (const std::exception& e) {
            ZRLog::PrintfError("DragonProxy: skill " + std::to_string(dragon_skill_id) + ": " + e.what());
        }
        break;
    }
    return bonus;
}

void DragonProxy::ChangeDragonName(const std::string& name, int64_t dragonId)
{
    constexpr int32_t RENAME = 8;
    auto net = NetProxy::Instance();
    if (!net)
        return;
    int32_t type = -1;
    for (const auto& dragon : dragonList)
        if (dragon && dragon->id() == dragonId)
            type = dragon->DragonType();
    net->SetDragonInfo(RENAME, {}, 0, 0, 0, {}, name, dragonId, type);
}

void DragonProxy::OpenDragonDialog(const DragonPtr& dragon)
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Show(std::string(WindowID::DRAGON_DIALOG), std::string(ContentID::DRAGON_CONTENT), dragon, std::string(WindowStyle::POP_BIG_WINDOW));
}
