#include "game/troops/TroopProxy.h"
#include "core/utils/Translate.h"
#include "game/player/PlayerProxy.h"
#include "game/troops/TroopVO.h"
#include "ui/toast/ToasterProxy.h"
#include <string>

void TroopProxy::ShowTrainFinishToaster(const ZRClient::TroopWorker& trainworker) { Show(TRAIN_FINISHED_TOAST, trainworker.t_type, trainworker.t_count); }

void TroopProxy::ShowDismissToaster(int32_t t_type, int32_t t_count) { Show(DISMISS_TOAST, t_type, t_count); }

void TroopProxy::Show(std::string_view key, int32_t type, int32_t count)
{
    auto toaster = ToasterProxy::Instance();
    if (!toaster)
        return;
    auto player = PlayerProxy::Instance();
    ZRClient::TroopVO troop;
    troop.type_id = type;
    const std::string text = ZR::Translate(key, { { "playername", player ? player->playerVO->name : std::string() },
        { "num", std::to_string(count) }, { "troopname", troop.name() } });
    toaster->ShowToaster(text, std::string(TOAST_ICON), 0);
}
