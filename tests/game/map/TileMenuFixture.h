/*
 * Puts a real MapMediator between tests that tap cells and recorders that catch what it does. Tap
 * calls ShowMapMenu, the mediator sends a menu notification, and Menus keeps the latest for
 * Entries, Keys, Find and MenuClass to read. Choose runs an entry's action, whose effects show up
 * in the journal, in QuickPages or at the devserver. SetUp fills tables and proxies before it
 * creates the mediator, and TearDown puts back the global kingdom numbers and the quick window
 * service.
 */
#pragma once
// The map mediator over the catalogue's world: the player (1001, alliance 70) with his
// castle at (100, 200) of kingdom 1 beside kingdom 2, cells in view around the castle,
// the monster types of each kind, the bookmarks loaded; every radial menu, dialog, alert
// and quick window it opens recorded, and the requests the devserver got.
#include "core/mvc/Facade.h"
#include "core/records/ZRGameVO.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "engine/SceneObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/catalogue/ServerProxy.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuListNotifications.h"
#include "game/items/GetAndUseItemData.h"
#include "game/map/Map.h"
#include "game/map/MapCellVO.h"
#include "game/map/MapMediator.h"
#include "game/march/BookmarkProxy.h"
#include "game/march/MapFogProxy.h"
#include "game/march/MapMerchantProxy.h"
#include "game/march/MapViewPoint.h"
#include "game/property/PropertyProxy.h"
#include "game/quest/TutorialProxy.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/CrossKVKProxy.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/map/MapFixture.h"
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace tilemenutest {

// Every radial menu opened or closed.
class Menus final : public ZR::MVC::Mediator {
public:
    Menus() : Mediator("TileMenuRecorder") { }
    // Null until the first menu. Closing a menu does not clear it, so the entries can still be
    // read afterwards.
    std::shared_ptr<ZRView::MenuListItemVO> shown;
    // Whatever the sender attached, such as the menu class; empty when it attached nothing.
    std::any param;
    engine::Vector3 at {};
    int opened { 0 };
    std::vector<int32_t> hidden;
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        // The handlers capture this, so the recorder must live as long as it is registered; the
        // fixture's shared pointer and the facade hold it.
        return { { ShowMenuListNotification::NAME,
                     [this](const ZR::MVC::NotificationPtr& n) {
                         // A notification of another type under this name is ignored and not
                         // counted.
                         if (auto m = std::dynamic_pointer_cast<ShowMenuListNotification>(n)) {
                             shown = m->itemVO;
                             param = m->obj;
                             at = m->pos;
                             ++opened;
                         }
                     } },
            { HideMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                 if (auto h = std::dynamic_pointer_cast<HideMenuListNotification>(n))
                     hidden.push_back(h->slot);
             } } };
    }
};

// The quick window's pages as they are asked for.
struct QuickPages final : IQuickWindow {
    std::vector<std::string> contents;
    std::vector<std::shared_ptr<GetAndUseItemData>> data;
    void Show(const std::string& contentId, std::any page) override
    {
        contents.push_back(contentId);
        const auto* use = std::any_cast<std::shared_ptr<GetAndUseItemData>>(&page);
        // A page of another type is stored as null, so contents and data keep the same length and
        // index.
        data.push_back(use ? *use : nullptr);
    }
};

class TileMenuTest : public cataloguetest::CatalogueTest {
protected:
    static constexpr int32_t ME = 1001;
    static constexpr int64_t MY_ALLIANCE = 70;
    // Type ids from the monster table loaded in SetUp; a cell's obj_typeid picks the kind,
    // although merchant and tower cells share the MONSTER object type.
    static constexpr int32_t MONSTER = 101, FOG_TOWER = 102, MERCHANT = 103, STATION = 104;

    void SetUp() override
    {
        CatalogueTest::SetUp();
        // Prefs outlive a single test, so marks left by an earlier one are removed. Derived
        // fixtures set their own marks after this call.
        engine::PlayerPrefs::DeleteAll();
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
        Service<IQuickWindow>::Install(quick);
        gds->SetGDSText(GDS::GDS_monster, maptest::MONSTERS);
        // Appends the row for 20003 to the shared item table, as the travel test for another
        // kingdom needs this item to exist.
        gds->SetGDSText(GDS::GDS_items, std::string(cataloguetest::ITEMS) + "20003,5,1,item.teleport,icon_t,,,,,1,1,0,,0,0\n");
        servers->servers = { maptest::KingdomRecord(1, 0, 0, 799, 799), maptest::KingdomRecord(2, 800, 0, 1599, 799) };
        auto& facade = ZR::MVC::Facade::Instance();
        // The element type is spelled out because the proxies are pointers to different classes,
        // from which no common list type can be deduced.
        for (const ZR::MVC::ProxyPtr& model : std::initializer_list<ZR::MVC::ProxyPtr> { std::make_shared<NetProxy>(), servers,
                 std::make_shared<CircleMenuProxy>(), marks, fog, cross, territory, tutorial, std::make_shared<MapMerchantProxy>(), properties })
            facade.RegisterProxy(model);
        facade.RegisterMediator(menus);
        player->playerVO->setAllianceID(MY_ALLIANCE);
        player->playerVO->fte_step = PlayerProxy::FTE_DONE_STEP;
        // Everything within 60 cells of the castle is out of the fog.
        auto sight = std::make_shared<MapViewPoint>();
        sight->x = 100;
        sight->y = 200;
        // The alliance building tests at (114, 214) fall inside this circle; the throne at (400,
        // 400) falls outside.
        sight->r = 60;
        fog->viewpoints.push_back(sight);
        marks->isLoaded = true;
        mapObject = engine::SceneObject::Create("Map");
        view = mapObject->AddComponent<Map>();
        mediator = std::make_shared<MapMediator>(view);
        facade.RegisterMediator(mediator);
        // Comes last, so lines written while the world was set up do not count. Some tests compare
        // the whole journal.
        journal->lines.clear();
    }
    void TearDown() override
    {
        engine::SceneObject::DestroyImmediate(mapObject);
        // The service is global and would otherwise keep this test's recorder for the next one.
        Service<IQuickWindow>::Install(nullptr);
        // These are statics, and tests set CurrentKid to 2; left alone, the next test would start
        // in a foreign kingdom.
        ZRGameVO::kid = 1;
        ZRGameVO::CurrentKid = 1;
        CatalogueTest::TearDown();
    }

    // A cell of kingdom kid holding an object of that kind.
    static std::shared_ptr<ZRClient::MapCellVO> Cell(int32_t x, int32_t y, MapTypeConstants type, int32_t owner = 0, int64_t alliance = 0,
        int32_t typeId = -1, int32_t kid = 1)
    {
        auto cell = std::make_shared<ZRClient::MapCellVO>(x, y, kid);
        cell->obj_type = static_cast<int32_t>(type);
        // Gives cells distinct ids as long as y stays below 1000, for example 117217 for (117,
        // 217). The product is computed in 64 bits.
        cell->obj_id = int64_t { x } * 1000 + y;
        cell->playerId = owner;
        cell->alliance_id = alliance;
        cell->obj_typeid = typeId;
        return cell;
    }

    void Tap(const std::shared_ptr<ZRClient::MapCellVO>& cell) { mediator->ShowMapMenu(cell, { 1, 2, 3 }); }
    // The last menu's entries as "title icon"; the titles are their keys (EchoI18n).
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> out;
        // No menu gives an empty list, the same as a menu without entries. Where the difference
        // matters, a test also checks menus->opened.
        if (menus->shown)
            for (const auto& e : menus->shown->menuList)
                out.push_back(e.title + " " + e.spriteName);
        return out;
    }
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> out;
        if (menus->shown)
            for (const auto& e : menus->shown->menuList)
                out.push_back(e.title);
        return out;
    }
    const ZRView::MenuItemVO* Find(const std::string& key) const
    {
        if (menus->shown)
            for (const auto& e : menus->shown->menuList)
                if (e.title == key)
                    return &e;
        return nullptr;
    }
    // Runs the entry's action; false when the menu has no such entry.
    bool Choose(const std::string& key)
    {
        const auto* entry = Find(key);
        // An entry without an action also counts as not chosen.
        if (!entry || !entry->action)
            return false;
        // The copy is needed: the action may open another menu, which replaces the shown one and
        // could destroy the entry while its function runs.
        auto action = entry->action;
        action();
        return true;
    }
    // The "show window content style" lines of the journal, alerts included.
    std::vector<std::string> Dialogs() const
    {
        std::vector<std::string> out;
        for (const auto& line : journal->lines)
            if (line.rfind("show ", 0) == 0)
                out.push_back(line.substr(5));
        return out;
    }
    // "desc | title | flag" of the last alert.
    std::string AlertText() const
    {
        auto a = Alert();
        // The word none stands for no alert at all, so a comparison fails with a readable text
        // instead of a null access.
        return a ? a->desc + " | " + a->title + " | " + std::to_string(a->flag) : "none";
    }
    int32_t MenuClass() const
    {
        const auto* c = std::any_cast<int32_t>(&menus->param);
        // The value -99 means the menu carried no class or one of another type; the pointer form
        // of any_cast does not throw.
        return c ? *c : -99;
    }

    // The proxies are made with the fixture and registered in SetUp, so a test can change their
    // state directly, as with cross->crossData, and the mediator sees it on the next tap.
    std::shared_ptr<ServerProxy> servers { std::make_shared<ServerProxy>() };
    std::shared_ptr<BookmarkProxy> marks { std::make_shared<BookmarkProxy>() };
    std::shared_ptr<MapFogProxy> fog { std::make_shared<MapFogProxy>() };
    std::shared_ptr<CrossKVKProxy> cross { std::make_shared<CrossKVKProxy>() };
    std::shared_ptr<AllianceTerritoryProxy> territory { std::make_shared<AllianceTerritoryProxy>() };
    std::shared_ptr<TutorialProxy> tutorial { std::make_shared<TutorialProxy>() };
    std::shared_ptr<PropertyProxy> properties { std::make_shared<PropertyProxy>() };
    std::shared_ptr<Menus> menus { std::make_shared<Menus>() };
    std::shared_ptr<QuickPages> quick { std::make_shared<QuickPages>() };
    // These three stay null until SetUp, since the map and its mediator need the tables and
    // proxies first.
    std::shared_ptr<engine::SceneObject> mapObject;
    std::shared_ptr<Map> view;
    std::shared_ptr<MapMediator> mediator;
};

}
