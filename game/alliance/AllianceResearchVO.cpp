#include "game/alliance/AllianceResearchVO.h"
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceResearchProxy.h"
#include <exception>

namespace ZRClient {

AllianceResearchVO::AllianceResearchVO(int32_t researchId, int32_t researchLevel) : id(researchId), level(researchLevel)
{
    auto gds = GDSManager::Instance();
    if (!gds)
        return;
    try {
        for (const auto& row : gds->allianceResearchGDS()) {
            if (!row || row->ID != id)
                continue;
            Name = ZR::Translate(row->NAME);
            Type = row->TYPE;
            return;
        }
    } catch (const std::exception& e) {
        ZRLog::PrintfError("AllianceResearchVO: the research table: " + std::string(e.what()));
    }
}

bool AllianceResearchVO::isRecommend() const
{
    auto proxy = AllianceResearchProxy::Instance();
    return proxy && proxy->isRecommend(id, Type);
}

}
