/*
 * Holds the list of requests that fetch the player's state at start-up. Steps only hands out the
 * list; nothing is sent until a caller runs an entry. Five entries go through Send, which asks the
 * game server and passes the reply to the model's seed function, and the last two call a proxy
 * directly. The entries return nothing, so a caller cannot tell from them whether a request
 * succeeded.
 */
#include "app/startup/InitialRequests.h"
#include "game/items/ItemProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/property/SkillProxy.h"
#include "game/quest/TaskProxy.h"
#include "game/catalogue/NetProxy.h"
#include "net/records/InitRecords.h"
#include "net/transport/NetAPI.h"
#include "net/transport/ZRNet.h"
#include "game/purchase/PaymentProxy.h"

namespace {
// Without an error callback: a failed reply seeds nothing and the start-up goes on.
// The model is looked up when the reply arrives; a missing one is left alone.
template <typename Reply, typename Model>
void Send(int32_t code, void (*seed)(Model&, const Reply&))
{
    // The reply handler keeps its own copy of the seed pointer, so it can still be used after Send
    // has returned. As seed is a plain function pointer, the lambdas passed for it must capture
    // nothing.
    ZR::Net::ZRNet::Instance().Send<Reply>(NetAPI::GAME_SERVER, code, ZR::Net::ZRArgs {}, [seed](const Reply& reply) {
        if (auto model = Model::Instance())
            seed(*model, reply);
    });
}
}

namespace InitialRequests {

const std::vector<std::function<void()>>& Steps()
{
    // Built on the first call and shared by later ones. The entries capture nothing, so the list
    // holds no state from one run to the next.
    static const std::vector<std::function<void()>> steps {
        [] {
            Send<ZRServer::ReceiveInitItemVO, ItemProxy>(NetAPI::SendAPI::INIT_PLAYER_ITEM,
                [](ItemProxy& items, const ZRServer::ReceiveInitItemVO& r) { items.SeedPlayerItems(r.inventory); });
        },
        [] {
            Send<ZRServer::ReceiveInitBuffVO, BuffProxy>(NetAPI::SendAPI::INIT_PLAYER_BUFF,
                [](BuffProxy& buffs, const ZRServer::ReceiveInitBuffVO& r) { buffs.SeedPlayerBuffs(r.buff_list); });
        },
        [] {
            Send<ZRServer::ReceiveInitSkillVO, SkillProxy>(NetAPI::SendAPI::INIT_PLAYER_SKILL,
                [](SkillProxy& skills, const ZRServer::ReceiveInitSkillVO& r) { skills.SeedPlayerSkills(ZR::ToMap(r.skills)); });
        },
        [] {
            Send<ZRServer::ReceiveInitResearchVO, ResearchProxy>(NetAPI::SendAPI::RESEARCH_INIT,
                [](ResearchProxy& research, const ZRServer::ReceiveInitResearchVO& r) { research.SeedPlayerResearchs(ZR::ToMap(r.techs), true); });
        },
        [] {
            Send<ZRServer::ReceiveInitTaskVO, TaskProxy>(NetAPI::SendAPI::GET_TASK_LIST,
                [](TaskProxy& tasks, const ZRServer::ReceiveInitTaskVO& r) { tasks.initPlayerTasks(r.mission_list); });
        },
        [] {
            // Here the proxy is looked up when the step runs, not when a reply arrives, so it must
            // be registered by then or the step does nothing.
            if (auto net = NetProxy::Instance())
                net->OnInitAllTimeTasklist();
        },
        [] {
            if (auto payment = PaymentProxy::Instance())
                payment->InitIAPForLogic();
        },
    };
    return steps;
}

}
