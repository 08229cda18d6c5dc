#include "game/property/BuffProxy.h"
#include "game/property/BuffNotication.h"
#include "game/property/PropertyProxy.h"
#include <algorithm>

namespace {
// Effects of a buff register at this level; buff rows have no levels.
constexpr int32_t BUFF_LEVEL = 1;
constexpr int32_t ACTIVE = 1;

bool SamePeriod(const ZRServer::ApiBuffVO& a, const ZRServer::ApiBuffVO& b)
{
    return a.status == b.status && a.buff_id == b.buff_id && a.start_time == b.start_time && a.end_time == b.end_time;
}
}

void BuffProxy::SeedPlayerBuffs(const std::vector<ZRServer::ApiBuffVO>& list)
{
    for (const auto& buff : list)
        SeedPlayerBuff(std::make_shared<ZRServer::ApiBuffVO>(buff));
}

std::shared_ptr<ZRClient::BuffVO> BuffProxy::SeedPlayerBuff(std::shared_ptr<ZRServer::ApiBuffVO> pair)
{
    if (!pair)
        return nullptr;
    const int32_t type = pair->type;
    auto it = std::find_if(playBuffs.begin(), playBuffs.end(), [type](const auto& held) { return held->type() == type; });
    std::shared_ptr<ZRServer::ApiBuffVO> old;
    std::shared_ptr<ZRClient::BuffVO> record;
    if (it != playBuffs.end()) {
        record = *it;
        old = record->ApiBuffVO()->clone();
        record->SetApiBuffVO(pair);
    } else {
        record = std::make_shared<ZRClient::BuffVO>(pair);
        playBuffs.push_back(record);
    }
    const auto source = getPropertySource(type);
    if (auto properties = PropertyProxy::Instance()) {
        if (old && old->buff_id > 0 && old->status == ACTIVE)
            properties->removeEffect(old->buff_id, BUFF_LEVEL, source);
        if (pair->buff_id > 0 && pair->status == ACTIVE)
            properties->addUpdateEffect(pair->buff_id, BUFF_LEVEL, source);
    }
    // A changed sub type alone is no change worth telling.
    if (old && SamePeriod(*old, *pair))
        return record;
    SendNotification(std::make_shared<BuffNotication>(BuffNotication::BUFF_ITEM_CHANGE, record));
    return record;
}
