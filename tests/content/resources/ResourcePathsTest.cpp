/*
 * Checks the names and paths ResourceManager derives from ids, types and levels, then two calls
 * that reach other services. The lookups are plain tables of input and expected text, with unknown
 * input giving an empty string or the nearest stage. The bundle request is answered from a texture
 * registered beforehand. The unlock message passes through the Facade to a recording toaster,
 * which the UnlockToaster fixture registers together with the game tables before each test and
 * removes afterwards.
 */
#include "content/bundles/Bundles.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/CostRecords.h"
#include "content/I18n.h"
#include "content/tables/GDSError.h"
#include "core/mvc/Facade.h"
#include "core/services/IToasterProxy.h"
#include "tests/support/GDSFixture.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include <gtest/gtest.h>

namespace {

// Returns a const reference, so tests that use it can call only const methods.
const ResourceManager& R() { return ResourceManager::Instance(); }

TEST(ResourcePaths, ResourceIconsByResourceIdAndByMapObjectType)
{
    // Both tables share this struct, but the number means a resource id in the first and a map
    // object type in the second. The two numberings are separate, and numbers without an icon give
    // an empty string.
    struct Case {
        int32_t resource;
        const char* icon;
    } byResource[] = {
        { static_cast<int32_t>(ResourceConstants::FOOD), "ico_food" }, { static_cast<int32_t>(ResourceConstants::WOOD), "ico_wood" },
        { static_cast<int32_t>(ResourceConstants::STONE), "ico_stone" }, { static_cast<int32_t>(ResourceConstants::ORE), "ico_ore" },
        { static_cast<int32_t>(ResourceConstants::SLIVER), "" }, { static_cast<int32_t>(ResourceConstants::GOLD), "ico_gold" },
        { 0, "" }, { 99, "" },
    }, byMapType[] = {
        { 3, "" }, // a monster
        { 4, "ico_food" }, { 5, "ico_wood" }, { 6, "ico_stone" }, { 7, "ico_ore" }, { 8, "ico_gold" }, { 9, "" },
    };
    for (const auto& c : byResource)
        EXPECT_EQ(R().GetResourceIco(c.resource), c.icon) << c.resource;
    for (const auto& c : byMapType)
        EXPECT_EQ(R().GetMapResourceIco(c.resource), c.icon) << c.resource;
}

TEST(ResourcePaths, BuildingSounds)
{
    struct Case {
        BuildingConstants type;
        const char* sound;
    } cases[] = {
        { BuildingConstants::CASTLE, "sfx_castle" }, { BuildingConstants::WALLS, "sfx_walls" },
        { BuildingConstants::DRILLGROUNDS, "sfx_drillgrounds" }, { BuildingConstants::COLLEGE, "sfx_college" },
        { BuildingConstants::MINE, "sfx_mine" }, { BuildingConstants::MILITARYTENT, "sfx_selecttroop" },
        { BuildingConstants::MIRACLE, "sfx_miracle" }, { BuildingConstants::MEDICALTENT, "" }, { BuildingConstants::GROUND, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(R().GetSoundByType(static_cast<int32_t>(c.type)), c.sound) << static_cast<int32_t>(c.type);
}

TEST(ResourcePaths, PictureStagesByLevelCoverEveryLevel)
{
    // The levels sit on both sides of each step. City pictures stop at stage 4 from level 18 on,
    // while castles go on to 5 at 24, 6 at 29 and 7 at 30, so level 24 gives 4 and "5". Levels
    // outside the range take the end stages: -4 gives 1, and 99 gives 4 and "7".
    struct Case {
        int32_t level;
        int32_t city;
        const char* castle;
    } cases[] = {
        { -4, 1, "1" }, { 0, 1, "1" }, { 5, 1, "1" }, { 6, 2, "2" }, { 11, 2, "2" }, { 12, 3, "3" }, { 17, 3, "3" },
        { 18, 4, "4" }, { 23, 4, "4" }, { 24, 4, "5" }, { 28, 4, "5" }, { 29, 4, "6" }, { 30, 4, "7" }, { 99, 4, "7" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(R().GetCityBuildingTextureIndexByLevel(c.level), c.city) << c.level;
        EXPECT_EQ(R().GetMapCastleTextureByLevel(c.level), std::string("Textures/Map/map_city/map_city_") + c.castle) << c.level;
    }
}

TEST(ResourcePaths, TroopPathsCarryTheIdInDecimal)
{
    EXPECT_EQ(R().getTroopIcoPath(12), "Textures/troop/ico/troop_ico_12");
    // Traps share the folder and name pattern of the troop icons.
    EXPECT_EQ(R().GetTrapIcon(301), "Textures/troop/ico/troop_ico_301");
    EXPECT_EQ(R().getTroopAvatarPath(7), "Textures/troop/avatar/troop_avatar_7");
    EXPECT_EQ(R().GetMsgNPCAvatar(), 0);
}

TEST(ResourcePaths, BundleAssetsAreAskedOfTheAssetCache)
{
    engine::Resources::Clear();
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    // Registered under the full path, while the request below passes only "hero_1".
    engine::Resources::Register<engine::Texture2D>("Textures/localbundle/hero_1", texture);
    auto owner = std::make_shared<int>(1);
    std::shared_ptr<engine::Texture2D> got;
    R().getBundleAssets(owner, "hero_1", typeid(engine::Texture2D), [&](const ZR::AssetBundles::AssetObject& o) { got = o.As<engine::Texture2D>(); });
    // Nothing is pumped or awaited in between, so the callback has to run before getBundleAssets
    // returns.
    EXPECT_EQ(got, texture);
    // The bundles and the resource registry are shared by the process; both are emptied so the
    // texture does not reach later tests.
    ZR::AssetBundles::Bundles::Instance().ResetForTests();
    engine::Resources::Clear();
}

}

namespace {
// Registers under the interface's NAME, so code that asks the Facade for the toaster gets this
// one, and keeps each toast as text instead of showing it.
class RecordingToaster final : public ZR::MVC::Proxy, public IToasterProxy {
public:
    RecordingToaster() : Proxy(IToasterProxy::NAME) { }
    // std::to_string writes six decimals, so a delay of 0 is recorded as "0.000000".
    void ShowToaster(const std::string& message, const std::string& icon, float delay) override { toasts.push_back(message + "|" + icon + "|" + std::to_string(delay)); }
    void ParseToaster(const std::string&, const boost::json::value&) override { }
    std::vector<std::string> toasts;
};

class UnlockToaster : public contenttest::GDSTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because gds, registered on the next line, belongs to it.
        GDSTest::SetUp();
        ZR::MVC::Facade::Instance().RegisterProxy(gds);
        ZR::MVC::Facade::Instance().RegisterProxy(toaster);
        ZR::I18N::I18n::Init({ { "toaster.unlock.stone", "Stone opens at castle level #{level}" } });
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveProxy(IToasterProxy::NAME);
        // Needs gds, so the base fixture is torn down last, the reverse of SetUp.
        ZR::MVC::Facade::Instance().RemoveProxy(gds->ProxyName());
        ZR::I18N::I18n::Init({});
        GDSTest::TearDown();
    }
    std::shared_ptr<RecordingToaster> toaster { std::make_shared<RecordingToaster>() };
};
}

TEST_F(UnlockToaster, NamesTheUnlockLevelOfTheResource)
{
    ResourceManager::Instance().showUnlockToaster("toaster.unlock.stone", static_cast<int32_t>(ResourceConstants::STONE));
    // The unlock level 10 comes from the fixture's tables and replaces #{level} in the message.
    EXPECT_EQ(toaster->toasts, std::vector<std::string> { "Stone opens at castle level 10|common_tanhao|0.000000" });
    EXPECT_THROW(ResourceManager::Instance().showUnlockToaster("toaster.unlock.gold", 99), GDSError);
    // The call for resource 99 threw before showing anything, so the count is still 1.
    EXPECT_EQ(toaster->toasts.size(), 1u);
}
