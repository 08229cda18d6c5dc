/*
 * Checks how rune sets are read from text, listed from their tables and turned into bonuses. The
 * text tests call the static readers directly and hand them a set number that comes back in the
 * log warning. The fixture tests work on the shared model behind runes: Hold and Activate change
 * the player's state, and the following reads must show it without a reload. Registered bonuses
 * need the set activated first and AddEffect called after it.
 */
#include "tests/game/equip/RuneFixture.h"
#include "game/city/CityProxy.h"
#include "tests/support/LogCapture.h"
#include <string>
#include <vector>

using namespace runetest;

namespace {

// Joins the map in its own iteration order, so a comparison covers order as well as values. Values
// are cut to five characters, sign included: 5 gives 5.000 but -4 gives -4.00.
std::string Pairs(const ZRClient::RuneSet::Effects& map)
{
    std::string text;
    for (const auto& [id, value] : map)
        text += (text.empty() ? "" : " ") + std::to_string(id) + "=" + std::to_string(value).substr(0, 5);
    return text;
}

}

TEST(RuneBuffText, PairsAreReadInFirstAppearanceOrderWithTheLaterValueInPlace)
{
    struct Case {
        const char* buff;
        const char* pairs;
    };
    // A repeated id keeps its first place and takes the later value. A negative or missing id, a
    // missing value, a space before the comma or a point without digits behind it drops that pair
    // alone; stray braces and words between pairs are passed over.
    const Case cases[] = {
        { "{3010010,5}{3010011,2.5}", "3010010=5.000 3010011=2.500" },
        { "{3010011,-4}", "3010011=-4.00" },
        { "{3010011,-1.5}", "3010011=-1.50" },
        { "{3010020,1}{3010010,2}{3010020,3}", "3010020=3.000 3010010=2.000" },
        { "bonus {3010010,5} and then {3010020,6}}, done", "3010010=5.000 3010020=6.000" },
        { "{-3,1}{3010010,5}", "3010010=5.000" },
        { "{3010010,}{3010010 ,5}{,5}", "" },
        { "{3010010,2.}{3010020,3.25}}}", "3010020=3.250" },
        { "{{3010010,4}", "3010010=4.000" },
        { "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buff);
        EXPECT_EQ(Pairs(ZRClient::RuneSet::ReadBuff(c.buff, 1)), c.pairs);
    }
}

TEST(RuneBuffText, AnIdBeyond32BitsOrAnEndlessValueIsSkippedAndLoggedWithTheSet)
{
    LogCapture log;
    // 99999999999 is above the 32-bit limit of 2147483647 and the last value is 61 nines long, so
    // the middle pair alone survives.
    EXPECT_EQ(Pairs(ZRClient::RuneSet::ReadBuff("{99999999999,5}{3010010,1}{3010020,9" + std::string(60, '9') + "}", 7)), "3010010=1.000");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Rune set 7"));
}

TEST(RuneSetText, RuneIdsAreReadInWrittenOrderAndABadPieceIsSkippedAndLogged)
{
    LogCapture log;
    EXPECT_EQ(ZRClient::RuneSet::ReadRuneIds("[70001, 70002 ,70003]", 1), (std::vector<int32_t> { 70001, 70002, 70003 }));
    EXPECT_EQ(ZRClient::RuneSet::ReadRuneIds("[]", 1), std::vector<int32_t> {});
    // Checked before the bad input below, because the capture keeps gathering lines across calls.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ZRClient::RuneSet::ReadRuneIds("[70001,x7,99999999999,,70002]", 5), (std::vector<int32_t> { 70001, 70002 }));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "Rune set 5"));
}

TEST_F(RuneFixture, SetsAndRunesComeFromTheirTablesInTableOrder)
{
    const auto& sets = runes->runeSetList();
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[0]->name(), "runeset.1.name");
    EXPECT_EQ(sets[2]->level, 2);
    EXPECT_EQ(sets[3]->runePower, 40);
    std::vector<int32_t> levels;
    for (const auto& rune : sets[0]->runeList())
        levels.push_back(rune->level);
    EXPECT_EQ(levels, (std::vector<int32_t> { 1, 2, 3 }));
    EXPECT_EQ(&sets[0]->runeList(), &runes->runeSetList()[0]->runeList());
    EXPECT_EQ(Pairs(sets[0]->effectDic()), Pairs(sets[0]->buffDic()));
    // Equal content in two separate maps: a change to one must not show in the other.
    EXPECT_NE(&sets[0]->effectDic(), &sets[0]->buffDic());

    const auto& list = runes->RuneList();
    ASSERT_EQ(list.size(), 25u);
    EXPECT_EQ(list[0]->id, 70001);
    EXPECT_EQ(list[24]->level, 25);
    EXPECT_EQ(list[24]->formatLevel(), "XXV");
    EXPECT_EQ(list[3]->ico(), "Textures/Item/rune_4");
    EXPECT_EQ(list[3]->item->count, 0);
}

TEST_F(RuneFixture, CountsAndOccupationAreReadAfreshEachTime)
{
    const auto rune = runes->RuneList()[1];
    EXPECT_EQ(rune->count(), 0);
    EXPECT_FALSE(rune->IsOccupy());
    Hold({ { 2, 4 } });
    EXPECT_EQ(rune->count(), 4);
    Activate(1);
    EXPECT_TRUE(rune->IsOccupy());
    EXPECT_FALSE(runes->RuneList()[3]->IsOccupy());
    Activate(99);
    EXPECT_FALSE(rune->IsOccupy());
}

TEST_F(RuneFixture, ASetIsAvailableWhenEveryRuneIsHeldOnce)
{
    const auto set = runes->runeSetList()[0];
    Hold({ { 1, 1 }, { 2, 3 }, { 3, 0 } });
    EXPECT_FALSE(set->IsAvaliable());
    // Adds to the first call: runes 1 and 2 stay held, and the missing third completes the set.
    Hold({ { 3, 1 } });
    EXPECT_TRUE(set->IsAvaliable());
    EXPECT_TRUE(runes->runeSetList()[3]->IsAvaliable());
}

TEST_F(RuneFixture, StartUpRegistersTheActiveSetOnlyWhenItExists)
{
    struct Case {
        const char* name;
        int32_t active;
        const char* entries;
        bool logged;
    };
    const Case cases[] = {
        { "inactive", 0, "", false },
        { "active", 1, "1:3010010=5.00 1:3010021=-2.5", false },
        { "unknown id", 42, "", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so entries registered by an earlier case would otherwise show
        // up in the next.
        properties->effectDic.clear();
        Activate(c.active);
        LogCapture log;
        runes->AddEffect();
        EXPECT_EQ(RuneEntries(), c.entries);
        EXPECT_EQ(log.Has(engine::LogType::Info, "Rune ID: 42 doesn't exists!"), c.logged);
        // Goes by the id being above 0, so the unknown 42 counts as active although it registers
        // nothing.
        EXPECT_EQ(runes->isPlayerRuneActive(), c.active > 0);
    }
}

TEST_F(RuneFixture, TheCityCountsTheActiveSetsIncomeBonus)
{
    auto city = std::make_shared<CityProxy>();
    ZR::MVC::Facade::Instance().RegisterProxy(city);
    EXPECT_EQ(CityProxy::getFoodRuneBonus(1000), 0);
    Activate(2);
    runes->AddEffect();
    EXPECT_EQ(CityProxy::getFoodRuneBonus(1000), 100);
    EXPECT_EQ(CityProxy::getWoodRuneBonus(1000), 0);
    // No second AddEffect here: the bonus must vanish as soon as the set is inactive.
    Activate(0);
    EXPECT_EQ(CityProxy::getFoodRuneBonus(1000), 0);
}
