#include "game/alliance/AllianceTipProxy.h"
#include "core/DefaultNotication.h"
#include <charconv>

void AllianceTipProxy::SeedAllianceTip(const std::optional<std::map<std::string, int32_t>>& counters)
{
    if (!counters)
        return;
    for (const auto& [key, value] : *counters) {
        int32_t kind = 0;
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), kind);
        if (error != std::errc {} || end != key.data() + key.size())
            continue;
        auto tip = tips.find(static_cast<AllianceTipConstants>(kind));
        if (tip != tips.end())
            tip->second = value;
    }
    SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::UPDATE_NOTICE_TIP));
}
