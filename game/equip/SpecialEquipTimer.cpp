#include "game/equip/SpecialEquipTimer.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

const engine::MethodTable& SpecialEquipTimer::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SpecialEquipTimer>(Component::Methods(), { { "Refresh", &SpecialEquipTimer::Refresh } });
    return t;
}

void SpecialEquipTimer::RemapReferences(const engine::ReferenceMap& map) { map.Remap(label); }

void SpecialEquipTimer::setSpecialEquipTime(const std::shared_ptr<ZRClient::EquipVO>& vo)
{
    m_vo = vo;
    CancelInvoke("Refresh");
    Refresh();
    if (m_vo && m_vo->isSpecialEquip() && m_vo->JobEndTime > Settings::ServerTime())
        InvokeRepeating("Refresh", 1, 1);
}

void SpecialEquipTimer::Refresh()
{
    const int32_t left = m_vo && m_vo->isSpecialEquip() ? m_vo->JobEndTime - Settings::ServerTime() : 0;
    if (auto o = Object())
        o->SetActive(left > 0);
    if (left <= 0) {
        CancelInvoke("Refresh");
        return;
    }
    if (auto l = label.Get())
        l->SetText(Formatter::FormatTime(left, false));
}
