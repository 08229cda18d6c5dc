/*
 * Tests the key-value store of PlayerPrefs, which is held in memory and mirrored in prefs.json
 * under the persistent data folder. Outside a Batch a change reaches the file without a call to
 * Save, so a test can set values, drop the memory with Restart and read back what is on disk.
 * Damaged files are put in place before the store first loads them, and interrupted writes come
 * from AtomicFile's crash hook. LogCapture counts the warnings, because a problem should be
 * reported once and not on every access.
 */
#include "tests/support/LogCapture.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <limits>
#include <optional>
#include <sys/stat.h>

using namespace engine;

namespace {

struct PlatformPrefs : ::testing::Test {
    PlatformTempFolder temp;
    std::filesystem::path File() const { return temp.data / "prefs.json"; }
    // Where the store puts a file it could not load in full, so that its next write does not
    // destroy the content.
    std::filesystem::path Corrupt() const { return temp.data / "prefs.json.corrupt"; }
    std::string OnDisk() const { return Files::ReadAllText(File()).value_or("<missing>"); }
    // Writes behind the store's back: values already loaded stay in memory until Restart. A
    // failing ASSERT leaves only this helper, so the calling test is marked as failed but runs on.
    void WriteFile(const std::string& text) const
    {
        ASSERT_TRUE(Files::CreateDirectory(temp.data));
        ASSERT_TRUE(Files::WriteAllText(File(), text));
    }
    // What a new process would see.
    static void Restart() { PlayerPrefs::ResetForTests(); }
};

TEST_F(PlatformPrefs, MissingKeysGiveTheDefault)
{
    EXPECT_FALSE(PlayerPrefs::HasKey("lan"));
    EXPECT_EQ(PlayerPrefs::GetInt("lan"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("lan", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("lan", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("lan"), "");
    EXPECT_EQ(PlayerPrefs::GetString("lan", "en"), "en");
    EXPECT_FALSE(std::filesystem::exists(File())) << "reading alone writes nothing";
}

TEST_F(PlatformPrefs, ValuesSurviveARestartWithoutSave)
{
    const std::string json = R"({"a":[1,2],"b":{"c":"d"}})";
    // Quotes, a backslash, control characters and bytes that are not UTF-8 must all come back
    // unchanged, although the file is JSON, whose text is Unicode.
    const std::string odd = std::string("caf\xC3\xA9 \"q\" \\ \n\t\x01 ") + "\xFF\xFE"; // not valid UTF-8 at the end
    PlayerPrefs::SetInt("port", 8080);
    PlayerPrefs::SetInt("min", std::numeric_limits<int32_t>::min());
    PlayerPrefs::SetInt("max", std::numeric_limits<int32_t>::max());
    // 0.1 has no exact binary form, so the file must carry enough digits to give back the very
    // same float; the comparison after the restart is exact.
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetFloat("big", -3.4e38f);
    PlayerPrefs::SetString("activity_state", json);
    PlayerPrefs::SetString("odd", odd);
    PlayerPrefs::SetString("", "empty key");
    PlayerPrefs::SetString("\xE4\xB8\xAD", "");

    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("port"), 8080);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), -3.4e38f);
    EXPECT_EQ(PlayerPrefs::GetString("activity_state"), json);
    EXPECT_EQ(PlayerPrefs::GetString("odd"), odd);
    EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
    EXPECT_TRUE(PlayerPrefs::HasKey("\xE4\xB8\xAD"));
    EXPECT_EQ(PlayerPrefs::GetString("\xE4\xB8\xAD", "default"), "");
}

TEST_F(PlatformPrefs, ValuesKeepTheirType)
{
    // A getter of another type answers with its default and does not convert: the string "5" is
    // not parsed as a number, and the int 1 is not read as a float.
    PlayerPrefs::SetString("user_id", "5");
    PlayerPrefs::SetInt("skipFTE", 1);
    PlayerPrefs::SetFloat("ratio", 2.0f);
    // The first pass reads memory and the second reads the file, thanks to the Restart at the end
    // of the body. The file therefore has to tell the float 2.0 from the int 2.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after restart");
        EXPECT_EQ(PlayerPrefs::GetInt("user_id", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetFloat("user_id", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetString("user_id"), "5");
        EXPECT_EQ(PlayerPrefs::GetString("skipFTE", "no"), "no");
        EXPECT_EQ(PlayerPrefs::GetFloat("skipFTE", -1), -1);
        EXPECT_EQ(PlayerPrefs::GetInt("skipFTE"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("ratio", -1), -1) << "a whole float stays a float";
        EXPECT_EQ(PlayerPrefs::GetFloat("ratio"), 2.0f);
        Restart();
    }
    PlayerPrefs::SetInt("user_id", 5);
    EXPECT_EQ(PlayerPrefs::GetString("user_id", "gone"), "gone") << "a new type replaces the old value";
    EXPECT_EQ(PlayerPrefs::GetInt("user_id"), 5);
}

TEST_F(PlatformPrefs, DeleteKeyAndDeleteAllReachTheDisk)
{
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never there");
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    // An emptied store is written as an empty object. A file of zero bytes would be treated as
    // corrupt on the next load.
    EXPECT_EQ(OnDisk(), "{}\n");
}

TEST_F(PlatformPrefs, NonFiniteFloatIsRefused)
{
    LogCapture log;
    // Stored first so that a refused value shows as the old one staying. JSON has no way to write
    // infinity or NaN.
    PlayerPrefs::SetFloat("f", 1.0f);
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 1.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

TEST_F(PlatformPrefs, FollowsThePersistentFolder)
{
    PlayerPrefs::SetInt("where", 1);
    // No reset is needed: the store notices the new folder, hides the old folder's values and
    // finds them again on the way back, so the two sets do not mix.
    Paths::SetPersistentDataPath((temp.root / "other").string());
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetInt("where", 2);
    Paths::SetPersistentDataPath(temp.data.string());
    EXPECT_EQ(PlayerPrefs::GetInt("where"), 1);
    EXPECT_TRUE(Files::FileExists(temp.root / "other" / "prefs.json"));
}

// The file holds the account's ids: only its owner reads it, whatever the process's umask
// and whoever could read the file it replaces.
TEST_F(PlatformPrefs, TheFileIsReadableByItsOwnerAlone)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::optional<fs::perms> before;
    };
    const Case cases[] = { { "a new file", std::nullopt }, { "over a file everybody reads and writes", fs::perms::all } };
    // With a umask of 0 nothing is masked out of the mode a new file is created with, so the
    // owner-only rights have to come from the store itself. umask returns the previous mask as it
    // sets the new one, and the destructor restores it even when an ASSERT leaves the test early.
    const struct NoUmask {
        mode_t before { ::umask(0) };
        ~NoUmask() { ::umask(before); }
    } noUmask;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the previous case's values before the file is removed or replaced, so the setter
        // starts from what this case puts on disk.
        Restart();
        fs::remove(File());
        if (c.before) {
            WriteFile("{}");
            fs::permissions(File(), *c.before);
        }
        PlayerPrefs::SetInt("user_id", 1001);
        ASSERT_TRUE(fs::exists(File()));
        // perms::all covers the nine read, write and execute bits, so the comparison is with mode
        // 0600.
        EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(PlatformPrefs, SaveRetriesAWriteThatFailed)
{
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    // The hook stops one write only. The value 2 therefore reaches memory but not the file, and
    // Save then writes it out successfully.
    AtomicFile::CrashNextWriteForTests(AtomicFile::Crash { AtomicFile::Stage::Rename });
    PlayerPrefs::SetInt("a", 2);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_TRUE(PlayerPrefs::Save());
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

// Every point where the process could die while writing: the file on disk is the
// old content or the new content, byte for byte, and loads without complaint.
TEST_F(PlatformPrefs, AnInterruptedWriteLeavesTheOldOrTheNewFile)
{
    PlayerPrefs::SetInt("port", 1);
    PlayerPrefs::SetString("lan", "en");
    // Both contents are taken from files the store wrote, so the loop can compare whole files
    // without knowing the format.
    const std::string before = OnDisk();
    PlayerPrefs::SetString("lan", "zh-Hans");
    const std::string after = OnDisk();
    ASSERT_NE(before, after);

    using Stage = AtomicFile::Stage;
    std::vector<AtomicFile::Crash> crashes { { Stage::Open, 0 } };
    // The upper bound is included: with n equal to the size all bytes are written, yet the old
    // file must still be the one seen, because the rename has not happened.
    for (size_t n = 0; n <= after.size(); ++n)
        crashes.push_back({ Stage::Write, n });
    for (Stage s : { Stage::SyncFile, Stage::Rename, Stage::SyncFolder })
        crashes.push_back({ s, 0 });

    for (const auto& crash : crashes) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(crash.stage)) + " after " + std::to_string(crash.bytes) + " bytes");
        // This write must come before the hook is armed, or it would use up the crash. Restart
        // then makes the store load this content and forget the previous case.
        WriteFile(before);
        Restart();
        AtomicFile::CrashNextWriteForTests(crash);
        LogCapture log;
        PlayerPrefs::SetString("lan", "zh-Hans");

        // Acts out the death of the process: the new value is lost from memory, and only what
        // reached the disk counts.
        Restart();
        const std::string disk = OnDisk();
        EXPECT_TRUE(disk == before || disk == after) << disk;
        EXPECT_EQ(disk == after, crash.stage == Stage::SyncFolder) << "only a crash after the rename shows the new file";
        EXPECT_EQ(PlayerPrefs::GetInt("port"), 1);
        EXPECT_EQ(PlayerPrefs::GetString("lan"), disk == after ? "zh-Hans" : "en");
        EXPECT_FALSE(std::filesystem::exists(Corrupt()));

        // The next write goes through over whatever the crash left behind.
        PlayerPrefs::SetString("lan", "zh-Hans");
        EXPECT_EQ(OnDisk(), after);
        // Whatever stage the earlier write stopped at, one completed write leaves no temporary
        // file.
        EXPECT_FALSE(std::filesystem::exists(temp.data / "prefs.json.tmp"));
    }
}

struct CorruptCase {
    const char* name;
    // A std::string because the garbage case begins with a zero byte, which would end a C string
    // at once. Its length is passed explicitly: 3 control bytes and 7 letters make 10.
    std::string content;
};

TEST_F(PlatformPrefs, ACorruptFileIsLoggedOnceKeptAsideAndTreatedAsEmpty)
{
    const CorruptCase cases[] = {
        { "truncated", R"({"port":80,"lan":"e)" },
        { "empty", "" },
        { "not an object", "[1,2,3]" },
        { "garbage", std::string("\x00\x01\x02garbage", 10) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(c.content);
        // Without this, the copy left by the previous case could stand in the way of the check
        // below.
        std::filesystem::remove(Corrupt());
        Restart();
        LogCapture log;
        // The first read loads the file. The truncated case contains a complete "port":80, yet the
        // default comes back: nothing is salvaged from text that does not parse.
        EXPECT_EQ(PlayerPrefs::GetInt("port", -1), -1);
        EXPECT_FALSE(PlayerPrefs::HasKey("lan"));
        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        EXPECT_TRUE(log.Has(LogType::Warning, "prefs.json"));
        EXPECT_EQ(Files::ReadAllText(Corrupt()), c.content);

        PlayerPrefs::SetInt("port", 81);
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("port"), 81);
        // Still one in total: the write replaced the bad file, so loading it again after the
        // restart adds no warning.
        EXPECT_EQ(log.Count(LogType::Warning), 1u);
        EXPECT_EQ(Files::ReadAllText(Corrupt()), c.content) << "the copy outlives the next write";
    }
}

TEST_F(PlatformPrefs, ValuesOfOtherTypesAreSkippedTheRestIsKept)
{
    // a, c and d are kept. b, f, g and h are kinds the store does not hold, and e is a number
    // above the int32 maximum of 2147483647, which makes five skipped values and a single warning.
    const std::string content = R"({"a":1,"b":true,"c":"x","d":1.5,"e":99999999999,"f":null,"g":[1],"h":{"i":1}})";
    WriteFile(content);
    LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "x");
    EXPECT_EQ(PlayerPrefs::GetFloat("d"), 1.5f);
    for (const char* key : { "b", "e", "f", "g", "h" })
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Has(LogType::Warning, "5 value(s)"));
    // The copy holds the complete original text, including the values that the store no longer
    // has.
    EXPECT_EQ(Files::ReadAllText(Corrupt()), content);
}

TEST_F(PlatformPrefs, AnUnreadableFileIsMovedAside)
{
    // A folder under the file's name cannot be read as a file, and a file cannot be renamed over
    // it. Moving it aside with its contents frees the name for the next write.
    ASSERT_TRUE(Files::CreateDirectory(File() / "inside"));
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(Files::DirectoryExists(Corrupt() / "inside"));
    PlayerPrefs::SetInt("a", 3);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST_F(PlatformPrefs, AFailingDiskIsLoggedOnceAndKeepsTheValuesInMemory)
{
    // A file where the folder should be: nothing can be written.
    Paths::SetPersistentDataPath((temp.root / "blocked" / "data").string());
    ASSERT_TRUE(Files::WriteAllText(temp.root / "blocked", "x"));
    LogCapture log;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    // Two setters and Save all fail to write, but they share one warning; Save also reports its
    // failure by its result.
    EXPECT_EQ(log.Count(LogType::Warning), 2u) << "one for the folder, one for the failing saves";
}

}

TEST_F(PlatformPrefs, ABatchWritesTheStoreOnceWhenTheLastOneEnds)
{
    PlayerPrefs::SetInt("before", 1);
    const std::string written = OnDisk();
    {
        // Batches nest: the end of the inner one writes nothing, and the file is written when the
        // outer one is destroyed. Both need a name, since an unnamed temporary would end at its
        // own semicolon and cover no change.
        const PlayerPrefs::Batch outer;
        {
            const PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("a", 2);
            PlayerPrefs::DeleteKey("before");
        }
        PlayerPrefs::SetString("b", "x");
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 2) << "read back at once";
        EXPECT_FALSE(PlayerPrefs::HasKey("before"));
        EXPECT_EQ(OnDisk(), written) << "nothing written yet";
    }
    // The outer batch ended at the brace above, so its write must be done before this drops the
    // memory.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
    EXPECT_FALSE(PlayerPrefs::HasKey("before"));
}
