/*
 * Looks up prefab paths by id through a PrefabManager whose library comes from a JSON file in a
 * scratch folder or from a registered object. The fixture points the process-wide resource root at
 * that folder and empties the resource registry and the Facade's proxies around each test. A test
 * puts its library in place first and calls Register after it, because the load result is expected
 * in the log as soon as Register returns. Lookups then go to one of three separate lists, and an
 * id that is not there throws.
 */
#include "content/resources/PrefabManager.h"
#include "core/mvc/Facade.h"
#include "engine/Resources.h"
#include "engine/platform/Files.h"
#include "tests/support/CoreTempFolder.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The library as a text asset in a scratch assets folder.
class PrefabLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Read before SetRoot replaces it, so that TearDown can restore it.
        m_savedRoot = engine::Resources::Root();
        engine::Resources::Clear();
        engine::Resources::SetRoot(folder.root / "assets");
        engine::Files::CreateDirectory(folder.root / "assets");
        ZR::MVC::Facade::Instance().RemoveAllProxy();
    }
    void TearDown() override
    {
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        engine::Resources::Clear();
        engine::Resources::SetRoot(m_savedRoot);
    }
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    void WriteLib(const std::string& json) { ASSERT_TRUE(engine::Files::WriteAllText(folder.root / "assets" / "-PrefabLib.json", json)); }
    std::shared_ptr<PrefabManager> Register()
    {
        auto manager = std::make_shared<PrefabManager>();
        ZR::MVC::Facade::Instance().RegisterProxy(manager);
        return manager;
    }

    // Destroyed with the fixture, after TearDown, so the resource root no longer points into the
    // folder when it goes.
    CoreTempFolder folder;
    LogCapture log;

private:
    std::filesystem::path m_savedRoot;
};

// The duplicates are deliberate: "alert" is in two lists with different paths, and
// "player_info_view" is twice in windows, where the path ending in Second must not be returned.
const char* kLib = R"({
    "styles": [{"prefabId": "popbigwindow", "prefabPath": "Prefabs/UI/Window/PopBigWindow"},
               {"prefabId": "alert", "prefabPath": "Prefabs/UI/Window/AlertStyle"}],
    "windows": [{"prefabId": "player_info_view", "prefabPath": "Prefabs/UI/Content/PlayerInfoView"},
                {"prefabId": "alert", "prefabPath": "Prefabs/UI/Content/Alert"},
                {"prefabId": "player_info_view", "prefabPath": "Prefabs/UI/Content/Second"}],
    "buildings": [{"prefabId": "farm", "prefabPath": "Prefabs/City/Farm"}]
})";

TEST_F(PrefabLibraryTest, PathsComeFromTheirOwnListFirstEntryFirst)
{
    WriteLib(kLib);
    auto manager = Register();
    EXPECT_EQ(PrefabManager::Instance(), manager);
    // The logged flag tells whether the library is null, so False is the good outcome.
    EXPECT_TRUE(log.Has(engine::LogType::Info, "lib:==>False"));
    struct Case {
        const char* list;
        const char* id;
        const char* path;
    } cases[] = {
        { "windows", "player_info_view", "Prefabs/UI/Content/PlayerInfoView" },
        { "windows", "alert", "Prefabs/UI/Content/Alert" },
        { "styles", "alert", "Prefabs/UI/Window/AlertStyle" },
        { "styles", "popbigwindow", "Prefabs/UI/Window/PopBigWindow" },
        { "buildings", "farm", "Prefabs/City/Farm" },
    };
    for (const auto& c : cases) {
        // Made a std::string so that the comparisons below are by text; two char pointers would
        // compare addresses.
        const std::string list = c.list;
        const std::string& path = list == "windows" ? manager->GetContentPath(c.id) : list == "styles" ? manager->GetStylePath(c.id) : manager->GetBuildingPath(c.id);
        EXPECT_EQ(path, c.path) << c.list << " " << c.id;
    }
}

TEST_F(PrefabLibraryTest, AnIdIsOnlyFoundInItsOwnListAndExactly)
{
    WriteLib(kLib);
    auto manager = Register();
    EXPECT_THROW(manager->GetStylePath("player_info_view"), std::out_of_range);
    EXPECT_THROW(manager->GetContentPath("popbigwindow"), std::out_of_range);
    EXPECT_THROW(manager->GetBuildingPath("alert"), std::out_of_range);
    // Ids match by case as well: the list holds "farm", not "Farm".
    EXPECT_THROW(manager->GetBuildingPath("Farm"), std::out_of_range);
}

TEST_F(PrefabLibraryTest, AMissingOrUnreadableLibraryIsLoggedAndEveryLookupFails)
{
    // The empty entry writes no file and stands for the missing library, so it has to come first:
    // the file written for the second entry stays in the folder. That one is valid JSON, but its
    // styles are a number instead of a list.
    for (const char* text : { "", "{\"styles\": 3}" }) {
        // Without this the line logged in the first round would satisfy the check of the second.
        log.lines.clear();
        ZR::MVC::Facade::Instance().RemoveAllProxy();
        if (*text)
            WriteLib(text);
        auto manager = Register();
        EXPECT_TRUE(log.Has(engine::LogType::Info, "lib:==>True")) << text;
        EXPECT_FALSE(manager->lib());
        EXPECT_THROW(manager->GetContentPath("alert"), std::out_of_range);
    }
}

TEST_F(PrefabLibraryTest, ARegisteredDataAssetIsUsedAsIs)
{
    auto lib = std::make_shared<PrefabLib>();
    lib->windows.push_back({ "mail", "Prefabs/UI/Content/Mail" });
    engine::Resources::Register<PrefabLib>("-PrefabLib", lib);
    auto manager = Register();
    // Compares pointers: the manager must hold the registered object itself, not a copy. No file
    // was written in this test.
    EXPECT_EQ(manager->lib(), lib);
    EXPECT_EQ(manager->GetContentPath("mail"), "Prefabs/UI/Content/Mail");
}

}
