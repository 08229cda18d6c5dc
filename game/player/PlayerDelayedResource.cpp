#include "game/player/PlayerProxy.h"

engine::Routine PlayerProxy::delaySeedResource(ZRServer::ApiResourceVO resource, float seconds)
{
    co_await engine::WaitSeconds(seconds);
    if (auto player = Instance())
        player->SeedResource(resource);
}
