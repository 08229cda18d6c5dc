#include "game/troops/HospitalProxy.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "core/utils/Translate.h"
#include "game/city/CityProxy.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>

void HospitalProxy::SeedHospital(const std::optional<Counts>& counts)
{
    if (counts) {
        auto city = CityProxy::Instance();
        for (const auto& [key, count] : *counts) {
            const auto typeId = ParseIdText(key);
            if (!typeId) {
                ZRLog::PrintfWarning("HospitalProxy: a wounded count under \"" + key + "\", not a type id; ignored");
                continue;
            }
            const auto it = std::find_if(hospitalTroops.begin(), hospitalTroops.end(), [&](const auto& t) { return t->type_id() == *typeId; });
            if (count < 1) {
                if (it != hospitalTroops.end())
                    hospitalTroops.erase(it);
                continue;
            }
            if (it != hospitalTroops.end()) {
                (*it)->hold_count = count;
                continue;
            }
            // Without a city model the record wraps a troop record of its own.
            ZRClient::TroopPtr troop = city ? city->GetTroop(*typeId) : std::make_shared<ZRClient::TroopVO>();
            troop->type_id = *typeId;
            auto record = std::make_shared<ZRClient::HospitalTroopVO>(troop);
            record->hold_count = count;
            hospitalTroops.push_back(record);
        }
    }
    DefaultNotication::Send(DefaultNotication::UPDATE_TROOPS);
    DefaultNotication::Send(DefaultNotication::UPDATE_HOSPITAL_TROOPS);
}

std::shared_ptr<ZRClient::HospitalTroopVO> HospitalProxy::GetHospitalTroop(int32_t typeId) const
{
    const auto it = std::find_if(hospitalTroops.begin(), hospitalTroops.end(), [&](const auto& t) { return t->type_id() == typeId; });
    return it != hospitalTroops.end() ? *it : nullptr;
}

void HospitalProxy::showHospitalFinishToaster(int32_t count)
{
    if (count < 1)
        return;
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(HEAL_FINISHED_TOAST, { { "count", std::to_string(count) } }), std::string(HEAL_FINISHED_ICON), 0);
}
