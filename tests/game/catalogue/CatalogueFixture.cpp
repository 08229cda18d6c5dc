/*
 * Prepares a full set of client models around the devserver and records notifications as text
 * lines that tests can compare. SetUp prepares the server, the echoing translations and the
 * handled-reply counter, then calls ResetModels, which a test may call again for a clean state.
 * ResetModels empties the facade, registers new models, seeds one player with a city, and clears
 * the journal last. TearDown undoes whatever is global, since the facade, the services and the
 * asset bundles outlive the test.
 */
#include "tests/game/catalogue/CatalogueFixture.h"
#include "content/bundles/Bundles.h"
#include "net/transport/NetIndicatorManager.h"

namespace cataloguetest {

// Each notification becomes one line, in order of arrival. The first group is recorded by name
// alone, the others with the part of their content that tests compare. Every cast is checked, so a
// notification of an unexpected class still leaves a line, with a placeholder such as "?" or
// "none".
ZR::MVC::NotificationInterests Journal::ListNotificationInterests()
{
    ZR::MVC::NotificationInterests interests;
    for (std::string_view name : { DefaultNotication::WORKER_START, CityProxy::WORKER_PAY, CityProxy::UPDATE_BUILDING,
             DefaultNotication::PLAYER_STATUS_CHANGE, DefaultNotication::UPDATE_CITY_DEFENSE, DefaultNotication::CITY_STATE_UPDATE,
             DefaultNotication::UPDATE_TROOPS, DefaultNotication::UPDATE_TRAPS, DefaultNotication::UPDATE_HOSPITAL_TROOPS,
             DefaultNotication::PLAYER_RESEARCH_CHANGE, DefaultNotication::UPDATE_TIME_TASK_LIST, DefaultNotication::GOLD_NOT_ENOUGH,
             DefaultNotication::RESOURCE_CHANGE, DefaultNotication::THRONE_TOWER_CHANGE, DefaultNotication::UPDATE_ALLIANCE_INFO,
             DefaultNotication::UPDATE_TASK_LIST, std::string_view("update_wishing_tree"), std::string_view("buff_item_change") })
        interests.push_back({ name, [this](const ZR::MVC::NotificationPtr& n) { lines.push_back(std::string(n->Name())); } });
    interests.push_back({ ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr& n) {
                             auto item = std::dynamic_pointer_cast<ItemNotication>(n);
                             // Written as id=count, so item 5 with a count of 3 gives
                             // "player_item_change 5=3".
                             lines.push_back("player_item_change " + (item && item->item ? std::to_string(item->item->id()) + "=" + std::to_string(item->item->count) : "?"));
                         } });
    interests.push_back({ WorkerNotication::CANCEL_WORKER, [this](const ZR::MVC::NotificationPtr& n) {
                             auto w = std::dynamic_pointer_cast<WorkerNotication>(n);
                             lines.push_back("cancelWorker " + (w && w->worker ? std::to_string(w->worker->id) : "none"));
                         } });
    interests.push_back({ DragonUpgradeNotication::UPDATE_DRAGON_STATUS, [this](const ZR::MVC::NotificationPtr& n) {
                             auto d = std::dynamic_pointer_cast<DragonUpgradeNotication>(n);
                             lines.push_back("update_dragon_status " + (d && d->dragon ? std::to_string(d->dragon->id()) : "none"));
                         } });
    interests.push_back({ ChipBalanceNotification::UPDATE_CHIP_BALANCE, [this](const ZR::MVC::NotificationPtr& n) {
                             auto c = std::dynamic_pointer_cast<ChipBalanceNotification>(n);
                             // A balance of -1 in the journal means the notification was not of
                             // the expected class.
                             lines.push_back("update_chip_balance " + std::to_string(c ? c->chip_balance : -1));
                         } });
    interests.push_back({ OpenRewardsEffectNotication::PLAY_REWARDS_EFFECT, [this](const ZR::MVC::NotificationPtr& n) {
                             auto e = std::dynamic_pointer_cast<OpenRewardsEffectNotication>(n);
                             std::string text = "playRewardsEffect";
                             if (e) {
                                 // The position is cut to whole numbers, so 1.9 is written as 1
                                 // and small differences in the floats do not change the line.
                                 text += " at " + std::to_string(static_cast<int>(e->x)) + "," + std::to_string(static_cast<int>(e->y)) + ","
                                     + std::to_string(static_cast<int>(e->z));
                                 // Missing changes count as an empty map. Only the plus sign is
                                 // added, as to_string already writes the minus: 5 of item 10
                                 // gives " 10+5" and a loss of 2 gives " 10-2".
                                 for (const auto& [id, change] : e->changes.value_or(ZR::IdCounts {}))
                                     text += " " + id + (change >= 0 ? "+" : "") + std::to_string(change);
                             }
                             lines.push_back(text);
                         } });
    interests.push_back({ ShowFrameNotication::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                             auto f = std::dynamic_pointer_cast<ShowFrameNotication>(n);
                             lines.push_back("show " + (f ? f->ID + " " + f->ContentId + " " + f->StyleID : "?"));
                             // The data is kept for tests that look into what a frame was opened
                             // with. A notification of another class leaves the previous data in
                             // place.
                             if (f)
                                 lastShown = f->Data;
                         } });
    interests.push_back({ ToasterNotification::SHOW_TOASTER, [this](const ZR::MVC::NotificationPtr& n) {
                             auto t = std::dynamic_pointer_cast<ToasterNotification>(n);
                             lines.push_back("toast " + (t ? t->strMsg + " | " + t->strIcon : "?"));
                         } });
    return interests;
}

CatalogueTest::CatalogueTest() = default;
CatalogueTest::~CatalogueTest() = default;

void CatalogueTest::SetUp()
{
    // Models and listeners left in the facade by an earlier test are removed before the server
    // fixture starts, so they cannot react to its traffic.
    testsupport::EmptyFacade();
    // A heartbeat's answer sets the client's clock to the server's: a test that sets
    // its own time would see it jump whenever an answer came (under load, at any
    // point of the test). The tests are far shorter than the client's ping timeout.
    server.SetHeartbeatSilent(true);
    GameServerFixture::SetUp();
    // The world writes its times relative to the server clock; on the world's own day the
    // replies carry the times the tests expect.
    server.SetServerTime(WORLD_DAY);
    // Texts come back as their key followed by the arguments, for example
    // "confirm.notice.market.trade name=Recruit", so expectations do not depend on a language
    // table.
    Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
    // Counts handled replies by code. The hook is global and captures this fixture, so TearDown
    // has to remove it before the fixture is gone.
    NetEntries::onHandled = [this](const NetEntryInfo& entry) { ++handled[entry.code]; };
    ResetModels();
}
// Replaces the models instead of clearing them, so pointers a test took from the fixture earlier
// still refer to the old ones and must be read again.
void CatalogueTest::ResetModels()
{
    auto& facade = ZR::MVC::Facade::Instance();
    // The old models leave the facade before the new ones are made, so none of them stays
    // registered next to its successor.
    testsupport::EmptyFacade();
    // Emptying the facade removed this mediator too, so the same one is registered again.
    facade.RegisterMediator(capture);
    gds = std::make_shared<GDSManager>();
    player = std::make_shared<PlayerProxy>();
    city = std::make_shared<CityProxy>();
    items = std::make_shared<ItemProxy>();
    hospital = std::make_shared<HospitalProxy>();
    troops = std::make_shared<TroopProxy>();
    research = std::make_shared<ResearchProxy>();
    buffs = std::make_shared<BuffProxy>();
    wish = std::make_shared<WishingTreeProxy>();
    smallGame = std::make_shared<SmallGameProxy>();
    dragons = std::make_shared<DragonProxy>();
    throne = std::make_shared<ThroneBattleProxy>();
    map = std::make_shared<MapProxy>();
    alliance = std::make_shared<AllianceProxy>();
    tasks = std::make_shared<TaskProxy>();
    journal = std::make_shared<Journal>();
    // The tables are loaded before any model is registered or seeded, so a lookup made during the
    // seeding below already finds them.
    gds->SetGDSText(GDS::GDS_items, ITEMS);
    gds->SetGDSText(GDS::GDS_buildings, BUILDINGS);
    gds->SetGDSText(GDS::GDS_hero, HERO);
    // The list is typed by the base pointer because its entries have different classes. Those
    // created inside it are not stored in a member here and live on through the facade.
    for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { gds, player, city, items,
             std::make_shared<GameRewardsProxy>(), hospital, troops, research, buffs, wish, smallGame, dragons, throne, map, alliance, tasks,
             std::make_shared<ToasterProxy>(), std::make_shared<ZRFrameManager>() })
        facade.RegisterProxy(model);
    // A new journal each time, so a mediator that refers to the old one's lines has to be replaced
    // along with it.
    facade.RegisterMediator(journal);
    // The world's player as the world describes him: a lord of level 15 in the alliance 77.
    player->playerVO->id = 1001;
    player->playerVO->name = "DevLord";
    player->playerVO->gold = 500;
    player->playerVO->level = 15;
    player->playerVO->setAllianceID(77);
    player->playerVO->alliancePos = 4;
    // The city id and the x coordinate are the ones the devserver's reinforcement reply also
    // carries, so tests can compare against 2001 and 100.
    ZRServer::ReceiveInitCityVO home;
    home.city_id = 2001;
    home.xCoord = 100;
    home.yCoord = 200;
    city->City.Seed(home);
    city->SeedBuildings({ Building(1, 1001, 5, 0), Building(2, 1002, 3, 1) });
    city->SeedTroops({ { "10001", 100 } });
    // Seeding may send notifications of its own. Clearing at the end leaves the journal with what
    // the test itself causes.
    journal->lines.clear();
}
// Global hooks and services are removed first and the server fixture last, so a reply arriving
// late finds neither the counter nor the models.
void CatalogueTest::TearDown()
{
    NetEntries::onHandled = nullptr;
    Service<II18n>::Install(nullptr);
    testsupport::EmptyFacade();
    // Loaded assets and open indicators outlive their views otherwise: a later test would
    // get this one's.
    ZR::AssetBundles::Bundles::Instance().ResetForTests();
    // The list belongs to a single shared instance, so an entry left open here would still be
    // there when the next test begins.
    NetIndicatorManager::Instance().IndicatorList.clear();
    GameServerFixture::TearDown();
}

}
