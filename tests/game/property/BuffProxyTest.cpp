/*
 * Checks how buffs are classified, timed, registered as property effects and matched to items,
 * using small tables of buffs and items. Most of the stateful tests build a server record, seed it
 * through the buff proxy and read the result back from the property proxy, where an entry is found
 * by property, source kind and buff id. Effects are registered and withdrawn at seeding, while
 * activity is judged against the clock at the time of reading. The order of setting the clock,
 * seeding and moving the clock therefore matters.
 */
#include "tests/game/property/PropertyModelFixture.h"
#include "game/property/BuffNotication.h"
#include "game/property/EffectUpdateNotication.h"
#include <optional>
#include <string>
#include <vector>

namespace {

using propertytest::PropertyModelTest;
using Source = PropertySourceConstants;

// Type 4 has three items of different lifetimes (written out of order); 105 carries a
// percent and an absolute attack bonus; 150 is a title. Items 40101, 40103 and 40104
// unlock at castle levels 3, 5 and 9; 40102 has no item row.
constexpr const char* BUFFS = "ID,NAME,TYPE,SUBTYPE,LIFETIME,EFFECT_1,EFFECT_1_VALUE,EFFECT_2,EFFECT_2_VALUE,EFFECT_3,EFFECT_3_VALUE,"
                              "EFFECT_4,EFFECT_4_VALUE,EFFECT_5,EFFECT_5_VALUE,EFFECTS\n"
                              "40104,b,4,0,86400,3010010,20,0,0,0,0,0,0,0,0,\n"
                              "40103,b,4,0,3600,3010010,10,0,0,0,0,0,0,0,0,\n"
                              "40101,b,4,0,3600,3010010,5,0,0,0,0,0,0,0,0,\n"
                              "40102,b,5,0,3600,3010020,5,0,0,0,0,0,0,0,0,\n"
                              "105,b,9,0,60,3010010,25,3010011,7,0,0,0,0,0,0,\n"
                              "150,title,15,0,60,3010030,7,0,0,0,0,0,0,0,0,\n"
                              "160,skin,16,0,60,4010010,3,0,0,0,0,0,0,0,0,\n";
// 105, 150 and 160 have no item row either; they serve the effect tests, which need no item.
constexpr const char* ITEMS = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n"
                              "40101,401,1,item.a,icon_a,,,,,3,1,0,,0,0\n"
                              "40103,401,1,item.b,icon_b,,,,,5,1,0,,0,0\n"
                              "40104,401,1,item.c,icon_c,,,,,9,1,0,,0,0\n";

// The building type that the unlock test passes to Building() to set the castle's level.
constexpr int32_t CASTLE = 1;

// Adds the two tables to the property fixture, plus helpers for building server records and
// comparing table rows by id.
class BuffProxyTest : public PropertyModelTest {
protected:
    void SetUp() override
    {
        PropertyModelTest::SetUp();
        Table(GDS::GDS_buffs, BUFFS);
        Table(GDS::GDS_items, ITEMS);
    }
    // Takes the id separately from the type, so a record can point at a real row of BUFFS and
    // register its effects. It only builds the record; the test decides whether to seed it.
    static std::shared_ptr<ZRServer::ApiBuffVO> Buff(int64_t id, int32_t type, int32_t status, int32_t start, int32_t end)
    {
        auto b = std::make_shared<ZRServer::ApiBuffVO>();
        b->buff_id = id;
        b->type = type;
        b->status = status;
        b->start_time = start;
        b->end_time = end;
        return b;
    }
    // A null row turns into -1, so it shows up as a mismatch in the comparison instead of a crash.
    static std::vector<int32_t> Ids(const GDSList<BuffGDS>& rows)
    {
        std::vector<int32_t> ids;
        for (const auto& row : rows)
            ids.push_back(row ? row->ID : -1);
        return ids;
    }
};

TEST_F(BuffProxyTest, TypesNameTheirTextsAndIconsAndTellTheirSourceKind)
{
    // The edges are what count: types up to 14, including 0, are item based, 15 alone is a title,
    // and from 16 on they are buffs without items.
    struct Case {
        int32_t type;
        std::string key;
        bool title, buff, itemBased;
        Source source;
    } cases[] = {
        { 1, "buff.peace_shield", false, true, true, Source::BUFF },
        { 6, "buff.upkeep_reduction", false, true, true, Source::BUFF },
        { 14, "buff.ore", false, true, true, Source::BUFF },
        { 15, "buff.title_buff", true, false, false, Source::TITLE },
        { 16, "buff.skin_buff", false, true, false, Source::BUFF },
        { 20, "buff.dragon_buff_4", false, true, false, Source::BUFF },
        { 21, "buff.21", false, true, false, Source::BUFF }, // no name: the digits
        { 0, "buff.0", false, true, true, Source::BUFF },
    };
    // Texts and icon all derive from the key. Type 6 gives buff.upkeep_reduction, its description
    // adds .desc, and its icon is Textures/buff/buff.upkeep_reduction. The name equals the key
    // here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(BuffProxy::getBuffKey(c.type), c.key);
        EXPECT_EQ(BuffProxy::getBuffName(c.type), c.key);
        EXPECT_EQ(BuffProxy::getBuffDesc(c.type), c.key + ".desc");
        EXPECT_EQ(BuffProxy::getBuffIconPath(c.type), "Textures/buff/" + c.key);
        EXPECT_EQ(BuffProxy::isPropertySourceTitle(c.type), c.title);
        EXPECT_EQ(BuffProxy::isPropertySourceBuff(c.type), c.buff);
        EXPECT_EQ(BuffProxy::isItemBasedBuff(c.type), c.itemBased);
        EXPECT_EQ(BuffProxy::getPropertySource(c.type), c.source);
    }
}

TEST_F(BuffProxyTest, PercentIsTheElapsedFractionAndAPeriodWithoutLengthIsOver)
{
    // Percent is (now - start) / (end - start): at 150 of 100..200 that is 50 / 100 = 0.5. Neither
    // value is clamped, so 250 gives 1.5 and -50. The last case uses times close to the top of the
    // 32-bit range.
    struct Case {
        int32_t start, end, now;
        int32_t left;
        float percent;
    } cases[] = {
        { 100, 200, 100, 100, 0.0f },
        { 100, 200, 150, 50, 0.5f },
        { 100, 200, 200, 0, 1.0f },
        { 100, 200, 250, -50, 1.5f }, // past the end: negative time left
        { 100, 100, 50, 50, 1.0f },   // no length: over, not a division by zero
        { 100, 100, 500, -400, 1.0f },
        { 0, 2000000000, 1000000000, 1000000000, 0.5f },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " at " << c.now);
        Now(c.now);
        // Wraps the record directly, without the proxy, so the raw time arithmetic is tested apart
        // from the activity rules.
        ZRClient::BuffVO buff(Buff(1, 1, 1, c.start, c.end));
        EXPECT_EQ(buff.LeftTime(), c.left);
        EXPECT_FLOAT_EQ(buff.Percent(), c.percent);
    }
}

TEST_F(BuffProxyTest, ActivityNeedsStatusOneAndTimeLeftAndAnEndedBuffCountsNoMore)
{
    // Time left must be more than zero, so a buff that ends at the current second is already over.
    // Types 14 and 15 sit on either side of the item buff limit.
    struct Case {
        const char* name;
        int32_t type, status, end;
        bool active;
        int32_t left;
        bool itemBuffs;
    } cases[] = {
        { "active item buff", 3, 1, 1600, true, 600, true },
        { "ended a second ago", 3, 1, 999, false, 0, false },
        { "ends now", 3, 1, 1000, false, 0, false },
        { "status other than 1", 3, 2, 1600, false, 0, false },
        { "the last item type", 14, 1, 1600, true, 600, true },
        { "a title is no item buff", 15, 1, 1600, true, 600, false },
        { "a dragon buff is no item buff", 17, 1, 1600, true, 600, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeded at 900, when the end still lies ahead in each case, and read at 1000. The change
        // from active to ended happens by the clock alone, with no new seeding.
        Now(900);
        buffs->playBuffs.clear();
        buffs->SeedPlayerBuff(Buff(40101, c.type, c.status, 900, c.end));
        Now(1000);
        EXPECT_EQ(buffs->isBuffActive(c.type), c.active);
        // An ended buff reports 0 here, while the record's own LeftTime goes negative.
        EXPECT_EQ(buffs->getBuffLeftTime(c.type), c.left);
        EXPECT_EQ(buffs->haveActiveItemBuffs(), c.itemBuffs);
        EXPECT_FALSE(buffs->isBuffActive(c.type + 1)) << "another type";
        EXPECT_EQ(buffs->getBuffLeftTime(c.type + 1), 0);
    }
    // An expired buff's effects stay registered until its type is seeded again.
    buffs->playBuffs.clear();
    // Clearing the buffs does not withdraw their effects, so the ones registered by the cases
    // above are removed too. Otherwise they could mix into the totals below.
    properties->effectDic.clear();
    Now(900);
    buffs->SeedPlayerBuff(Buff(40104, 4, 1, 900, 950));
    // The effect id without its last digit is the property: 3010010 belongs to 301001. The last
    // digit tells the kind, 0 for percent and 1 for absolute.
    const auto property = static_cast<PropertyConstants>(301001);
    // 40104 adds 20 percent, so a base of 100 becomes 120.
    EXPECT_EQ(properties->GetProperty1(property, 100), 120);
    Now(1000);
    EXPECT_FALSE(buffs->isBuffActive(4));
    EXPECT_EQ(Entry(301001, Source::BUFF, 40104), std::optional<float>(20));
    // ... but it counts no more: the total reads the base after the end.
    EXPECT_EQ(properties->GetProperty1(property, 100), 100);
    // Seeding the type again with status 0 is what finally removes the entry.
    buffs->SeedPlayerBuff(Buff(40104, 4, 0, 900, 950));
    EXPECT_EQ(Entry(301001, Source::BUFF, 40104), std::nullopt);
}

TEST_F(BuffProxyTest, ReseedingATypeSwapsItsEffectsAndTellsOnlyRealChanges)
{
    auto heard = Listen({ BuffNotication::BUFF_ITEM_CHANGE, EffectUpdateNotication::EFFECT_UPDATE });
    // The steps build on each other and must keep their order. An effect update is counted for a
    // withdrawal and for a registration, so replacing an active buff gives 2 and a plain start or
    // stop gives 1. The last step gives 0, because the step before had already withdrawn the
    // effect and id 0 adds none.
    struct Step {
        const char* name;
        // Each step has a new record object, so the third one is recognised as unchanged by its
        // field values and not by its address.
        std::shared_ptr<ZRServer::ApiBuffVO> buff;
        int changes, effectUpdates;
        std::vector<std::pair<int64_t, std::optional<float>>> attackBySource;
    } steps[] = {
        { "first with status 0: held, nothing registered", Buff(40101, 4, 0, 0, 100), 1, 0, { { 40101, std::nullopt } } },
        { "status 1 registers", Buff(40101, 4, 1, 0, 100), 1, 1, { { 40101, 5.0f } } },
        { "the same again withdraws, registers, tells nothing", Buff(40101, 4, 1, 0, 100), 0, 2, { { 40101, 5.0f } } },
        { "a longer period is a change", Buff(40101, 4, 1, 0, 200), 1, 2, { { 40101, 5.0f } } },
        { "another item of the type replaces it", Buff(40103, 4, 1, 0, 200), 1, 2, { { 40101, std::nullopt }, { 40103, 10.0f } } },
        { "status 0 withdraws", Buff(40103, 4, 0, 0, 200), 1, 1, { { 40103, std::nullopt } } },
        { "a row id of 0 registers nothing", Buff(0, 4, 1, 0, 200), 1, 0, { { 0, std::nullopt } } },
    };
    std::shared_ptr<ZRClient::BuffVO> first;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        // Counts start from zero for each step, so the expected numbers are per seeding and not
        // running totals.
        heard->count.clear();
        auto record = buffs->SeedPlayerBuff(s.buff);
        if (!first)
            first = record;
        // The proxy keeps one client record per type and swaps the server record inside it, so
        // pointers held by others stay current.
        EXPECT_EQ(record, first) << "one record per type";
        EXPECT_EQ(record->ApiBuffVO(), s.buff) << "the reply's record itself";
        EXPECT_EQ(heard->Of(BuffNotication::BUFF_ITEM_CHANGE), s.changes);
        EXPECT_EQ(heard->Of(EffectUpdateNotication::EFFECT_UPDATE), s.effectUpdates);
        for (const auto& [id, value] : s.attackBySource)
            EXPECT_EQ(Entry(301001, Source::BUFF, id), value) << id;
    }
    // Seven seedings with three different ids share type 4 and leave a single buff.
    EXPECT_EQ(buffs->getAllPlayerBuffs().size(), 1u);
}

TEST_F(BuffProxyTest, TitlesRegisterAsTitlesAndARowOfTwoKindsOfOnePropertyKeepsTheLater)
{
    // The list takes the records by value, hence the dereferencing. The source kind follows the
    // type: 15 registers under TITLE, 16 and 9 under BUFF.
    buffs->SeedPlayerBuffs({ *Buff(150, 15, 1, 0, 100), *Buff(160, 16, 1, 0, 100), *Buff(105, 9, 1, 0, 100) });
    EXPECT_EQ(Entry(301003, Source::TITLE, 150), std::optional<float>(7));
    EXPECT_EQ(Entry(301003, Source::BUFF, 150), std::nullopt);
    EXPECT_EQ(Entry(401001, Source::BUFF, 160), std::optional<float>(3));
    // Row 105 lists 3010010 with 25 and then 3010011 with 7. Both have the same property, source
    // and id, so they share one entry and the second overwrites the first. In the entry, index 1
    // is the effect id and index 2 its value.
    const auto* attack = properties->FindEntry(301001, Source::BUFF, 105);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ((*attack)[1], 3010011.0f) << "the absolute effect, listed second";
    EXPECT_EQ((*attack)[2], 7.0f);
    // Kind 0 sums percents and finds none, because the 25 was overwritten; kind 1 finds the
    // absolute 7.
    EXPECT_EQ(properties->getEffectTotalValue(static_cast<PropertyConstants>(301001), 0), 0.0f);
    EXPECT_EQ(properties->getEffectTotalValue(static_cast<PropertyConstants>(301001), 1), 7.0f);
}

TEST_F(BuffProxyTest, RowsOfATypeComeInTableOrderAndSortByLifetimeThenId)
{
    auto rows = BuffProxy::getBuffGDSList(4);
    EXPECT_EQ(Ids(rows), (std::vector<int32_t> { 40104, 40103, 40101 }));
    // 40101 and 40103 both last 3600 seconds, so the id decides between them; 40104 with 86400
    // goes last. The list is the caller's own, so sorting it leaves later lookups in table order.
    BuffProxy::sortBuffGDSList(&rows);
    EXPECT_EQ(Ids(rows), (std::vector<int32_t> { 40101, 40103, 40104 }));
    EXPECT_EQ(Ids(BuffProxy::getBuffGDSList(4)), (std::vector<int32_t> { 40104, 40103, 40101 })) << "the table keeps its order";
    EXPECT_TRUE(BuffProxy::getBuffGDSList(12).empty());
    // A null list must be accepted without a crash; there is no result to check.
    BuffProxy::sortBuffGDSList(nullptr);
}

TEST_F(BuffProxyTest, ABuffsItemIsTheHeldOneElseItsDisplayRecord)
{
    // Held items win over display records, and the pointer checks below show that the proxy's own
    // objects come back, not copies.
    items->SeedPlayerItem(40103, 4);
    auto held = BuffProxy::getItem(40103);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, items->getPlayerItemVO(40103));
    auto shown = BuffProxy::getItem(40104);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, items->getGdsItemRecord(40104));
    // The display record of an item the player does not hold has a count of 0, which is how a
    // caller can tell the two apart.
    EXPECT_EQ(shown->count, 0);
    // With no item row there is nothing to display, so callers must be ready for null.
    EXPECT_EQ(BuffProxy::getItem(40102), nullptr);
}

TEST_F(BuffProxyTest, ATypeIsUnlockedWhenTheCastleHasReachedOneOfItsItems)
{
    // The levels only rise, and the case without a castle has to come first, since the building
    // stays for the cases after it.
    struct Case {
        std::optional<int32_t> castle;
        bool item40103, type4;
    } cases[] = {
        { std::nullopt, false, false }, // no castle: level 0
        { 2, false, false },
        { 3, false, true },
        { 5, true, true },
        { 9, true, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.castle.value_or(-1));
        if (c.castle)
            Building(1, CASTLE, *c.castle);
        // 40103 needs level 5, while type 4 opens as soon as its lowest item, 40101, is reached at
        // level 3. At level 3 the type is therefore unlocked and this item is not.
        EXPECT_EQ(ItemProxy::isItemUnlock(40103), c.item40103);
        EXPECT_EQ(BuffProxy::isBuffUnlocked(4), c.type4);
        EXPECT_FALSE(BuffProxy::isBuffUnlocked(5)) << "its only item has no item row";
        EXPECT_FALSE(BuffProxy::isBuffUnlocked(12)) << "no rows";
    }
    // Looking up type 5 reports the missing item once per case, five times in total. Type 12 has
    // no rows and so adds no message.
    EXPECT_EQ(log.Count("Item: 40102 can't find!"), static_cast<int>(std::size(cases)));
    EXPECT_TRUE(log.Has(engine::LogType::Info, "Item: 40102 can't find!"));
}

}
