// The terrain library: its byte form, what loading refuses, and the built-in asset.
#include "content/resources/MapLib.h"
#include "core/map/MapConstants.h"
#include "engine/Resources.h"
#include "tests/support/LogCapture.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Entry i holds i in one array and -1000 * i in the other, so swapped or shifted arrays cannot
// compare equal. The cast comes before the minus because negating a size_t would wrap around.
MapLib Numbered(size_t count)
{
    MapLib lib;
    for (size_t i = 0; i < count; ++i) {
        lib.rawData.push_back(static_cast<int32_t>(i));
        lib.rawDecData.push_back(-static_cast<int32_t>(i) * 1000);
    }
    return lib;
}

TEST(MapLibTest, BytesRoundTrip)
{
    const MapLib lib = Numbered(MapLib::ENTRIES);
    const auto bytes = lib.ToBytes();
    // Twelve bytes of head, the 8-byte magic and a 4-byte count, then two int32 values per entry.
    // Four entries would take 12 + 4 * 8 = 44 bytes.
    EXPECT_EQ(bytes.size(), 12 + MapLib::ENTRIES * 8);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "ZRMAPLIB");
    std::string error;
    const auto back = MapLib::FromBytes(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->rawData, lib.rawData);
    EXPECT_EQ(back->rawDecData, lib.rawDecData);
}

TEST(MapLibTest, BytesThatAreNoLibraryAreRefused)
{
    // Each case below changes one thing in a well-formed library, so a wrongly accepted one points
    // at the check concerned.
    auto good = Numbered(4).ToBytes();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases { { "empty", {} }, { "magic only", { 'Z', 'R', 'M', 'A', 'P', 'L', 'I', 'B' } } };
    auto wrongMagic = good;
    wrongMagic[0] = 'X';
    cases.push_back({ "wrong magic", wrongMagic });
    auto cut = good;
    cut.pop_back();
    cases.push_back({ "one byte short", cut });
    auto longer = good;
    longer.push_back(0);
    cases.push_back({ "one byte over", longer });
    auto huge = good;
    // With all four bytes equal, the byte order does not matter. The size this count calls for,
    // 4294967295 * 8 = 34359738360 bytes, does not fit 32 bits, so the comparison with the real
    // size needs wider arithmetic.
    huge[8] = huge[9] = huge[10] = huge[11] = 0xFF; // claims 4294967295 ids a array
    cases.push_back({ "a count the size does not hold", huge });
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MapLib::FromBytes(c.bytes, error)) << c.what;
        // A refusal must also give its reason.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

class MapLibLoadTest : public ::testing::Test {
protected:
    // The resource registry is shared by the whole process, so libraries registered by one test
    // are dropped before the next.
    void TearDown() override { engine::Resources::Clear(); }
    LogCapture log;
};

TEST_F(MapLibLoadTest, ARegisteredLibraryServesWhenItIsLongEnough)
{
    engine::Resources::Register<MapLib>("test-MapLib", std::make_shared<MapLib>(Numbered(MapLib::ENTRIES)));
    const auto lib = MapLib::Load("test-MapLib");
    ASSERT_TRUE(lib);
    EXPECT_EQ(lib->rawData[25599], 25599);

    // One entry short of the required length is enough for Load to return null and log an error.
    engine::Resources::Register<MapLib>("short-MapLib", std::make_shared<MapLib>(Numbered(MapLib::ENTRIES - 1)));
    EXPECT_FALSE(MapLib::Load("short-MapLib"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "fewer than 25600"));
    EXPECT_FALSE(MapLib::Load("no-such-MapLib"));
    EXPECT_TRUE(log.Has(engine::LogType::Error, "no terrain library \"no-such-MapLib\""));
}

// The built-in library covers every cell with ids of the known classes, and the throne
// area, and only it, is ice and fire.
TEST_F(MapLibLoadTest, TheBuiltInLibraryHoldsOnlyKnownTerrain)
{
    const auto lib = MapLib::Load("-MapLib");
    ASSERT_TRUE(lib);
    ASSERT_EQ(lib->rawData.size(), MapLib::ENTRIES);
    for (size_t i = 0; i < MapLib::ENTRIES; ++i) {
        const int32_t base = lib->rawData[i];
        // Grass ids are compared whole, fill ids by their thousands: 12345 would be looked up as
        // 12, whatever its last three digits.
        const bool known = MapConstants::Contains(MapConstants::grassTypes, base) || MapConstants::Contains(MapConstants::needFillTypes, base / 1000)
            || MapConstants::IsIce(base) || MapConstants::IsFire(base);
        ASSERT_TRUE(known) << "base " << base << " at " << i;
        const int32_t dec = lib->rawDecData[i];
        // Stone ids above 100 carry two extra digits that are cut off first, so 1203 would be
        // looked up as 12, while 100 is compared as it stands.
        const bool stone = MapConstants::Contains(MapConstants::stonetypes, dec <= 100 ? dec : dec / 100);
        ASSERT_TRUE(dec == 0 || MapConstants::Contains(MapConstants::treeTypes, dec) || stone) << "decoration " << dec << " at " << i;
        // The third block of 6400 entries, indexes 12800 to 19199. Ice or fire at any index
        // outside it fails the test.
        const bool throneTile = i >= 2 * 6400 && i < 3 * 6400;
        if (!throneTile) {
            ASSERT_FALSE(MapConstants::IsIce(base) || MapConstants::IsFire(base)) << i;
        }
    }
}

}
