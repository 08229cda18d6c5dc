#pragma once
// The walls' dialogs on a real frame against the devserver: the frame, the quick window,
// the item and wall templates, and walls whose level sets the defence capacity.
#include "content/GDSManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/time/Settings.h"
#include "engine/Resources.h"
#include "game/items/ItemDialogTemplates.h"
#include "game/troops/WallTemplates.h"
#include "game/property/BuffProxy.h"
#include "game/property/BuffVO.h"
#include "game/property/PropertyProxy.h"
#include "game/property/PropertySourceConstants.h"
#include "tests/game/ItemBuffs.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/FrameTemplates.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace walltest {

inline constexpr int32_t NOW = 1'767'000'000;
inline constexpr int32_t WALLS = 2;

// Drill grounds (13) level 1 send 1,000 troops a march on 3 marches. Walls level 1 hold 1,000 defence and 1,000 traps, 50 built at a time; level 2 hold
// nothing. The tables hold whole numbers: fractions come from the buffs.
inline std::string Levels()
{
    const std::string walls = std::to_string(WALLS) + ",t,";
    return "header\n" + walls + "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,501001,1000,501004,1000,501005,50,0,0,,,0,0\n" + walls
        + "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,,0,0\n"
        + "13,t,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,301007,1000,301008,3,0,0,0,0,,,0,0\n";
}
// Item buffs: 301 +234 defence, 302 +234 trap room, 303 +1 march.
inline constexpr const char* BUFFS = "ID,TYPE,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE\n"
                                     "301,4,5010011,234,0,0\n"
                                     "302,4,5010041,234,0,0\n"
                                     "303,4,3010081,1,0,0\n";

// The keys as the echo shows them, but the formats the dialogs fill.
struct WallI18n final : II18n {
    std::map<std::string, std::string, std::less<>> formats { { "wall.defense.value", "{0}/{1}" } };
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        if (auto f = formats.find(key); f != formats.end())
            return f->second;
        std::string text(key);
        for (const auto& [k, v] : pairs)
            text += " " + k + "=" + v;
        return text;
    }
    bool Contain(std::string_view) override { return true; }
};

class WallDialogTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(i18n);
        FrameTemplates::Register();
        ItemDialogTemplates::Register();
        WallTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        ItemDialogTemplates::AddTo(*lib);
        WallTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<PrefabManager>());
        facade.RegisterProxy(std::make_shared<NetProxy>());
        Tables({});
        MakeFrame();
        objects.push_back(engine::SceneObject::Instantiate(*engine::Resources::LoadTemplate(std::string(FrameTemplates::QUICK_WINDOW))));
        Settle();
        // The server clock reads the value set plus one.
        Settings::SetServerTime(NOW - 1);
    }
    void TearDown() override
    {
        DestroyObjects();
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }
    // A fresh static data store (a table parsed once keeps its rows): the catalogue's
    // tables, the walls, and extra by table name.
    void Tables(const std::map<std::string_view, std::string>& extra)
    {
        auto fresh = std::make_shared<GDSManager>();
        fresh->SetGDSText(GDS::GDS_items, cataloguetest::ITEMS);
        fresh->SetGDSText(GDS::GDS_buildings, std::string(cataloguetest::BUILDINGS) + std::to_string(WALLS) + ",Walls,0,2,1,30\n13,DrillGrounds,0,13,1,30\n");
        fresh->SetGDSText(GDS::GDS_hero, cataloguetest::HERO);
        fresh->SetGDSText(GDS::GDS_building_levels, Levels());
        fresh->SetGDSText(GDS::GDS_buffs, BUFFS);
        for (const auto& [table, text] : extra)
            fresh->SetGDSText(table, text);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RemoveProxy(GDSManager::NAME);
        facade.RegisterProxy(fresh);
        gds = fresh;
        facade.RemoveProxy(PropertyProxy::NAME);
        properties = std::make_shared<PropertyProxy>();
        facade.RegisterProxy(properties);
    }
    void AddBuff(int64_t id) { gametest::AddItemBuff(*buffs, *properties, id, NOW + 3600); }
    // The walls at level, the defence, the states and the last repair's time.
    void Wall(int32_t level, int32_t defence, std::vector<int32_t> states = {}, int32_t updated = 0)
    {
        city->SeedBuildings({ Building(1, 1001, 5, 0), Building(3, WALLS, level, 2) });
        city->City.defence = defence;
        city->City.update_time = updated;
        city->City.isRepairWall = updated != 0;
        city->City.states = std::move(states);
    }
    template <typename T>
    std::shared_ptr<T> Open(std::string_view window, std::string_view content, std::any data = {})
    {
        ZRFrameManager::Instance()->Show(std::string(window), std::string(content), std::move(data), "popwindow");
        Frame(0.01f);
        return this->template Current<T>(window);
    }
    void Frame(float seconds)
    {
        app.GetClock().SetFrameLength(seconds);
        app.Step();
    }

    std::shared_ptr<PropertyProxy> properties;
    std::shared_ptr<WallI18n> i18n { std::make_shared<WallI18n>() };
};

}
