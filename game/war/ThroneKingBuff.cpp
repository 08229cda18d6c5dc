#include "game/war/ThroneKingBuff.h"
#include <utility>

const engine::MethodTable& ThroneKingBuff::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ThroneKingBuff>(Component::Methods(), { { "Hide", &ThroneKingBuff::Hide } });
    return t;
}

void ThroneKingBuff::Show(const std::string& from)
{
    source = from;
    if (auto o = Object())
        o->SetActive(true);
}

void ThroneKingBuff::SetData(const ZRClient::ThroneTitleVO& title, std::function<void()> onClose)
{
    data = title;
    m_onClose = std::move(onClose);
}

void ThroneKingBuff::Hide()
{
    if (auto o = Object())
        o->SetActive(false);
    if (auto onClose = std::exchange(m_onClose, nullptr))
        onClose();
}
