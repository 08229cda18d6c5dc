/*
 * Builds on the shared catalogue fixture by adding further models and a second mediator that
 * writes to the same journal as the base one. SetUp runs the base setup and then ResetAll, which
 * replaces models and listeners together, so a test can call ResetAll again for a fresh start.
 * Both mediators add to one list, so its lines stand in the order the notifications arrived.
 */
#pragma once
// The catalogue tables of the alliance, war, market, purchase and account requests: the
// shared fixture with the models these replies reach and the notifications they send.
#include "tests/game/catalogue/CatalogueFixture.h"
#include "core/mvc/Mediator.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/equip/EquipProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/player/AccountProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/purchase/PaymentProxy.h"
#include <string>
#include <vector>

namespace cataloguetest {

// The names of these requests' notifications, into the fixture's journal.
class AllianceJournal final : public ZR::MVC::Mediator {
public:
    explicit AllianceJournal(std::vector<std::string>& into) : Mediator("CatalogueAllianceJournal"), m_lines(into) { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        // Only the names listed here leave a line. A test that expects another notification needs
        // its name added, here or in the base journal.
        for (std::string_view name : { "exitAllianceNotication", "update_notice_tip", "alliance_change_notifaction", "alliance_research_change",
                 "update_rally_notification", "update_alliance_city_status", "explore_map_fog", "purchase_iap_updated", "purchase_random_updated",
                 "purchase_daily_updated", "update_bigship_claimed_status", "vip_worker_update", "UPDATE_DONATE_RANK_LIST", "alliance_comment_list",
                 "alliance_change_comment", "change_alliance_notice", "AllianceDescNotification", "update_alliance_titles", "update_view_point",
                 "UPDATE_REINFORCE_LIST", "player_equip_change" })
            interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { m_lines.push_back(std::string(n->Name())); } });
        return interests;
    }

private:
    // Refers to the lines of the current Journal, so that journal has to outlive this mediator.
    // ResetModels makes a new one, and the mediator must then be made anew too.
    std::vector<std::string>& m_lines;
};

class AllianceCatalogueTest : public CatalogueTest {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        ResetAll();
    }
    // Fresh models, those of these requests too.
    void ResetAll()
    {
        // Runs first because it empties the facade and creates the journal that the new mediator
        // is tied to below.
        ResetModels();
        auto& facade = ZR::MVC::Facade::Instance();
        tips = std::make_shared<AllianceTipProxy>();
        researchs = std::make_shared<AllianceResearchProxy>();
        territory = std::make_shared<AllianceTerritoryProxy>();
        fog = std::make_shared<MapFogProxy>();
        payment = std::make_shared<PaymentProxy>();
        for (const ZR::MVC::ProxyPtr& model :
            std::initializer_list<ZR::MVC::ProxyPtr> { tips, researchs, territory, fog, payment, std::make_shared<EquipProxy>(), std::make_shared<AccountProxy>() })
            facade.RegisterProxy(model);
        facade.RegisterMediator(std::make_shared<AllianceJournal>(journal->lines));
        // Cleared last, so lines caused by registering the models do not count as a reply's.
        journal->lines.clear();
    }

    // Held here so tests can look into them directly. The equipment and account proxies are not
    // kept and are reached through the facade.
    std::shared_ptr<AllianceTipProxy> tips;
    std::shared_ptr<AllianceResearchProxy> researchs;
    std::shared_ptr<AllianceTerritoryProxy> territory;
    std::shared_ptr<MapFogProxy> fog;
    std::shared_ptr<PaymentProxy> payment;
};

}
