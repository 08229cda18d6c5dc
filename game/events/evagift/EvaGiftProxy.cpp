#include "game/events/evagift/EvaGiftProxy.h"
#include "core/time/Settings.h"

int64_t EvaGiftVO::leftTime() const { return int64_t { end_time } - Settings::ServerTime(); }

void EvaGiftProxy::SeedGift(const std::shared_ptr<ZRServer::EvaGiftServerVO>& gift)
{
    if (!gift) {
        giftVO.reset();
        return;
    }
    giftVO = std::make_shared<EvaGiftVO>(EvaGiftVO { gift->player_id, gift->show_time, gift->end_time, gift->status, gift->content });
}
