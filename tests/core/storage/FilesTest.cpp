/*
 * Checks where the game keeps its local data and how it reads, writes and deletes it: folder
 * paths, text and raw files, preference flags and records stored as JSON. FilesTest works in a
 * temporary persistent folder with kingdom 12 set. Paths are built from that kingdom and from
 * proxies in the facade, so tests that touch player folders register a FakePlayer first. File
 * checks go through std::filesystem or raw bytes where the helpers' own reading would hide a
 * detail.
 */
#include "tests/support/CoreTempFolder.h"
#include "tests/support/MvcFixture.h"
#include "core/storage/FileSystem.h"
#include "core/storage/ZRDataBase.h"
#include "core/records/ZRGameVO.h"
#include "core/storage/ZRPrefs.h"
#include "core/services/ICityProxy.h"
#include "core/services/ICrossKVKProxy.h"
#include "core/services/IPlayerProxy.h"
#include "engine/Log.h"
#include "engine/platform/Files.h"
#include <boost/describe/class.hpp>
#include <fstream>
#include <iterator>

namespace mvctest {

namespace fs = std::filesystem;

namespace {
struct FakePlayer final : Proxy, IPlayerProxy {
    FakePlayer() : Proxy(IPlayerProxy::NAME) { }
    int32_t playerId() const override { return id; }
    int32_t id { 34567 };
};
struct FakeCity final : Proxy, ICityProxy {
    FakeCity() : Proxy(ICityProxy::NAME) { }
    int32_t CityFromWorldId() const override { return 7; }
};
// Switches between the home case and the travelling one while registered, through the flag.
struct FakeCrossKvk final : Proxy, ICrossKVKProxy {
    FakeCrossKvk() : Proxy(ICrossKVKProxy::NAME) { }
    bool isTravelingToAnotherKingdom() const override { return travelling; }
    bool travelling { false };
};

// Sets the static kingdom id for the lifetime of a test and puts 1 back afterwards, so
// GameIdsAtStart holds whatever order the tests run in.
struct GameIds {
    GameIds() { ZRGameVO::kid = 12; }
    ~GameIds() { ZRGameVO::kid = 1; }
};

// Reads in binary mode, so a byte order mark and line ends come back exactly as stored.
std::string Bytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FilesTest : public MvcTest {
protected:
    CoreTempFolder folder;
    GameIds ids;
};
}

// Uses plain TEST, since the FilesTest fixture would already have set the kingdom to 12.
TEST(GameIdsAtStart, KingdomsAreOneBeforeLogin)
{
    EXPECT_EQ(ZRGameVO::kid, 1);
    EXPECT_EQ(ZRGameVO::CurrentKid, 1);
    EXPECT_EQ(ZRGameVO::global_chat_wait_time, 0);
    EXPECT_FALSE(ZRGameVO::global_chat_history);
}

TEST_F(FilesTest, LayoutUnderThePersistentFolder)
{
    F().RegisterProxy(std::make_shared<FakePlayer>());
    // The cache and data folders end in a slash while root() does not, so callers can append a
    // file name directly to the former.
    const std::string p = folder.data.string();
    EXPECT_EQ(FileSystem::root(), p);
    EXPECT_EQ(FileSystem::root_gds(), p + "/GDS/");
    EXPECT_EQ(FileSystem::root_cache(), p + "/Cache/");
    EXPECT_EQ(FileSystem::root_sqlite(), p + "/");
    EXPECT_EQ(FileSystem::sub_root_gds(), p + "/GDS/kingdom_12/");
    EXPECT_EQ(FileSystem::sub_root_bundle_version(), p + "/Cache/bundle_version/");
    EXPECT_EQ(FileSystem::sub_sqlite_msg(), p + "/kingdom_12/player_34567/");
    EXPECT_EQ(FileSystem::file_sqlite_msg(), p + "/kingdom_12/player_34567/ver02_message.sqdb");
}

TEST_F(FilesTest, TravellingCityKeepsTheDataOfItsKingdomOfOrigin)
{
    auto cross = std::make_shared<FakeCrossKvk>();
    F().RegisterProxy(cross);
    F().RegisterProxy(std::make_shared<FakeCity>());
    F().RegisterProxy(std::make_shared<FakePlayer>());
    EXPECT_EQ(ZRGameVO::write_kid(), 12);
    // While travelling, the city's kingdom 7 replaces the current 12, and both the data folder and
    // the message database follow it.
    cross->travelling = true;
    EXPECT_EQ(ZRGameVO::write_kid(), 7);
    EXPECT_EQ(FileSystem::sub_root_gds(), folder.data.string() + "/GDS/kingdom_7/");
    EXPECT_EQ(FileSystem::file_sqlite_msg(), folder.data.string() + "/kingdom_7/player_34567/ver02_message.sqdb");
    // The travelling flag is still set, but with no city proxy to ask, the id falls back to the
    // current kingdom.
    F().RemoveProxy(ICityProxy::NAME);
    EXPECT_EQ(ZRGameVO::write_kid(), 12);
}

TEST_F(FilesTest, TextIsWrittenWithAByteOrderMarkAndReadWithout)
{
    const std::string dir = FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
    EXPECT_TRUE(FileSystem::IsExistDirectory(dir));
    const std::string file = dir + "building_v3.csv";
    ASSERT_TRUE(FileSystem::WriteToCacheFile(file, "id,name\n1,\xc3\xa9"));
    EXPECT_EQ(Bytes(file), "\xEF\xBB\xBF" "id,name\n1,\xc3\xa9");
    EXPECT_EQ(FileSystem::ReadAllText(file), std::optional<std::string>("id,name\n1,\xc3\xa9"));
    // Shorter than the first text on purpose: a write that did not truncate would leave the old
    // tail behind.
    ASSERT_TRUE(FileSystem::WriteToCacheFile(file, "short"));
    EXPECT_EQ(Bytes(file), "\xEF\xBB\xBF" "short");

    // Raw bytes are written as given. These begin with the mark's own three bytes, so an added or
    // stripped mark would show, and they contain a zero.
    const std::vector<uint8_t> raw { 0xEF, 0xBB, 0xBF, 0x00, 0xFF };
    ASSERT_TRUE(FileSystem::WriteToCacheFile(dir + "raw.bin", std::span<const uint8_t>(raw)));
    // The explicit length of 5 is needed because a string built from the literal alone would end
    // at the zero byte.
    EXPECT_EQ(Bytes(dir + "raw.bin"), std::string("\xEF\xBB\xBF\x00\xFF", 5));
    EXPECT_TRUE(FileSystem::IsFileExists(dir + "raw.bin"));
}

TEST_F(FilesTest, FailedWritesAndReadsGiveFalseOrNothing)
{
    std::vector<std::string> errors;
    // The handler refers to the local vector, so it is removed before the vector goes out of
    // scope. Removing it ahead of the read also leaves just the two failed writes in the count.
    auto id = engine::Log::OnMessage([&](const std::string& m, const std::string&, engine::LogType t) {
        if (t == engine::LogType::Error)
            errors.push_back(m);
    });
    const std::string missing = folder.data.string() + "/no/such/folder/file.txt";
    EXPECT_FALSE(FileSystem::WriteToCacheFile(missing, "x"));
    EXPECT_FALSE(FileSystem::WriteToCacheFile(missing, std::span<const uint8_t>()));
    engine::Log::Remove(id);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(missing), std::string::npos);
    // A file that cannot be read gives nullopt, distinct from an empty text.
    EXPECT_EQ(FileSystem::ReadAllText(missing), std::nullopt);
    EXPECT_FALSE(FileSystem::IsFileExists(missing));
}

TEST_F(FilesTest, FolderDeletesCountAMissingFolderAsDone)
{
    F().RegisterProxy(std::make_shared<FakePlayer>());
    EXPECT_TRUE(FileSystem::DeleteGDSDir());
    EXPECT_TRUE(FileSystem::DeleteBundleVersionCacheDir());
    EXPECT_TRUE(FileSystem::DeletePlayerSqliteDir());

    FileSystem::CreateCacheDir(FileSystem::sub_root_gds());
    FileSystem::CreateCacheDir(FileSystem::sub_root_bundle_version());
    FileSystem::CreateCacheDir(FileSystem::sub_sqlite_msg());
    FileSystem::WriteToCacheFile(FileSystem::file_sqlite_msg(), "db");
    // Takes only the player's own folder: kingdom_12 above it remains, as other players may have
    // data there. The other two deletes remove the whole GDS and Cache trees, not just the
    // subfolders made here.
    EXPECT_TRUE(FileSystem::DeletePlayerSqliteDir());
    EXPECT_FALSE(FileSystem::IsExistDirectory(FileSystem::sub_sqlite_msg()));
    EXPECT_TRUE(FileSystem::IsExistDirectory(folder.data.string() + "/kingdom_12"));
    EXPECT_TRUE(FileSystem::DeleteGDSDir());
    EXPECT_FALSE(FileSystem::IsExistDirectory(FileSystem::root_gds()));
    EXPECT_TRUE(FileSystem::DeleteBundleVersionCacheDir());
    EXPECT_FALSE(FileSystem::IsExistDirectory(FileSystem::root_cache()));
}

TEST(DeleteAllSqliteDir, TakesTheKingdomFoldersByTheirOwnName)
{
    // The persistent folder's own path holds "kingdom_": a whole-path test would empty it.
    CoreTempFolder folder("kingdom_save/data");
    const fs::path p = folder.data;
    // Only folders directly under the root are considered, so GDS/kingdom_1 survives. The name
    // merely has to contain "kingdom_", which is why old_kingdom_9 goes as well.
    for (const char* dir : { "GDS/kingdom_1", "Cache/bundle_version", "kingdom_1/player_2", "kingdom_12/player_3", "other", "old_kingdom_9" })
        fs::create_directories(p / dir);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // delete runs.
    std::ofstream(p / "kingdom_file.txt") << "a file, not a folder";
    FileSystem::DeleteAllSqliteDir();
    EXPECT_TRUE(fs::exists(p / "GDS/kingdom_1"));
    EXPECT_TRUE(fs::exists(p / "Cache/bundle_version"));
    EXPECT_TRUE(fs::exists(p / "other"));
    EXPECT_TRUE(fs::exists(p / "kingdom_file.txt"));
    EXPECT_FALSE(fs::exists(p / "kingdom_1"));
    EXPECT_FALSE(fs::exists(p / "kingdom_12"));
    EXPECT_FALSE(fs::exists(p / "old_kingdom_9"));
}

TEST_F(FilesTest, PreferenceFlags)
{
    EXPECT_FALSE(ZRPrefs::GetOpenBookMarkFlag());
    EXPECT_EQ(ZRPrefs::GetNewGameFlag(), 0);
    // Only a stored 1 counts as open; any other number, like 2, reads as closed.
    for (auto [stored, open] : { std::pair { 1, true }, std::pair { 2, false }, std::pair { 0, false } }) {
        engine::PlayerPrefs::SetInt(ZRPrefs::BOOK_MARK_FLAG_KEY, stored);
        EXPECT_EQ(ZRPrefs::GetOpenBookMarkFlag(), open) << stored;
    }
    ZRPrefs::SetOpenBookMarkFlag(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("book_mark_flag_key"), 1);
    ZRPrefs::SetOpenBookMarkFlag(false);
    // The default of 5 shows that false is stored as 0; a removed key would give 5.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("book_mark_flag_key", 5), 0);
    ZRPrefs::SetNewGameFlag(1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("new_game_flag"), 1);
    EXPECT_EQ(ZRPrefs::GetNewGameFlag(), 1);
}

namespace {
// Sample record with a number, a list and a text. Describing its members below is what lets it be
// converted to and from JSON without hand-written code, and their order there is the order in the
// stored text.
struct Saved {
    int32_t level { 0 };
    std::vector<int64_t> ids;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Saved, (), (level, ids, name))
}

TEST_F(FilesTest, DataBaseKeepsRecordsAsJsonText)
{
    EXPECT_FALSE(ZRDataBase::Get<Saved>("activity_state"));
    // The id is 2^53 + 1, which a double cannot represent, so the round trip fails if numbers pass
    // through floating point.
    ZRDataBase::Save("activity_state", Saved { 3, { 9007199254740993LL }, "x" });
    EXPECT_EQ(engine::PlayerPrefs::GetString("activity_state"), R"({"level":3,"ids":[9007199254740993],"name":"x"})");
    auto back = ZRDataBase::Get<Saved>("activity_state");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->ids, std::vector<int64_t> { 9007199254740993LL });

    // Text that does not parse is treated like a missing record: the caller gets nothing and no
    // exception.
    engine::PlayerPrefs::SetString("activity_state", "{broken");
    EXPECT_FALSE(ZRDataBase::Get<Saved>("activity_state"));
    // JSON object keys are strings, so the integer key 5 is stored as "5" and has to be turned
    // back into a number on reading.
    ZRDataBase::Save("counts", std::map<int32_t, int32_t> { { 5, 1 } });
    EXPECT_EQ(engine::PlayerPrefs::GetString("counts"), R"({"5":1})");
    EXPECT_EQ((ZRDataBase::Get<std::map<int32_t, int32_t>>("counts")), (std::map<int32_t, int32_t> { { 5, 1 } }));
}

}
