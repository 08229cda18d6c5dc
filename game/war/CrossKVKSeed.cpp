/*
 * Keeps the shared cross-server record from registration to removal; seeding swaps in a copy of
 * the new data before the chat notification goes out.
 */
#include "game/social/chat/ChatNotification.h"
#include "game/war/CrossKVKProxy.h"
#include "net/records/MarchRecords.h"

void CrossKVKProxy::OnRegister() { crossData = std::make_shared<ZRServer::kvkCrossDataVO>(); }

void CrossKVKProxy::OnRemove() { crossData.reset(); }

void CrossKVKProxy::SeedCrossServer(const ZRServer::kvkCrossDataVO& data, bool isFirst)
{
    crossData = std::make_shared<ZRServer::kvkCrossDataVO>(data);
    SendNotification(std::make_shared<ChatNotification>(ChatNotification::ACTIVE_CROSS_CHANNEL, isFirst));
}
