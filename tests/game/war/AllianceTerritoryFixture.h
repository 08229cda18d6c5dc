/*
 * Sets up a territory dialog test in which real dialog code runs against templates, static tables
 * and server replies made in memory. SetUp fills the prefab library before the frame is made, then
 * gives the player and the alliance the same id, 77, that the building JSON carries. Tests compose
 * replies from Building or Finished through Reply, hand them to the server, open a dialog and read
 * the list back with Rows. TearDown clears the static selection and the resource registry so that
 * the next test starts without them.
 */
#pragma once
// The territory dialogs on a real frame against the devserver: their templates with a bare
// stand-in for the resource tab, the building rows' static data, and territory replies.
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/social/EmptyContent.h"
#include "game/war/AllianceTerritory.h"
#include "game/war/AllianceTerritoryProxy.h"
#include "game/war/AllianceTerritoryTemplates.h"
#include "tests/game/catalogue/AllianceCatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/list/ZRListView.h"
#include <algorithm>
#include <string>
#include <vector>

namespace territorytest {

using Codes = std::vector<int32_t>;
// The same 77 is written out in the JSON of Building, so a change here has to be made there too,
// or the replies describe another alliance's buildings.
constexpr int64_t OWN = 77;
constexpr std::string_view RESOURCE_CONTENT = "alliance_territory_resource_content";
constexpr std::string_view CITY_PICTURE = "Textures/Map/map_alliancecity/alliance_city";
constexpr std::string_view TOWER_PICTURE = "Textures/Map/map_alliancecity/alliance_resource_tower";

class TerritoryTest : public cataloguetest::DialogTest<cataloguetest::AllianceCatalogueTest> {
protected:
    // The resource tab comes from another page; its stand-in is made here only.
    virtual bool WithResourceTab() const { return true; }
    void SetUp() override
    {
        // The call names the catalogue fixture directly, so the window templates it lacks are
        // registered below before a frame exists.
        AllianceCatalogueTest::SetUp();
        FrameTemplates::Register();
        AllianceTerritoryTemplates::Register();
        ItemDialogTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        AllianceTerritoryTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        // Template and library entry go in together or not at all. A derived fixture that returns
        // false gets a library without this content.
        if (WithResourceTab()) {
            const std::string path = FrameTemplates::ContentPath(RESOURCE_CONTENT);
            engine::Resources::RegisterTemplate(path, BuildEmptyContent);
            lib->windows.push_back({ std::string(RESOURCE_CONTENT), path });
        }
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        // One-pixel textures stand in for the pictures, so a lookup by path finds an object
        // without image files.
        for (auto path : { CITY_PICTURE, TOWER_PICTURE })
            engine::Resources::Register<engine::Texture>(std::string(path), std::make_shared<engine::Texture2D>(1, 1));
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        // The city 1000, the tower 2500; the tower needs no research, only the gift level.
        gds->SetGDSText(GDS::GDS_alliance_building, "ID,TYPE,LEVEL,BUILDING_VALUE,EFFECTS,DEBUFFS\n1,1,1,1000,\"[{3013010,5}]\",\"[{3213010,8}]\"\n"
                                                    "2,2,1,500,,\n3,3,1,2500,,\n");
        gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n120017,REQ_ALLIANCE_TOWER_TECH,0\n");
        MakeFrame();
        // The quick window is instantiated from its template here and kept in objects along with
        // the rest of the scene.
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        SentBy([] { });
        player->playerVO->setAllianceID(OWN);
        alliance->alliance->Id = OWN;
        // The field is static and outlives the fixture, so it is cleared before a test as well as
        // after it.
        AllianceTerritory::vo = nullptr;
    }
    // Scene objects go before the base fixture is taken down, and the registry that supplied their
    // templates is emptied last.
    void TearDown() override
    {
        AllianceTerritory::vo = nullptr;
        DestroyObjects();
        AllianceCatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    // The offset is in seconds from server time: -50 is a moment already past, a positive value
    // one still to come.
    static std::string Now(int32_t offset) { return std::to_string(Settings::ServerTime() + offset); }
    // One of the alliance's buildings; extra: more fields, each led by a comma.
    static std::string Building(int64_t id, int32_t typeId, int32_t x, int32_t y, const std::string& extra = "")
    {
        // The extra text lands between the level and the closing brace. With ,"place_time":5 the
        // object ends in "level":1,"place_time":5}; without the leading comma the JSON would be
        // broken.
        return R"({"building_id":)" + std::to_string(id) + R"(,"alliance_id":77,"building_type":13,"building_typeid":)" + std::to_string(typeId)
            + R"(,"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) + R"(,"level":1)" + extra + "}";
    }
    // Placed 100 s ago and finished 50 s ago with its whole value.
    static std::string Finished(int64_t id, int32_t typeId, int32_t x, int32_t y, int32_t value)
    {
        // Whether the building is undamaged depends on the caller's value against the static
        // table: 1000 for the city, 500 for a flag, 2500 for the tower. A flag finished with 100
        // counts as damaged.
        return Building(id, typeId, x, y, R"(,"place_time":)" + Now(-100) + R"(,"create_done_time":)" + Now(-50) + R"(,"building_value":)" + std::to_string(value));
    }
    static std::string Reply(const std::vector<std::string>& buildings, int32_t unlocked = 1)
    {
        std::string list;
        // The comma goes before an entry once the list has text, so no buildings gives [] and two
        // give [a,b].
        for (const auto& b : buildings)
            list += (list.empty() ? "" : ",") + b;
        return R"({"unlocked":)" + std::to_string(unlocked) + R"(,"buildings":[)" + list + "]}";
    }
    // Clicks the object as a tap does; false when it is missing.
    static bool Tap(const std::shared_ptr<engine::SceneObject>& o) { return o && engine::UICamera::Notify(o.get(), "OnClick"); }
    template <typename Row>
    static std::vector<std::shared_ptr<Row>> Rows(const engine::Weak<ZRListView>& list)
    {
        std::vector<std::shared_ptr<Row>> rows;
        // A list that is gone gives an empty result. Inactive items and rows of another class are
        // passed over.
        if (auto l = list.Get())
            for (const auto& item : l->VisibleItems())
                if (auto row = std::dynamic_pointer_cast<Row>(item); row && row->Object()->ActiveSelf())
                    rows.push_back(row);
        // Recycled rows need not be stored in item order, so they are sorted by index to let
        // rows[0] mean the topmost one.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ItemIndex() < b->ItemIndex(); });
        return rows;
    }
};

}
