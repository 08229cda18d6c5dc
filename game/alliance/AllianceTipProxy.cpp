#include "game/alliance/AllianceTipProxy.h"
#include "core/mvc/DefaultNotication.h"
#include <algorithm>
#include "core/utils/IdText.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"

void AllianceTipProxy::SeedAllianceTip(const std::optional<std::map<std::string, int32_t>>& counters)
{
    if (!counters)
        return;
    for (const auto& [key, value] : *counters) {
        const auto kind = ParseIdText(key);
        if (!kind)
            continue;
        auto tip = tips.find(static_cast<AllianceTipConstants>(*kind));
        if (tip != tips.end())
            tip->second = value;
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

void AllianceTipProxy::GetTipList()
{
    const auto player = PlayerProxy::Instance();
    if (player && player->allianceID() > 0) {
        if (auto net = NetProxy::Instance())
            net->GetTipList(player->allianceID());
        return;
    }
    ClearTips();
}

void AllianceTipProxy::ClearTips()
{
    for (auto& [kind, count] : tips)
        count = 0;
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

void AllianceTipProxy::UpdateAllianceTip(AllianceTipConstants tip)
{
    if (auto found = tips.find(tip); found != tips.end())
        ++found->second;
    DefaultNotication::Send(DefaultNotication::UPDATE_NOTICE_TIP);
}

bool AllianceTipProxy::HaveTips() const
{
    for (const auto& [kind, count] : tips)
        if (count >= 1)
            return true;
    return false;
}

int32_t AllianceTipProxy::GetTipCountByType(int64_t allianceId, AllianceTipConstants tip) const
{
    auto player = PlayerProxy::Instance();
    if (!player || allianceId != player->allianceID())
        return 0;
    const auto at = tips.find(tip);
    return at == tips.end() ? 0 : std::max(at->second, 0);
}
