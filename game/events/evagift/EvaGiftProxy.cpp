/*
 * Keeps the server's gift as a client record and works out its time left and its item.
 */
#include "game/events/evagift/EvaGiftProxy.h"
#include "core/time/Settings.h"
#include <charconv>

// Negative once the end has passed; widened to 64 bits before the subtraction.
int64_t EvaGiftVO::leftTime() const { return int64_t { end_time } - Settings::ServerTime(); }

ItemPtr EvaGiftVO::GetItem()
{
    if (itemVO)
        return itemVO;
    // No break: with ids "5" and then "7", item 7 is kept.
    for (const auto& [idText, count] : items) {
        int32_t id = 0;
        const auto* end = idText.data() + idText.size();
        const auto [ptr, ec] = std::from_chars(idText.data(), end, id);
        // An id that is no number names no item.
        if (ec == std::errc {} && ptr == end)
            itemVO = std::make_shared<ZRClient::ItemVO>(id, count);
    }
    return itemVO;
}

void EvaGiftProxy::SeedGift(const std::shared_ptr<ZRServer::EvaGiftServerVO>& gift)
{
    if (!gift) {
        giftVO.reset();
        return;
    }
    // Starts without an item, so GetItem builds it from the new content.
    giftVO = std::make_shared<EvaGiftVO>(EvaGiftVO { gift->player_id, gift->show_time, gift->end_time, gift->status, gift->content, nullptr });
}
