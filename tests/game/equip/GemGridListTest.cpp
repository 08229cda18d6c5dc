// The gem list section the showcase and the gem selection share: one chosen gem, its cell
// marked, a tap moving the choice and the mark, and a new fill keeping the chosen gem.
#include "tests/game/equip/EquipGemFixture.h"
#include "game/equip/GemHelpListView.h"
#include "game/equip/GemSelectView.h"

namespace {

using equipgemtest::EquipGemDialogsTest;

// Three gems of level 6 with nothing further to compose to. 60106 is the first, and 60116 shares
// its class, so the choice can move between two gems of one class.
constexpr const char* TOP_GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                                 "60106,601,gem.class.a,1,[],1,6,0\n"
                                 "60116,601,gem.class.a,1,[],1,6,0\n"
                                 "60206,602,gem.class.b,1,[],1,6,0\n";

// Runs one scenario against two views that have different row types. The helpers take the row type
// as a template argument and need only getItem on the row, and select and OnClickItem on its cell.
class GemLists : public EquipGemDialogsTest {
public:
    std::shared_ptr<GemHelpListView> OpenShowcase()
    {
        // The table is replaced before the window opens, so the showcase fills from these three
        // gems.
        gds->SetGDSText(GDS::GDS_equip_gem, TOP_GEMS);
        return Open<GemHelpListView>(WindowID::GEM_LIST_DIALOG, ContentID::GEM_LIST_CONTENT, {}, WindowStyle::TRANSFORM_BIG_WINDOW);
    }
    std::shared_ptr<GemSelectView> OpenSelect()
    {
        // Both gems have to be held before the selection opens, as the test expects them among its
        // cells.
        Hold({ { 50101, 1 }, { 50201, 1200 } });
        return Open<GemSelectView>(WindowID::GEM_SELECT_DIALOG, ContentID::GEM_SELECT_CONTENT, std::vector<int64_t> { 7001, 10, 2 },
            WindowStyle::TRANSFORM_BIG_WINDOW);
    }
    // Which of the gems' cells on screen are marked.
    template <typename Row, typename View>
    static std::vector<int32_t> Marked(const View& view, const std::vector<int32_t>& ids)
    {
        // Returns the marked ids found on screen, so a mark left behind on the old gem shows up as
        // a second entry.
        std::vector<int32_t> out;
        for (const auto& visible : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(visible))
                for (int32_t id : ids)
                    if (auto cell = row->getItem(id); cell && cell->select.Get()->ActiveSelf())
                        out.push_back(id);
        return out;
    }
    template <typename Row, typename View>
    static void Tap(const View& view, int32_t id)
    {
        // Calls the cell's click handler directly. If no cell shows the id, nothing happens, and
        // the caller's check of currItem fails.
        for (const auto& visible : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<Row>(visible))
                if (auto cell = row->getItem(id))
                    cell->OnClickItem();
    }
    // The order matters: the first gem must be chosen without a tap, then the tap moves choice and
    // mark, and only then is autoSelect run, so that keeping the second gem differs from falling
    // back to the first.
    template <typename Row, typename View>
    void ChoosingMovesTheMark(View& view, int32_t first, int32_t second, const std::string& secondName)
    {
        // One more frame, so that the rows are laid out before their cells are looked up.
        app.Step();
        EXPECT_EQ(view.currItem, first) << "the first gem is chosen";
        EXPECT_EQ(Marked<Row>(view, { first, second }), (std::vector<int32_t> { first }));
        Tap<Row>(view, second);
        EXPECT_EQ(view.currItem, second);
        EXPECT_EQ(Marked<Row>(view, { first, second }), (std::vector<int32_t> { second })) << "the last gem's mark goes";
        EXPECT_EQ(Text(view.lblName), secondName);
        view.autoSelect();
        EXPECT_EQ(view.currItem, second) << "a new fill keeps the chosen gem while its cell shows";
        EXPECT_EQ(Marked<Row>(view, { first, second }), (std::vector<int32_t> { second }));
    }
};

}

TEST_F(GemLists, TheShowcaseChoosesItsFirstGemAndATapMovesTheChoiceAndTheMark)
{
    auto view = OpenShowcase();
    ASSERT_TRUE(view);
    // The expected name comes from the view's own record of 60116, so the test does not fix its
    // wording.
    ChoosingMovesTheMark<GemHelpGridItem>(*view, 60106, 60116, view->getItem(60116)->name());
    // By now the choice has moved to 60116, so 60106 is the gem that lost its mark.
    for (const auto& visible : view->listView.Get()->VisibleItems())
        if (auto row = std::dynamic_pointer_cast<GemHelpGridItem>(visible))
            if (auto cell = row->getItem(60106)) {
                EXPECT_TRUE(cell->normal.Get()->ActiveSelf()) << "an unmarked showcase gem shows its plain frame";
            }
}

TEST_F(GemLists, TheSelectionChoosesItsFirstGemAndATapMovesTheChoiceAndTheMark)
{
    auto view = OpenSelect();
    ASSERT_TRUE(view);
    ChoosingMovesTheMark<GemSelectGridItem>(*view, 50101, 50201, "item.opal (+4)");
}
