/*
 * Turns the server's seven-day record into the view record its dialog shows, and tells the rest of
 * the game whether a reward waits. Parse sends the claimed-status notice before Seed7Days sends
 * the list.
 */
#include "game/events/sevendays/SevenDaysLoginProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "net/records/LoginChestRecords.h"

void ZRClient::SevenDaysViewVO::OnClaim()
{
    // Both fields change before the proxy broadcasts, so a listener reading this record already
    // sees the next day with nothing waiting.
    can_cliam = 0;
    ++day;
    if (auto days = SevenDaysLoginProxy::Instance())
        days->setSevenDaysLoginClaimed(0);
}

std::shared_ptr<ZRClient::SevenDaysViewVO> SevenDaysLoginProxy::Parse(const ZRServer::SevenDaysServerVO& server)
{
    auto view = std::make_shared<ZRClient::SevenDaysViewVO>();
    view->day = server.day;
    view->can_cliam = server.can_cliam;
    view->list.reserve(server.itemlist.size());
    for (const auto& item : server.itemlist)
        view->list.push_back({ item.id, item.count, item.type, 0 });
    setSevenDaysLoginClaimed(view->can_cliam);
    return view;
}

void SevenDaysLoginProxy::Seed7Days(const ZRServer::SevenDaysServerVO& server)
{
    SendNotification(std::make_shared<SevenDaysNotification>(SevenDaysNotification::UPDATE_SEVEN_DAY_LIST, Parse(server)));
}

void SevenDaysLoginProxy::setSevenDaysLoginClaimed(int32_t flag)
{
    isSevenDaysLoginClaimed = flag == 1;
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_CLAIMED_STATUS));
}
