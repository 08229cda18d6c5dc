/*
 * Puts the parts of a server reply into the game's models, one small function for each part, so
 * that the request entries share the same seeding. The functions keep no state: each seeding
 * function looks its model up anew, hands the part over and returns nothing, so a caller cannot
 * tell whether a model was there. Notify and Toast do the same for telling the interface. The
 * order of the calls is left to the caller.
 */
#include "game/catalogue/NetSteps.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Translate.h"
#include "game/alliance/AllianceProxy.h"
#include "game/city/CityProxy.h"
#include "game/events/wishtree/WishingTreeProxy.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/property/BuffProxy.h"
#include "game/property/ResearchProxy.h"
#include "game/troops/HospitalProxy.h"
#include "net/records/CityRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/WishRecords.h"
#include "ui/toast/ToasterProxy.h"
#include <string>

// Each model may be gone by the time a reply comes (a soft restart): then nothing.
namespace NetSteps::Apply {

void SeedResource(const ZRServer::ApiResourceVO& resource)
{
    if (auto player = PlayerProxy::Instance())
        player->SeedResource(resource);
}

void SeedConfig(const ZRServer::ApiPlayerConfig& config)
{
    if (auto player = PlayerProxy::Instance())
        player->SeedConfig(config);
}

void ChangeItems(const Counts& items)
{
    if (auto proxy = ItemProxy::Instance())
        proxy->ChangePlayerItems(items);
}

void SeedItems(const Counts& items)
{
    if (auto proxy = ItemProxy::Instance())
        proxy->SeedPlayerItems(items);
}

void SeedWorker(const ZRServer::ApiJobVO& job)
{
    if (auto city = CityProxy::Instance())
        city->SeedWorker(job, false);
}

void SeedBuilding(const ZRServer::ApiBuildingVO& building)
{
    if (auto city = CityProxy::Instance())
        city->SeedBuilding(building, false);
}

// Differs from SeedBuilding only in the last flag, which is true for a building that was collected
// from.
void SeedCollectedBuilding(const ZRServer::ApiBuildingVO& building)
{
    if (auto city = CityProxy::Instance())
        city->SeedBuilding(building, true);
}

void SeedCity(const ZRServer::ReceiveInitCityVO& record)
{
    if (auto city = CityProxy::Instance())
        city->Seed(record, false);
}

void SeedTroops(const Counts& troops)
{
    if (auto city = CityProxy::Instance())
        city->SeedTroops(troops);
}

void SeedTraps(const Counts& traps)
{
    if (auto city = CityProxy::Instance())
        city->SeedTraps(traps);
}

// The optional is passed on as it is, so an absent value still reaches the hospital model, which
// has to tell it from an empty list.
void SeedHospital(const std::optional<Counts>& holdTroops)
{
    if (auto hospital = HospitalProxy::Instance())
        hospital->SeedHospital(holdTroops);
}

// The counts are turned into a map first, the form in which the research model is given them.
void SeedResearchs(const Counts& techs)
{
    if (auto research = ResearchProxy::Instance())
        research->SeedPlayerResearchs(ZR::ToMap(techs), false);
}

// The buff is copied into a shared record, so the model does not depend on the reply's lifetime.
void SeedBuff(const ZRServer::ApiBuffVO& buff)
{
    if (auto buffs = BuffProxy::Instance())
        buffs->SeedPlayerBuff(std::make_shared<ZRServer::ApiBuffVO>(buff));
}

void SeedRewards(const ZRServer::ApiReceiveRewardsVO& rewards)
{
    if (auto proxy = GameRewardsProxy::Instance())
        proxy->SeedRewards(rewards);
}

void SeedWish(const ZRServer::WishTreeVO& wish)
{
    if (auto tree = WishingTreeProxy::Instance())
        tree->Seed(wish, 0);
}

void SeedAlliance(const ZRServer::AllianceInfoVO& alliance)
{
    if (auto proxy = AllianceProxy::Instance())
        proxy->SeedAllianceVO(std::make_shared<ZRServer::AllianceInfoVO>(alliance), std::nullopt, 0, 0);
}

void Notify(std::string_view name) { DefaultNotication::Send(name); }

// Takes a translation key and not finished text; the icon is copied into a string, since a
// string_view does not own its characters.
void Toast(std::string_view key, std::string_view icon)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), std::string(icon), 0);
}

}
