#include "game/war/CrossChannelNotification.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"

void CrossKVKProxy::SeedCrossServer(const ZRServer::kvkCrossDataVO& data, bool isFirst)
{
    crossData = std::make_shared<ZRServer::kvkCrossDataVO>(data);
    SendNotification(std::make_shared<CrossChannelNotification>(isFirst));
}
