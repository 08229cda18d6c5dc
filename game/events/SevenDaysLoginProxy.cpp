#include "game/events/SevenDaysLoginProxy.h"
#include "core/mvc/DefaultNotication.h"
#include "net/records/LoginChestRecords.h"

std::shared_ptr<ZRClient::SevenDaysViewVO> SevenDaysLoginProxy::Parse(const ZRServer::SevenDaysServerVO& server)
{
    auto view = std::make_shared<ZRClient::SevenDaysViewVO>();
    view->day = server.day;
    view->canClaim = server.can_cliam == 1;
    for (const auto& item : server.itemlist)
        view->items.push_back({ item.id, item.count, item.type });
    canClaim = view->canClaim;
    SendNotification(std::make_shared<DefaultNotication>(UPDATE_CLAIMED_STATUS));
    return view;
}

void SevenDaysLoginProxy::Seed7Days(const ZRServer::SevenDaysServerVO& server)
{
    SendNotification(std::make_shared<SevenDaysNotification>(SevenDaysNotification::UPDATE_SEVEN_DAY_LIST, Parse(server)));
}
