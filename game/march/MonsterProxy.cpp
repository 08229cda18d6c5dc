#include "game/march/MonsterProxy.h"
#include "content/GDSManager.h"
#include "content/bundles/Bundles.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/march/MonsterVO.h"
#include <algorithm>
#include <climits>
#include <exception>
#include <optional>
#include <set>
#include <string>

namespace {

// Type ids already reported without a row: the map asks for each shown monster every second.
std::set<int32_t>& ReportedMissingRows()
{
    static std::set<int32_t> reported;
    return reported;
}

// The monster type's row; none when the static data has none.
const MonsterGDS* MonsterRow(int32_t typeId)
{
    const auto gds = GDSManager::Instance();
    if (!gds)
        return nullptr;
    try {
        if (const auto* row = gds->monsterGDS().Find(typeId); row && *row)
            return &**row;
    } catch (const std::exception& e) {
        ZRLog::PrintfError("MonsterProxy: monster " + std::to_string(typeId) + ": " + e.what());
    }
    return nullptr;
}

// The TYPE of the monster type's row; nothing when the static data has none.
std::optional<int32_t> MonsterKind(int32_t typeId)
{
    if (const auto* row = MonsterRow(typeId))
        return row->TYPE;
    return std::nullopt;
}
}

bool MonsterProxy::isFogTower(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_FOG_TOWER;
}

bool MonsterProxy::isMapMerchant(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_MERCHANT;
}

bool MonsterProxy::isMapMerchantStation(int32_t typeId)
{
    return MonsterKind(typeId) == TYPE_MERCHANT_STATION;
}

std::shared_ptr<ZRClient::MonsterVO> MonsterProxy::getMonster(int64_t id, int32_t typeId)
{
    auto monster = std::make_shared<ZRClient::MonsterVO>();
    monster->id = id;
    monster->typeId = typeId;
    if (const auto* row = MonsterRow(typeId)) {
        monster->isFogTower = row->TYPE == TYPE_FOG_TOWER;
        monster->name = ZR::Translate(row->NAME);
        monster->level = row->LEVEL;
        monster->maxHP = row->HP_MAX;
        monster->avatar = row->AVATAR;
        monster->lifeTime = row->LIFE_TIME;
    } else if (ReportedMissingRows().insert(typeId).second) {
        ZRLog::PrintfError("MonsterProxy: no monster row " + std::to_string(typeId) + "; avatar " + std::to_string(monster->avatar) + " shown");
    }
    return monster;
}

void MonsterProxy::loadAvatarAnimator(int32_t avatar, const ZR::AssetBundles::AssetOwner& owner, std::shared_ptr<NetIndicatorVO>,
    std::function<void(std::shared_ptr<engine::Template>)> callback)
{
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, std::string(MODEL_PREFIX) + std::to_string(avatar), typeid(engine::Template),
        [callback = std::move(callback)](const ZR::AssetBundles::AssetObject& object) {
            auto model = object.As<engine::Template>();
            if (!model)
                model = engine::Resources::LoadTemplate(std::string(DEFAULT_MODEL));
            if (callback)
                callback(std::move(model));
        });
}

namespace ZRClient {

int32_t MonsterVO::getLeftTime(int32_t startTime, int32_t endTime) const
{
    const int64_t end = endTime != 0 ? int64_t { endTime } : int64_t { startTime } + lifeTime;
    return static_cast<int32_t>(std::clamp<int64_t>(end - Settings::ServerTime(), 0, INT32_MAX));
}

}
