/*
 * Chooses between two dialogs on each press; without a registered alliance proxy the player counts
 * as having no alliance, so the tutorial opens.
 */
#include "core/reward/AllianceButton.h"
#include "core/services/IAllianceProxy.h"
#include "core/services/IPlayerAllianceId.h"
#include "core/services/IZRFrameShow.h"
#include <any>
#include <cstdint>
#include <map>
#include <string>

namespace Utils {

void PressAllianceButton(bool isChromeButton)
{
    const auto frames = IZRFrameShow::Instance();
    if (!frames)
        return;
    const auto alliance = IAllianceProxy::Instance();
    if (alliance && alliance->HasAlliance()) {
        const auto player = IPlayerAllianceId::Instance();
        // std::any keeps the exact type, so an any_cast on "id" must name int64_t and one on
        // "from" int32_t; "id" is -1 when no player service is registered.
        std::map<std::string, std::any> data {
            { "id", player ? player->allianceID() : int64_t { -1 } },
            { "from", int32_t { 1 } },
            { "isUI", isChromeButton },
        };
        frames->Show("alliance_dialog", "alliance_dialog", std::move(data), "popbigwindow");
        return;
    }
    frames->Show("alliance_tutorial_dialog", "alliance_tutorial_content", std::any(), "popalliancewindow");
}

}
