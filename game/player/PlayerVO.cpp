/*
 * Stores a player's alliance id and refetches the tips when membership flips: 0 to 5 does, 5 to 9
 * does not.
 */
#include "game/player/PlayerVO.h"
#include "core/time/Settings.h"
#include "game/alliance/AllianceTipProxy.h"

namespace ZRClient {

void PlayerVO::setAllianceID(int64_t value)
{
    const bool crossed = (m_allianceID > 0) != (value > 0);
    m_allianceID = value;
    if (!crossed || !Settings::InitDone)
        return;
    if (auto tips = AllianceTipProxy::Instance())
        tips->GetTipList();
}

}
