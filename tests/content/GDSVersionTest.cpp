/*
 * Checks how a list of table versions decides where each table's text comes from, and when a
 * cached file may be believed. Versions turns a JSON reply into the object FillGDStatus takes;
 * that call gives each usable table a status, and GetGDS later reads the text from the place the
 * status names. The cache holds a file for each table version with a record of its length beside
 * it, and the two must agree. GDSVersionController is one shared instance, so tests that fill it
 * repeatedly call Clear in between. The last tests run the staged steps, word filter and then
 * translations, on the texts chosen this way.
 */
#include "content/GDSVersionVO.h"
#include "core/json/JsonUtil.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "tests/support/GDSLoopbackFixture.h"

namespace gdstest {

namespace {

// A reply that does not parse fails the test and shows its JSON, and the empty reply returned then
// lets the test run on without reading an empty optional.
GDSVersionVO Versions(const std::string& json)
{
    auto reply = JsonUtil::ToObject<GDSVersionVO>(json);
    EXPECT_TRUE(reply.has_value()) << json;
    return reply.value_or(GDSVersionVO {});
}

// The two flags together tell the source: neither set means built in, the cache flag alone means a
// cached file, and both mean a download that will be read from the cache once it lands.
struct Expected {
    std::string name;
    bool needDownload;
    bool readFromLocalCache;
    int32_t latestVersion;
};

// Keeps the controller's own order, so comparing with a vector checks the order of the tables as
// well.
std::vector<Expected> Statuses()
{
    std::vector<Expected> out;
    for (const auto& [name, s] : GDSVersionController::Instance().GDStatus())
        out.push_back({ name, s.needDownload, s.readFromLocalCache, s.latestVersion });
    return out;
}

bool operator==(const Expected& a, const Expected& b)
{
    return a.name == b.name && a.needDownload == b.needDownload && a.readFromLocalCache == b.readFromLocalCache && a.latestVersion == b.latestVersion;
}
// GoogleTest finds this through the namespace of its argument and prints a failed comparison with
// it, so it has to stay in the same namespace as Expected.
void PrintTo(const Expected& e, std::ostream* os)
{
    *os << e.name << "{" << e.needDownload << "," << e.readFromLocalCache << "," << e.latestVersion << "}";
}

}

class GdsVersionTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // GDS_iap_random and the French translations are built in too, so a test that finds them
        // missing shows that they were left out on purpose and not for lack of a file.
        WriteBuiltinVersions(R"({"gds":{"GDS_buildings":3,"GDS_items":4,"GDS_gameconfig":1,"GDS_filter_char":1,"GDS_localization_en":1,"GDS_localization_fr":1,"GDS_iap_random":1}})");
        WriteBuiltin("GDS_buildings", "ID\nbuilt-in\n");
        WriteBuiltin("GDS_items", "ID\nbuilt-in items\n");
        WriteBuiltin("GDS_gameconfig", "ID,KEY,CONTENT\n104020,CHAT_WAIT_TIME,7\n");
        WriteBuiltin("GDS_filter_char", "ID,STR_CONTENT\n1,hell\n");
        WriteBuiltin("GDS_localization_en", "KEY,TEXT\ncommon.ok,OK\n");
        WriteBuiltin("GDS_localization_fr", "KEY,TEXT\ncommon.ok,D'accord\n");
        WriteBuiltin("GDS_iap_random", "ID\n1\n");
    }
};

// Compares the reply with the built-in version first and the cache second. The items are built in
// at 4 and cached at 5, so a reply of 5 reads the cache; the monsters are cached at 6, so a reply
// of 7 asks for a download. The filtered table and the other language get no status.
TEST_F(GdsVersionTest, EachTableIsBuiltInCachedOrToBeDownloadedInReplyOrder)
{
    WriteCache("GDS_buildings", 3, "ID\ncached buildings\n"); // the built-in copy of the same version wins
    WriteCache("GDS_items", 5, "ID\ncached items\n");
    WriteCache("GDS_monster", 6, "ID\nolder monsters\n"); // an older version only
    auto& versions = GDSVersionController::Instance();
    versions.FillGDStatus(Versions(R"({"gds":{
        "GDS_monster": 7, "GDS_buildings": 3, "GDS_items": 5, "GDS_gameconfig": 2, "GDS_iap_random": 1,
        "GDS_localization_fr": 1, "GDS_localization_en": 1}})"));

    EXPECT_EQ(Statuses(), (std::vector<Expected> {
                              { "GDS_monster", true, true, 7 },
                              { "GDS_buildings", false, false, 3 },
                              { "GDS_items", false, true, 5 },
                              { "GDS_gameconfig", true, true, 2 }, // built in at 1: another version counts as different
                              { "GDS_localization_en", false, false, 1 },
                          }));
    // The monsters and the configuration.
    EXPECT_EQ(versions.gds_download_count(), 2);
    EXPECT_TRUE(versions.VersionsKnown());

    EXPECT_EQ(gds->GetGDS("GDS_buildings"), "ID\nbuilt-in\n");
    EXPECT_EQ(gds->GetGDS("GDS_items"), "ID\ncached items\n"); // the cache file, its byte-order mark dropped
    EXPECT_EQ(gds->GetGDS("GDS_iap_random"), std::nullopt);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GDS: GDS_iap_random not find!"));
    EXPECT_EQ(gds->GetGDS("GDS_localization_fr"), std::nullopt);
    EXPECT_TRUE(log.Has(engine::LogType::Info, "GDS: GDS_localization_fr not find!"));
    EXPECT_EQ(gds->GetGDS("GDS_units_levels"), std::nullopt); // never listed
}

// A file in the cache is used only if its length record is there, is a number and equals the size
// on disk. Each other state leads to a download.
TEST_F(GdsVersionTest, ACacheFileIsReadOnlyWhenItIsAsLongAsItsRecordSays)
{
    // The length counts the three bytes of the byte-order mark, so the record of this file reads
    // 19.
    const std::string whole = std::string(engine::Files::Utf8Bom) + "ID\ncached items\n";
    const std::string path = GDSVersionController::GetLocalCachePath("GDS_items", 5);
    const struct Case {
        const char* name;
        std::optional<std::string> onDisk; // what a crash left, none: no file
        std::optional<std::string> record; // the recorded length, none: no record
        bool cached;
    } cases[] = {
        { "whole, recorded", whole, std::to_string(whole.size()), true },
        { "no file", std::nullopt, std::nullopt, false },
        { "empty, not recorded", "", std::nullopt, false },
        { "cut, not recorded", whole.substr(0, 7), std::nullopt, false },
        { "whole, but not recorded", whole, std::nullopt, false },
        { "empty, recorded whole", "", std::to_string(whole.size()), false },
        { "cut, recorded whole", whole.substr(0, 7), std::to_string(whole.size()), false },
        { "a record that is no length", whole, "2x", false },
        { "an empty record", whole, "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Status, log and folder start empty in each case; otherwise a status or a warning from
        // the case before would be taken for this one's.
        GDSVersionController::Clear();
        log.lines.clear();
        std::filesystem::remove_all(FileSystem::sub_root_gds());
        FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
        if (c.onDisk)
            Write(path, *c.onDisk);
        if (c.record)
            Write(path + ".length", *c.record);

        GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{"GDS_items":5}})"));
        // The cache flag is set either way, since a download is read from the cache as well.
        EXPECT_EQ(Statuses(), (std::vector<Expected> { { "GDS_items", !c.cached, true, 5 } }));
        const bool warned = log.Has(engine::LogType::Warning, "GDS: the cache file of GDS_items is not whole");
        // A file that is present but not believed is worth a warning; no file at all is the normal
        // state before a first download.
        EXPECT_EQ(warned, c.onDisk && !c.cached);
        // A cut file and its record are gone, so nothing reads them before the download lands.
        EXPECT_EQ(std::filesystem::exists(path), c.cached);
        EXPECT_EQ(std::filesystem::exists(path + ".length"), c.cached);
        if (c.cached) {
            EXPECT_EQ(gds->GetGDS("GDS_items"), "ID\ncached items\n");
        }
    }
}

// Stops a cache write at each of the listed points and requires the same result: the write reports
// failure, and the next start asks for a download.
TEST_F(GdsVersionTest, ATableWriteCutByACrashAtAnyPointIsDownloadedAgain)
{
    using Stage = engine::AtomicFile::Stage;
    const std::string text = "ID\n" + std::string(200000, '7') + "\n";
    std::vector<engine::AtomicFile::Crash> crashes { { Stage::Open, 0 } };
    // The cuts run from before the first byte to two bytes past the length of the text.
    for (size_t n : { size_t { 0 }, size_t { 2 }, text.size() / 2, text.size() + 2 })
        crashes.push_back({ Stage::Write, n });
    for (Stage s : { Stage::SyncFile, Stage::Rename, Stage::SyncFolder })
        crashes.push_back({ s, 0 });
    FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
    for (const auto& crash : crashes) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(crash.stage)) + " after " + std::to_string(crash.bytes) + " bytes");
        GDSVersionController::Clear();
        // Applies to the next write alone, so the second write in this round goes through.
        engine::AtomicFile::CrashNextWriteForTests(crash);
        EXPECT_FALSE(GDSVersionController::WriteCache("GDS_items", 5, text));
        // The next start.
        GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{"GDS_items":5}})"));
        // Checked with ASSERT because the next line reads through it.
        ASSERT_TRUE(GDSVersionController::Instance().Status("GDS_items"));
        EXPECT_TRUE(GDSVersionController::Instance().Status("GDS_items")->needDownload);
        // Its download is cached whole and read so at the start after.
        ASSERT_TRUE(GDSVersionController::WriteCache("GDS_items", 5, text));
        GDSVersionController::Clear();
        GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{"GDS_items":5}})"));
        EXPECT_FALSE(GDSVersionController::Instance().Status("GDS_items")->needDownload);
        EXPECT_EQ(gds->GetGDS("GDS_items"), text);
        // The good file and its record must go, or the next round would find them and ask for no
        // download whatever its crash left.
        std::filesystem::remove(GDSVersionController::GetLocalCachePath("GDS_items", 5));
        std::filesystem::remove(GDSVersionController::GetLocalCachePath("GDS_items", 5) + ".length");
    }
}

// A table name becomes part of a path and of an address, so one with path parts, a space or a
// letter outside ASCII, or an empty one, is refused. A bad entry costs just itself: the usable
// ones after it are still listed.
TEST_F(GdsVersionTest, UnusableNamesAndVersionsFromTheServerAreLoggedAndSkipped)
{
    auto& versions = GDSVersionController::Instance();
    // Five names and four versions are unusable, nine in all: the versions are a string, a
    // fraction, a number beyond int32 and a null. A negative whole number is accepted.
    versions.FillGDStatus(Versions(R"({"gds":{
        "../../etc/passwd": 1, "GDS_x/../../y": 1, "GDS a": 1, "": 1, "GDS_ü": 1,
        "GDS_title": "3", "GDS_dragon": 1.5, "GDS_rune": 99999999999, "GDS_buffs": null, "GDS_skill": -2, "GDS_store": 9}})"));
    EXPECT_EQ(Statuses(), (std::vector<Expected> { { "GDS_skill", true, true, -2 }, { "GDS_store", true, true, 9 } }));
    int skipped = 0;
    for (const auto& line : log.lines)
        skipped += line.type == engine::LogType::Warning && line.message.find("skipped") != std::string::npos;
    EXPECT_EQ(skipped, 9);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.data), {}), 1); // nothing written but the preferences
}

// A list of the wrong JSON type is treated as an empty one. The versions still count as known,
// which says that a reply was taken in and not that it named a table.
TEST_F(GdsVersionTest, AReplyWithoutATableListListsNothing)
{
    GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":[1,2]})"));
    EXPECT_TRUE(Statuses().empty());
    EXPECT_TRUE(GDSVersionController::Instance().VersionsKnown());
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "holds no table list"));
}

TEST_F(GdsVersionTest, AHomeKingdomWithoutFolderDownloadsWhatAnotherKingdomCached)
{
    // Written while the home kingdom is still 1; changing the kingdom afterwards moves
    // sub_root_gds to another folder, where this file is not seen.
    WriteCache("GDS_items", 5, "ID\nkingdom 1\n");
    ZRGameVO::kid = 7;
    ZRGameVO::CurrentKid = 7;
    // The callback may be null.
    gds->Load(nullptr); // creates the folder of kingdom 7; the request finds no socket
    EXPECT_TRUE(FileSystem::IsExistDirectory(FileSystem::sub_root_gds()));
    EXPECT_NE(FileSystem::sub_root_gds().find("/GDS/kingdom_7/"), std::string::npos);
    GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{"GDS_items":5}})"));
    EXPECT_EQ(Statuses(), (std::vector<Expected> { { "GDS_items", true, true, 5 } }));
}

TEST_F(GdsVersionTest, FileNamesAndPlaces)
{
    // The base address ends in a slash, as the file name follows it directly.
    NetAPI::GDS_SERVER = "https://gds.example/prod/";
    EXPECT_EQ(GDSVersionController::GetGDSFullName("GDS_items", 12), "GDS_items_v12.csv");
    EXPECT_EQ(GDSVersionController::GetLocalCachePath("GDS_items", 12), folder.data.string() + "/GDS/kingdom_1/GDS_items_v12.csv");
    EXPECT_EQ(GDSVersionController::GetDownloadUrl("GDS_items", 12), "https://gds.example/prod/GDS_items_v12.csv");
    // A built-in table has one copy, so its path carries neither a version nor an extension.
    EXPECT_EQ(GDSVersionController::GetBuildinPath("GDS_items"), "GDS/GDS_items");
}

TEST_F(GdsVersionTest, TheFilterListAndTheStatusRules)
{
    auto& versions = GDSVersionController::Instance();
    ASSERT_EQ(versions.filterGDS().size(), 20u);
    EXPECT_EQ(versions.filterGDS().front(), "scene_spawn");
    EXPECT_EQ(versions.filterGDS().back(), "GDS_event_reward");
    EXPECT_TRUE(versions.IsFiltered("GDS_iap"));
    EXPECT_FALSE(versions.IsFiltered("gds_iap")); // exact, case-sensitive

    EXPECT_TRUE(versions.AddDownloadGDStatus("GDS_a", 1));
    // A name can have one status. The second call is refused and logged, and the version and the
    // download count stay as the first call left them.
    EXPECT_FALSE(versions.AddBuildinGDStatus("GDS_a", 2));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GDS: GDS_a has a status already"));
    EXPECT_EQ(versions.gds_download_count(), 1);
    EXPECT_EQ(versions.Status("GDS_a")->latestVersion, 1);

    GDSVersionController::Clear();
    EXPECT_TRUE(GDSVersionController::Instance().GDStatus().empty());
    EXPECT_EQ(GDSVersionController::Instance().gds_download_count(), 0);
    EXPECT_FALSE(GDSVersionController::Instance().VersionsKnown());
}

// The share is 40 / (2 downloads + 2 staged steps) = 10. Worked out again after one download it
// would be 40 / 3, and the steps together would overshoot the 40 points.
TEST_F(GdsVersionTest, TheProgressShareIsFixedAtTheFirstStep)
{
    auto& versions = GDSVersionController::Instance();
    versions.AddDownloadGDStatus("GDS_a", 1);
    versions.AddDownloadGDStatus("GDS_b", 1);
    EXPECT_FLOAT_EQ(versions.ProgressShare(), 10.0f);
    versions.DownloadCompleted();
    EXPECT_FLOAT_EQ(versions.ProgressShare(), 10.0f);
}

TEST_F(GdsVersionTest, WithNothingToDownloadTheStagedStepsRunOneAFrame)
{
    // Filling the statuses by hand leaves out the request, so the steps can be followed frame by
    // frame from the call below.
    GDSVersionController::Instance().FillGDStatus(
        Versions(R"({"gds":{"GDS_gameconfig":1,"GDS_filter_char":1,"GDS_localization_en":1}})"));
    gds->DownloadnCacheGDS();
    EXPECT_EQ(watch->loadingSteps, 1); // the word filter, in this frame
    EXPECT_EQ(WordFilterSystem::Ins()->replaceSensitive("Hello"), "****o");
    // The translations wait for the next frame, which spreads the work of the two steps.
    EXPECT_FALSE(ZR::I18N::I18n::Installed());
    app.Step();
    EXPECT_EQ(watch->loadingSteps, 2);
    EXPECT_EQ(ZR::I18N::I18n::T("common.ok"), "OK");
    EXPECT_FLOAT_EQ(watch->progress, 40.0f); // 40 / (0 + 2) a step
    app.StepFrames(3);
    EXPECT_EQ(watch->loadingSteps, 2);
}

// The statuses come from the built-in version list, with the filtered table and the other language
// left out as in an online load. No request is sent, so they are there as soon as Load returns.
TEST_F(GdsVersionTest, OfflineUsesTheBuiltInTablesOnly)
{
    GDSVersionController::offlineGDS = true;
    int64_t done = -1;
    const int64_t start = engine::Time::FrameCount();
    gds->Load([&] { done = engine::Time::FrameCount(); });
    EXPECT_EQ(Statuses(), (std::vector<Expected> {
                              { "GDS_buildings", false, false, 3 },
                              { "GDS_items", false, false, 4 },
                              { "GDS_gameconfig", false, false, 1 },
                              { "GDS_filter_char", false, false, 1 },
                              { "GDS_localization_en", false, false, 1 },
                          }));
    app.Step();
    EXPECT_EQ(done, -1);
    app.Step();
    // The filter runs in the frame of the call, the translations one frame later and the callback
    // one after that.
    EXPECT_EQ(done, start + 2);
    EXPECT_EQ(watch->loadingSteps, 2);
    EXPECT_EQ(gds->GetGDS("GDS_items"), "ID\nbuilt-in items\n");
    EXPECT_TRUE(watch->netErrors.empty());
}

// Without a status for a table GetGDS falls back to its built-in copy, but the list of filtered
// tables still applies.
TEST_F(GdsVersionTest, BeforeAnyVersionListTheBuiltInCopiesServe)
{
    EXPECT_EQ(gds->GetGDS("GDS_items"), "ID\nbuilt-in items\n");
    EXPECT_EQ(gds->GetGDS("GDS_iap_random"), std::nullopt); // filtered tables are never read
}

TEST_F(GdsVersionTest, TheWordFilterKeepsTheWordsBeforeABadRow)
{
    gds->SetGDSText("GDS_filter_char", "ID,STR_CONTENT\n1,hell\n2,\nx,damn\n3,fool\n");
    gds->InitWordFilter();
    EXPECT_EQ(watch->loadingSteps, 1);
    EXPECT_EQ(WordFilterSystem::Ins()->replaceSensitive("hello damn fool"), "****o damn fool");
    EXPECT_TRUE(log.Has(engine::LogType::Error, "GDS: GDS_filter_char line 4 (row 3), column ID"));
}

// An empty version list gives the filter table no status, so its built-in copy is not used either
// and "hello" stays as it is.
TEST_F(GdsVersionTest, WithoutAFilterTableTheFilterStaysEmpty)
{
    GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{}})"));
    gds->InitWordFilter();
    EXPECT_EQ(WordFilterSystem::Ins()->replaceSensitive("hello"), "hello");
}

TEST_F(GdsVersionTest, TheTranslationTableKeepsTheFirstTextOfARepeatedKey)
{
    // The second text of "a" is dropped and counted in one warning; the quoted cell shows that a
    // comma inside a text does not split it.
    gds->SetGDSText("GDS_localization_en", "KEY,TEXT\na,first\nb,\"two, words\"\na,second\n");
    gds->InitI18n();
    EXPECT_EQ(ZR::I18N::I18n::T("a"), "first");
    EXPECT_EQ(ZR::I18N::I18n::T("b"), "two, words");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "GDS: GDS_localization_en repeats 1 keys"));
}

// The name of the table follows the current language, so the language has to be set before
// InitI18n.
TEST_F(GdsVersionTest, TheTranslationTableOfTheCurrentLanguageIsInstalled)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::fr);
    gds->InitI18n();
    EXPECT_EQ(ZR::I18N::I18n::T("common.ok"), "D'accord");
}

// A missing table must not empty the texts on the screen, so InitI18n leaves those installed
// before.
TEST_F(GdsVersionTest, WithoutATranslationTableTheTextsInUseStay)
{
    ZR::I18N::I18n::Init({ { "common.ok", "previous" } });
    GDSVersionController::Instance().FillGDStatus(Versions(R"({"gds":{}})"));
    gds->InitI18n();
    EXPECT_EQ(ZR::I18N::I18n::T("common.ok"), "previous");
}

}
