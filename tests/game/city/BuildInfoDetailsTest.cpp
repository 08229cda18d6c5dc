// The level table: its header and cells for a building type, the present level's row, the
// watchtower's description column with rows that grow with their text, and the table of a
// research's levels.
#include "content/LanguageManager.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/property/ResearchNode.h"
#include "tests/game/city/BuildInfoFixture.h"
#include "ui/list/ZRListView.h"
#include <string>
#include <vector>

namespace citytest {
namespace {

// Each test passes the same type id to LevelRow and to Place, so that the placed building has
// level rows to list.
constexpr int32_t CASTLE = 1, WATCHTOWER = 3, COLLEGE = 14;
using Item = BuildInfoDetailsItem;

// The tests look at the table at two depths: table->rows holds the texts of every level, while
// Cells, Row and Background read what the laid-out items show.
class BuildInfoDetailsTest : public BuildInfoTest {
public:
    // The type stored in the payload decides what can be listed, since a std::any gives its value
    // back only under the exact type put in. The tests hand over a placed building, a shared
    // ResearchNode and a plain int.
    std::shared_ptr<BuildInfoDetails> OpenTable(std::any data)
    {
        return Open<BuildInfoDetails>(WindowID::BUILDING_INFO_DETAILS, ContentID::BUILDING_INFO_DETAILS, std::move(data));
    }
    // The shown cell texts of a row, in column order.
    static std::vector<std::string> Cells(const Item& row)
    {
        std::vector<std::string> cells;
        // Labels that are gone or switched off are left out, so comparing the result with the
        // expected columns also proves that no surplus label stays visible.
        for (const auto& cell : row.list)
            if (auto label = cell.Get(); label && label->Object()->ActiveSelf())
                cells.push_back(label->Text());
        return cells;
    }
    // The list's visible row of that index; null when it is not shown.
    static std::shared_ptr<Item> Row(const BuildInfoDetails& table, int index)
    {
        // Only the items the list shows now are searched, so an index out of view gives null, as
        // does an item of another class. Callers assert the result before they use it.
        for (const auto& row : table.listView.Get()->VisibleItems())
            if (row->ItemIndex() == index)
                return std::dynamic_pointer_cast<Item>(row);
        return nullptr;
    }
    static std::string Background(const Item& row) { return row.bg.Get()->SpriteName(); }
};

TEST_F(BuildInfoDetailsTest, ABuildingsTableListsEveryLevelWithoutTheHelpTimeAndHighlightsThePresentLevel)
{
    std::string rows;
    // Each level carries two effects, but only the first may become a column. Level 12 stores 12,
    // 120 and power 1200, and its row must read 12, 12 and 1,200 without the 120.
    for (int32_t level = 1; level <= 12; ++level)
        rows += LevelRow(CASTLE, level, { { { 701006, level }, { 7010050, 10 * level } }, 100 * level });
    Levels(rows);
    // The present level is 7 and rows count from 0, so index 6 is the one to be highlighted.
    auto table = OpenTable(Place(1, CASTLE, 7, 0));
    ASSERT_TRUE(table);
    EXPECT_EQ(Title(WindowID::BUILDING_INFO_DETAILS), "building.castle.name common.lv7");
    EXPECT_EQ(Cells(*table->header.Get()), (std::vector<std::string> { "common.level", "effect.alliance_help_count", "common.power" }));
    ASSERT_EQ(table->rows.size(), 12u);
    EXPECT_EQ(table->rows[11]->cols, (std::vector<std::string> { "12", "12", "1,200" })) << "thousands separated";
    EXPECT_FALSE(table->IsSpecial());

    struct Case {
        int index;
        std::string background;
        engine::Color colour;
        engine::UILabel::Effect effect;
    };
    // Index 6 takes the selected look instead of a stripe. Its neighbours show the stripes: dark
    // at the odd index 5, light at the even index 4.
    const Case cases[] = {
        { 6, std::string(Item::SELECT), Item::CURRENT_COLOUR, engine::UILabel::Effect::Outline },
        { 5, std::string(Item::DARK), Item::TEXT_COLOUR, engine::UILabel::Effect::None },
        { 4, std::string(Item::LIGHT), Item::TEXT_COLOUR, engine::UILabel::Effect::None },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto row = Row(*table, c.index);
        ASSERT_TRUE(row);
        EXPECT_EQ(Cells(*row), table->rows[static_cast<size_t>(c.index)]->cols);
        EXPECT_EQ(Background(*row), c.background);
        const auto label = row->list.front().Get();
        EXPECT_EQ(label->GetColor(), c.colour);
        EXPECT_EQ(label->EffectStyle(), c.effect);
        if (c.effect == engine::UILabel::Effect::Outline) {
            EXPECT_EQ(label->EffectColor(), Item::CURRENT_OUTLINE);
        }
        // In an ordinary table the height is fixed, whatever the row's text or highlight.
        EXPECT_FLOAT_EQ(table->GetHeight(*table->listView.Get(), c.index), Item::ROW_HEIGHT);
    }
    // Three cells over 920 units after the margin.
    auto row = Row(*table, 0);
    // Positions keep the fraction and label widths lose it: 920 / 3 is 306.67, so the second cell
    // starts at 306.67 plus the margin while a label is 306 wide.
    const float w = (row->width - row->offset) / 3;
    EXPECT_FLOAT_EQ(row->list[1].Get()->Object()->LocalPosition().x, w + row->offset);
    EXPECT_EQ(table->header.Get()->list[2].Get()->Width(), static_cast<int>(w));
}

TEST_F(BuildInfoDetailsTest, PercentPropertiesEndInAPercentSignAndOthersAreThousandsSeparated)
{
    // The values of 4010020 come out with a percent sign, those of 401004 with separators only.
    // Level 2 stores -3000 to show that the sign is dropped before the text is built.
    Levels(LevelRow(COLLEGE, 1, { { { 4010020, 5 }, { 401004, 1500 } }, 10 }) + LevelRow(COLLEGE, 2, { { { 4010020, 10 }, { 401004, -3000 } }, 20 }));
    auto table = OpenTable(Place(2, COLLEGE, 1, 0));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(table->rows[0]->cols, (std::vector<std::string> { "1", "5%", "1,500", "10" }));
    EXPECT_EQ(table->rows[1]->cols, (std::vector<std::string> { "2", "10%", "3,000", "20" })) << "absolute values";
}

TEST_F(BuildInfoDetailsTest, TheWatchtowersTableAddsTheLevelDescriptionsAndItsRowsGrowWithTheirText)
{
    Levels(LevelRow(WATCHTOWER, 1, { { { 900001, 1 } } }) + LevelRow(WATCHTOWER, 2, { { { 900001, 2 } } }));
    // Only level 2 gets a text: five words of 40 letters and four spaces, 204 characters, with the
    // spaces as places to wrap. Level 1 shows its bare key and so gives the short row to compare
    // with.
    texts->texts["effect.watchtower-2.desc"] = std::string(40, 'w') + " " + std::string(40, 'w') + " " + std::string(40, 'w') + " "
        + std::string(40, 'w') + " " + std::string(40, 'w');
    auto table = OpenTable(Place(3, WATCHTOWER, 1, 0));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->IsSpecial());
    const auto& header = *table->header.Get();
    EXPECT_EQ(Cells(header), (std::vector<std::string> { "common.level", "effect.fog_city_viewrange", "common.power", "effect.watchtower" }));
    EXPECT_EQ(table->rows[0]->cols.back(), "effect.watchtower-1.desc");
    EXPECT_FLOAT_EQ(header.list[0].Get()->Object()->LocalPosition().x, header.offset);
    // The second column starts one offset after the end of the first, not at an equal share of the
    // width. With an offset of 10 and a first cell 100 wide, it starts at 10 + 100 + 10 = 120.
    EXPECT_FLOAT_EQ(header.list[1].Get()->Object()->LocalPosition().x,
        header.offset + static_cast<float>(header.list[0].Get()->Width()) + header.offset);

    auto& list = *table->listView.Get();
    const float shortRow = table->GetHeight(list, 0);
    const float longRow = table->GetHeight(list, 1);
    EXPECT_GT(longRow, shortRow) << "the long description wraps";
    EXPECT_GT(longRow, static_cast<float>(Item::ROW_HEIGHT));
    auto row = Row(*table, 1);
    ASSERT_TRUE(row);
    auto last = row->list[3].Get();
    EXPECT_EQ(last->GetOverflow(), engine::UILabel::Overflow::ResizeHeight);
    EXPECT_FLOAT_EQ(last->Object()->LocalPosition().x, header.list[3].Get()->Object()->LocalPosition().x) << "under its header cell";
    EXPECT_FLOAT_EQ(last->Object()->LocalPosition().y, Item::SPECIAL_Y);
    // The wrapped label sets the height and the rest follows from it: the background is the label
    // plus the padding, and GetHeight and the collider must give that same number.
    EXPECT_EQ(row->bg.Get()->Height(), last->Height() + Item::TEXT_PADDING);
    EXPECT_FLOAT_EQ(longRow, static_cast<float>(row->bg.Get()->Height())) << "measured as it is laid out";
    EXPECT_FLOAT_EQ(row->collider.Get()->Size().y, static_cast<float>(row->bg.Get()->Height()));
    // The row hangs down from its origin, so a background 100 high puts the collider's centre at
    // -50.
    EXPECT_FLOAT_EQ(row->collider.Get()->Center().y, -static_cast<float>(row->bg.Get()->Height()) / 2);
}

TEST_F(BuildInfoDetailsTest, RightToLeftTheWatchtowersCellsAreCentredOnTheirColumnsAndTheLastKeepsTheTemplateWidth)
{
    Levels(LevelRow(WATCHTOWER, 1, { { { 900001, 1 } } }));
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    auto table = OpenTable(Place(4, WATCHTOWER, 1, 0));
    ASSERT_TRUE(table);
    const auto& header = *table->header.Get();
    ASSERT_EQ(header.list.size(), 4u);
    const auto x = [](const engine::Weak<engine::UILabel>& l) { return l.Get()->Object()->LocalPosition().x; };
    // Dividing as float keeps the half of an odd width: 101 gives 50.5.
    const auto half = [](const engine::Weak<engine::UILabel>& l) { return static_cast<float>(l.Get()->Width()) / 2; };
    EXPECT_FLOAT_EQ(x(header.list[0]), header.offset + half(header.list[0]));
    // An x is a cell's centre here, so the step is half the previous cell, one offset and half
    // this cell. From a centre at 60 with halves 50 and 100 and an offset of 10, the next centre
    // is 220.
    for (size_t i = 1; i < header.list.size(); ++i)
        EXPECT_FLOAT_EQ(x(header.list[i]), x(header.list[i - 1]) + half(header.list[i - 1]) + header.offset + half(header.list[i])) << i;
    auto row = Row(*table, 0);
    ASSERT_TRUE(row);
    // The header's centre less half its width is the column's left edge. Adding half the row
    // cell's own width lines both up on that edge even if their widths differ.
    EXPECT_FLOAT_EQ(x(row->list[1]), x(header.list[1]) - half(header.list[1]) + half(row->list[1]));
    EXPECT_EQ(row->list[3].Get()->Width(), row->resLableWidth);
    EXPECT_FLOAT_EQ(x(row->list[3]), x(header.list[3]) - half(header.list[3]) + static_cast<float>(row->resLableWidth) / 2);
    EXPECT_FALSE(row->list[3].Get()->RtlConvert()) << "shaped by the game, not by the label";
    LanguageManager::SetCurrentLanguage(LanguageConstants::en);
}

TEST_F(BuildInfoDetailsTest, AResearchTableRoundsAbsoluteValuesHalfToEvenAndShowsPercentValuesPlain)
{
    // Research 7001 has two levels whose effect key is 3010011, and 7002 has one with 3010010. The
    // same 2.5 appears under both keys, so only the key can account for the different texts.
    gds->SetGDSText(GDS::GDS_research_levels, "ID,TYPE,NAME,LEVEL,IB,CT,CF,CW,CS,CO,RB,RBL,RS1,RSL1,RS2,RSL2,RS3,RSL3,XP,POWER,EFFECT_1,EFFECT_1_VALUE,EFFECTS,UNLOCK\n"
                                              "7001,1,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1500,3010011,2.6,,\n"
                                              "7001,1,n,2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3000,3010011,2.5,,\n"
                                              "7002,1,n,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,10,3010010,2.5,,\n");
    // The window title comes from this label's text, so the object stays alive until the last
    // table has been read.
    auto nameObject = engine::SceneObject::Create("name");
    auto node = std::make_shared<ResearchNode>();
    auto label = nameObject->AddComponent<engine::UILabel>();
    label->SetText("Troop attack");
    node->name = label;
    node->ID = "7001";
    node->Level = 2;
    auto table = OpenTable(node);
    ASSERT_TRUE(table);
    EXPECT_EQ(Title(WindowID::BUILDING_INFO_DETAILS), "Troop attack");
    EXPECT_EQ(Cells(*table->header.Get()), (std::vector<std::string> { "common.level", "effect.troop_attack", "common.power" }));
    ASSERT_EQ(table->rows.size(), 2u);
    // 2.6 rounds to 3 in either mode; the 2.5 of the next row tells them apart, as rounding half
    // up would give 3 there.
    EXPECT_EQ(table->rows[0]->cols, (std::vector<std::string> { "1", "3", "1,500" }));
    EXPECT_EQ(table->rows[1]->cols, (std::vector<std::string> { "2", "2", "3,000" })) << "2.5 to the even neighbour";
    auto current = Row(*table, 1);
    ASSERT_TRUE(current);
    EXPECT_EQ(Background(*current), Item::SELECT) << "the node's level";

    node->ID = "7002";
    node->Level = 1;
    table = OpenTable(node);
    // A percent value skips the rounding: 2.5 stays 2.5 and gets its sign.
    EXPECT_EQ(table->rows[0]->cols, (std::vector<std::string> { "1", "2.5%", "10" }));

    // An ID without level rows is logged as an error, yet the window still opens, with no rows and
    // no header cell shown.
    node->ID = "99";
    table = OpenTable(node);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "Research ID: 99 is error!"));
    EXPECT_TRUE(table->rows.empty());
    EXPECT_TRUE(Cells(*table->header.Get()).empty());
    engine::SceneObject::DestroyImmediate(nameObject);
}

TEST_F(BuildInfoDetailsTest, DataThatIsNeitherABuildingNorAResearchShowsNothing)
{
    // An int is neither kind of payload, so the window opens with an empty table and title instead
    // of failing.
    auto table = OpenTable(42);
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->rows.empty());
    EXPECT_EQ(Title(WindowID::BUILDING_INFO_DETAILS), "");
}

}
}
