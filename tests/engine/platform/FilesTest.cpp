/*
 * Exercises the Files helpers in a temporary folder: text with and without a byte order mark, raw
 * bytes, listing and deleting, and the answers given when a call cannot do its work. Failure shows
 * as false, nullopt or an empty list. Writes are also stopped at chosen stages through
 * AtomicFile's crash hook, to check that the target file holds either its old content or its new
 * content in full.
 */
#include "engine/platform/Files.h"
#include "engine/platform/AtomicFile.h"
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

struct PlatformFiles : ::testing::Test {
    PlatformTempFolder temp;
    std::filesystem::path At(const std::string& relative) const { return temp.root / relative; }
    // Goes through ReadAllBytes because ReadAllText would hide a leading mark. A file that cannot
    // be read gives a visible text, so a failed comparison explains itself.
    std::string Raw(const std::string& relative) const
    {
        auto bytes = Files::ReadAllBytes(At(relative));
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
    }
};

TEST_F(PlatformFiles, TextWithAByteOrderMarkReadsWithoutIt)
{
    const std::string text = "\xE4\xB8\xAD\xE6\x96\x87,1\n2";
    ASSERT_TRUE(Files::WriteAllText(At("bom.txt"), text, true));
    ASSERT_TRUE(Files::WriteAllText(At("plain.txt"), text));
    EXPECT_EQ(Raw("bom.txt"), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(Raw("plain.txt"), text);
    EXPECT_EQ(Files::ReadAllText(At("bom.txt")), text);
    EXPECT_EQ(Files::ReadAllText(At("plain.txt")), text);
}

TEST_F(PlatformFiles, OnlyALeadingMarkIsDropped)
{
    // One complete mark at the very start is removed and nothing else: the second of two marks, a
    // mark further in and a mark cut to two bytes are all returned as text.
    const struct {
        std::string onDisk, read;
    } cases[] = {
        { "\xEF\xBB\xBF", "" },
        { "\xEF\xBB\xBF\xEF\xBB\xBFx", "\xEF\xBB\xBFx" },
        { "x\xEF\xBB\xBF", "x\xEF\xBB\xBF" },
        { "\xEF\xBB", "\xEF\xBB" },
        { "", "" },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::WriteAllText(At("t.txt"), c.onDisk));
        EXPECT_EQ(Files::ReadAllText(At("t.txt")), c.read);
    }
}

TEST_F(PlatformFiles, BytesRoundTripAndReplace)
{
    const std::vector<uint8_t> bytes { 0, 1, 0xEF, 0xBB, 0xBF, 0, 255 };
    ASSERT_TRUE(Files::WriteAllBytes(At("b.bin"), bytes));
    EXPECT_EQ(Files::ReadAllBytes(At("b.bin")), bytes);
    // Shorter than the first content, so a leftover tail of the old bytes would show.
    ASSERT_TRUE(Files::WriteAllBytes(At("b.bin"), std::vector<uint8_t> { 9 }));
    EXPECT_EQ(Files::ReadAllBytes(At("b.bin")), std::vector<uint8_t> { 9 });
}

TEST_F(PlatformFiles, FoldersAreCreatedListedAndDeletedRecursively)
{
    ASSERT_TRUE(Files::CreateDirectory(At("gds/a/b")));
    EXPECT_TRUE(Files::CreateDirectory(At("gds/a/b"))) << "an existing folder is fine";
    ASSERT_TRUE(Files::CreateDirectory(At("gds/c")));
    ASSERT_TRUE(Files::WriteAllText(At("gds/z.csv"), "z"));
    ASSERT_TRUE(Files::WriteAllText(At("gds/m.csv"), "m"));
    ASSERT_TRUE(Files::WriteAllText(At("gds/a/b/deep.csv"), "d"));

    // Both lists hold full paths of direct children in name order: z.csv was written before m.csv
    // yet comes second, and deep.csv does not appear.
    EXPECT_EQ(Files::ListDirectories(At("gds")), (std::vector<std::string> { At("gds/a").string(), At("gds/c").string() }));
    EXPECT_EQ(Files::ListFiles(At("gds")), (std::vector<std::string> { At("gds/m.csv").string(), At("gds/z.csv").string() }));
    EXPECT_TRUE(Files::DirectoryExists(At("gds/a/b")));
    EXPECT_FALSE(Files::DirectoryExists(At("gds/m.csv")));
    EXPECT_TRUE(Files::FileExists(At("gds/a/b/deep.csv")));
    EXPECT_FALSE(Files::FileExists(At("gds/a")));

    EXPECT_TRUE(Files::DeleteDirectory(At("gds")));
    EXPECT_FALSE(Files::DirectoryExists(At("gds")));
    EXPECT_FALSE(Files::FileExists(At("gds/a/b/deep.csv")));
    // A missing folder lists like an empty one; DirectoryExists tells the two apart.
    EXPECT_TRUE(Files::ListFiles(At("gds")).empty());
    EXPECT_FALSE(Files::DeleteDirectory(At("gds"))) << "nothing to delete";
}

TEST_F(PlatformFiles, FailuresReturnFalseOrNothing)
{
    ASSERT_TRUE(Files::WriteAllText(At("file"), "x"));
    // A plain file in the way makes the call fail, both as the last part of the path and in the
    // middle of it.
    EXPECT_FALSE(Files::CreateDirectory(At("file")));
    EXPECT_FALSE(Files::CreateDirectory(At("file/sub")));
    EXPECT_FALSE(Files::DeleteDirectory(At("file")));
    EXPECT_TRUE(Files::FileExists(At("file")));
    // Writing does not create the parent folder; the caller has to do that first.
    EXPECT_FALSE(Files::WriteAllText(At("missing/x.txt"), "x"));
    EXPECT_FALSE(Files::WriteAllText(At(""), "x"));
    EXPECT_EQ(Files::ReadAllText(At("missing.txt")), std::nullopt);
    EXPECT_EQ(Files::ReadAllBytes(temp.root), std::nullopt);
    EXPECT_TRUE(Files::ListDirectories(At("file")).empty());
}

TEST_F(PlatformFiles, AWriteCutAnywhereLeavesTheOldFileOrTheNewOneWhole)
{
    using Stage = AtomicFile::Stage;
    const std::string before = "old,1\n";
    const std::string after(100000, 'n');
    // The mark counts too, since the cut is measured in bytes written: 3 + 100000 = 100003.
    const size_t total = Files::Utf8Bom.size() + after.size();
    std::vector<AtomicFile::Crash> crashes { { Stage::Open, 0 } };
    // Cuts before the first byte, inside the mark, right after it, halfway, one byte short and
    // after the last byte. Even the last one must leave the old file, because the rename comes
    // later.
    for (size_t n : { size_t { 0 }, size_t { 1 }, Files::Utf8Bom.size(), total / 2, total - 1, total })
        crashes.push_back({ Stage::Write, n });
    for (Stage s : { Stage::SyncFile, Stage::Rename, Stage::SyncFolder })
        crashes.push_back({ s, 0 });
    for (const auto& crash : crashes) {
        SCOPED_TRACE("stage " + std::to_string(static_cast<int>(crash.stage)) + " after " + std::to_string(crash.bytes) + " bytes");
        // The old content has to go in before the hook is armed, or this write would be the one
        // that is cut.
        ASSERT_TRUE(Files::WriteAllText(At("table.csv"), before, true));
        AtomicFile::CrashNextWriteForTests(crash);
        // The result is false even for SyncFolder, where the new content is already in place:
        // false means the write was not completed, not that the file is unchanged.
        EXPECT_FALSE(Files::WriteAllText(At("table.csv"), after, true));
        const std::string disk = Raw("table.csv");
        EXPECT_EQ(disk, std::string(Files::Utf8Bom) + (crash.stage == Stage::SyncFolder ? after : before)) << "only a crash after the rename shows the new file";
        // The next write goes through over what the crash left.
        ASSERT_TRUE(Files::WriteAllBytes(At("table.csv"), std::vector<uint8_t> { 'x' }));
        EXPECT_EQ(Raw("table.csv"), "x");
    }
}

TEST_F(PlatformFiles, DeleteFileLeavesFolders)
{
    ASSERT_TRUE(Files::WriteAllText(At("f"), "x"));
    ASSERT_TRUE(Files::CreateDirectory(At("d")));
    EXPECT_TRUE(Files::DeleteFile(At("f")));
    EXPECT_FALSE(Files::FileExists(At("f")));
    // A file that is already gone counts as deleted, whereas DeleteDirectory answers false for a
    // missing folder.
    EXPECT_TRUE(Files::DeleteFile(At("f"))) << "already gone";
    EXPECT_FALSE(Files::DeleteFile(At("d")));
    EXPECT_TRUE(Files::DirectoryExists(At("d")));
}

}
