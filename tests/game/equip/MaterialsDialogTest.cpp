// The materials dialog on a real frame against the devserver: the gem bonus difference of
// the combine page, the combine and decompose tabs, the decompose page, and the storage box
// that leads to them.
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/equip/MaterialsDecomposeView.h"
#include "game/equip/MaterialsTabView.h"
#include "game/equip/MaterialsTemplates.h"
#include "game/equip/StorageBoxListGridItem.h"
#include "game/equip/StorageBoxListView.h"
#include "game/equip/StorageBoxNotification.h"
#include "net/transport/NetIndicatorManager.h"
#include "core/services/IQuickWindow.h"
#include "core/services/Service.h"
#include "engine/ui/UIScrollView.h"
#include "game/items/GetAndUseItemData.h"
#include "tests/game/equip/EquipGemFixture.h"

namespace {

using equipgemtest::EquipGemDialogsTest;

// Type 601 at every level; type 602 lacks level 3.
constexpr const char* GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                             "60101,601,gem.class.ruby,1,\"{{3010020,1}}\",1,1,60102\n"
                             "60102,601,gem.class.ruby,1,\"{{3010020,2},{3010011,10}}\",2,2,60103\n"
                             "60103,601,gem.class.ruby,1,\"{{3010020,3},{3010011,20}}\",3,3,60104\n"
                             "60104,601,gem.class.ruby,1,\"{{3010020,4}}\",4,4,60105\n"
                             "60105,601,gem.class.ruby,1,\"{{3010020,5}}\",5,5,60106\n"
                             "60106,601,gem.class.ruby,1,\"{{3010020,6}}\",6,6,0\n"
                             "60201,602,gem.class.opal,1,[],1,1,60202\n"
                             "60202,602,gem.class.opal,1,[],2,2,60204\n"
                             "60204,602,gem.class.opal,1,[],4,4,0\n";
// Type 1 at every quality; type 3 without quality 6.
constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n"
                                  "11,1,1,10,12\n"
                                  "12,1,2,10,13\n"
                                  "13,1,3,10,14\n"
                                  "14,1,4,10,15\n"
                                  "15,1,5,10,16\n"
                                  "16,1,6,10,0\n"
                                  "31,3,1,10,32\n"
                                  "32,3,2,10,33\n"
                                  "33,3,3,10,34\n"
                                  "34,3,4,10,35\n"
                                  "35,3,5,10,0\n";

// Builds the item rows behind the ids of GEMS and MATERIALS, plus one bag, 4051. Each appended row
// must keep the header's 15 columns, and the runs of commas are the blank ones: a material gets
// TYPE 5 and HIDE 1, a gem TYPE 10 and HIDE 0. An id added to either table above belongs in the
// matching loop here as well.
std::string BoxItems()
{
    std::string text = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n";
    for (int id : { 11, 12, 13, 14, 15, 16, 31, 32, 33, 34, 35 })
        text += std::to_string(id) + ",5,0,item.m" + std::to_string(id) + ",m" + std::to_string(id) + ",,,,,1,0,1,,0,1\n";
    // The one row of TYPE 405. The locked cell's offer is later compared with exactly { 4051 }, so
    // another row of this type could change that result.
    text += "4051,405,0,item.bag,bag,,10,8,,1,1,1,,0,0\n";
    for (int id : { 60101, 60102, 60103, 60104, 60105, 60106, 60201, 60202, 60204 })
        text += std::to_string(id) + ",10,0,item.g" + std::to_string(id) + ",g" + std::to_string(id) + ",,,,,1,1,1,,0,0\n";
    return text;
}

using Kind = StorageBoxRecord::Kind;

// Takes the place of the quick window service and records the last call instead of showing
// anything. The any_cast accepts exactly a shared_ptr<GetAndUseItemData>; data of another type
// throws std::bad_any_cast out of the tap that led here.
struct QuickOffers final : IQuickWindow {
    void Show(const std::string& contentId, std::any data) override
    {
        content = contentId;
        offer = std::any_cast<std::shared_ptr<GetAndUseItemData>>(data);
    }
    std::string content;
    // Null until Show has run, which is how a test tells that a tap offered nothing.
    std::shared_ptr<GetAndUseItemData> offer;
};

// Puts the materials prefabs and tables on top of the shared equipment fixture. The page and cell
// lookups below return null when there is nothing to find and don't fail the test themselves, so
// that check is left to the caller.
class MaterialsDialogTest : public EquipGemDialogsTest {
public:
    void SetUp() override
    {
        // Has to come first, because gds and items, used here and in the helpers, belong to the
        // base fixture.
        EquipGemDialogsTest::SetUp();
        MaterialsTemplates::Register();
        // The templates join the prefab library only when it loads; otherwise this step is skipped
        // without a failure of its own.
        if (auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH)))
            MaterialsTemplates::AddTo(*lib);
        // The tables are in place before a test body opens its first window. Item rows are set
        // along with the gem and material rows because the three share their ids.
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        gds->SetGDSText(GDS::GDS_items, BoxItems());
    }
    std::shared_ptr<ZRWindow> Box() const { return Window(WindowID::EQUIP_MATERIALS_DIALOG); }
    std::shared_ptr<MaterialsTabView> OpenTab(int32_t materialId)
    {
        // When the lookup gives null, a new ItemVO with count 0 takes its place, so a test can
        // open the dialog on a quality the player doesn't hold.
        auto item = items->getPlayerItemVO(materialId);
        return Open<MaterialsTabView>(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_TAB_CONTENT,
            std::any(item ? item : std::make_shared<ZRClient::ItemVO>(materialId, 0)), WindowStyle::POP_BIG_WINDOW);
    }
    // Null means either that the tab has no combine page object or that the object lacks the
    // component; the two cases aren't told apart.
    static std::shared_ptr<MaterialsCombineView> CombinePage(const MaterialsTabView& tab)
    {
        auto o = tab.combinePage.Get();
        return o ? o->GetComponent<MaterialsCombineView>() : nullptr;
    }
    // Same lookup for the other page. The two pages are separate components with a curIndex each,
    // which lets a test change the selection on one and check that the other didn't follow.
    static std::shared_ptr<MaterialsDecomposeView> DecomposePage(const MaterialsTabView& tab)
    {
        auto o = tab.decomposePage.Get();
        return o ? o->GetComponent<MaterialsDecomposeView>() : nullptr;
    }
    // The data picks the tab as an int32_t inside the any: 1 opens the materials, 2 the gems, and
    // an empty any the equipment. The exact type is spelled out by the callers because an any
    // doesn't convert between integer types.
    std::shared_ptr<StorageBoxListView> OpenBox(std::any data = {})
    {
        return Open<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_CONTENT, std::move(data), WindowStyle::POP_BIG_WINDOW);
    }
    // The ids of a tab's records, placeholders by their ids, counts after a colon.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<StorageBoxRecord>>& list)
    {
        std::vector<std::string> out;
        // A quality that isn't held is still a record and keeps its count, so material 31 gives
        // "31:0", while an empty cell gives the bare "-9999".
        for (const auto& r : list)
            out.push_back(std::to_string(r->Id()) + (r->IsEmpty() || r->IsLocked() ? "" : ":" + std::to_string(r->Count())));
        return out;
    }
    // The visible cells of the box, by their record's id.
    static std::vector<std::shared_ptr<StorageBoxItem>> Cells(const StorageBoxListView& box)
    {
        std::vector<std::shared_ptr<StorageBoxItem>> out;
        // Walks from the list's visible rows to the children of each row's grid. Inactive children
        // are skipped, and so are children without a StorageBoxItem. Rows scrolled out of view
        // aren't part of the result; tests that need the whole tab read box.datas instead.
        for (const auto& visible : box.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<StorageBoxListGridItem>(visible))
                for (const auto& child : row->uigrid.Get()->Object()->Children())
                    if (auto cell = child->GetComponent<StorageBoxItem>(); cell && child->ActiveSelf())
                        out.push_back(cell);
        return out;
    }
    // Gives the first visible cell with this id, or null if it is absent or scrolled away. Pieces
    // of equipment share the id of their kind, so 1001 finds the first of several.
    static std::shared_ptr<StorageBoxItem> CellOf(const StorageBoxListView& box, int32_t id)
    {
        for (const auto& cell : Cells(box))
            if (cell->vo && cell->vo->Id() == id)
                return cell;
        return nullptr;
    }
    // Gives the player n pieces with ids from 9000 on, all of equipment 1001. A second call in the
    // same test would start at 9000 again and reuse the same ids.
    void OwnPieces(int n)
    {
        for (int i = 0; i < n; ++i)
            Own(9000 + i, 1001);
    }
};

// Opens the combine page on gem 60102 and compares its bonuses with those of 60103, the gem it
// composes to. Bonus 3010020 goes from 2 to 3 and is shown as a percentage, 3010011 goes from 10
// to 20 and is shown as a plain number.
TEST_F(MaterialsDialogTest, TheGemBonusDifferenceHasARowPerCurrentBonus)
{
    items->SeedPlayerItem(60102, 3);
    auto view = Open<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_COMBINE_CONTENT,
        std::any(items->GetPlayerGemsByType(601).front()), WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(view);
    // The rows are named by their index and keep the order of the GEM_BUFF list, so row 0 is
    // 3010020 and row 1 is 3010011.
    const auto rows = view->gridDiff.Get()->Object()->Children();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name(), "0");
    EXPECT_EQ(rows[1]->Name(), "1");
    auto text = [](const std::shared_ptr<engine::SceneObject>& row, const char* name) { return row->Find(name)->GetComponent<engine::UILabel>()->Text(); };
    EXPECT_EQ(text(rows[0], "from"), "2.0%");
    EXPECT_EQ(text(rows[0], "to"), "3.0%");
    EXPECT_EQ(text(rows[1], "from"), "10.0");
    EXPECT_EQ(text(rows[1], "to"), "20.0");
    // The background follows the number of rows: 56 for two here, 0 for none further down.
    EXPECT_EQ(view->spDiffBg.Get()->Height(), 56);

    // A gem without bonuses leaves the grid empty.
    items->SeedPlayerItem(60201, 2);
    // The window is closed before it is opened again on type 602, so the second half reads a page
    // filled from 60201 rather than one left over from 60102.
    Close(WindowID::EQUIP_MATERIALS_DIALOG);
    view = Open<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_COMBINE_CONTENT,
        std::any(items->GetPlayerGemsByType(602).front()), WindowStyle::POP_BIG_WINDOW);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->gridDiff.Get()->Object()->Children().empty());
    EXPECT_EQ(view->spDiffBg.Get()->Height(), 0);
}

// Checks which page the opening record chooses and that both pages take their selection from that
// record. Indexes are the quality less one, so material 12 of quality 2 stands at index 1.
TEST_F(MaterialsDialogTest, TheTabsOpenByQualityAndRefillFromTheOpeningRecord)
{
    items->SeedPlayerItem(11, 9);
    items->SeedPlayerItem(16, 2);
    struct Case {
        int32_t id;
        int32_t page;
    } cases[] = { { 16, 1 }, { 11, 0 } };
    // Material 16 has quality 6 and a COMPOSE_TO_ID of 0, so nothing can be made from it and the
    // dialog opens on page 1, decompose. Material 11 can still be combined and opens on page 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto tab = OpenTab(c.id);
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->currentIndex, c.page);
        EXPECT_EQ(Shown(tab->decomposePage), c.page == 1);
        EXPECT_EQ(Shown(tab->combinePage), c.page == 0);
        Close(WindowID::EQUIP_MATERIALS_DIALOG);
    }
    items->SeedPlayerItem(12, 4);
    auto tab = OpenTab(12);
    ASSERT_TRUE(tab);
    auto combine = CombinePage(*tab);
    ASSERT_TRUE(combine);
    EXPECT_EQ(combine->curIndex, 1);
    EXPECT_EQ(Title(WindowID::EQUIP_MATERIALS_DIALOG), "common.equipment.combine");
    // Moves the combine page away from the opening record, to index 2. Without this step the two
    // checks below couldn't tell a refill from a selection that was simply carried over.
    Tap(combine->cells[2].Get()->ObjectPtr());
    EXPECT_EQ(combine->curIndex, 2);
    tab->onTabPage(1, "1");
    auto decompose = DecomposePage(*tab);
    ASSERT_TRUE(decompose);
    EXPECT_EQ(decompose->curIndex, 1) << "the opening record's quality, not the combine page's";
    EXPECT_EQ(Title(WindowID::EQUIP_MATERIALS_DIALOG), "common.breakitem");
    tab->onTabPage(0, "0");
    EXPECT_EQ(combine->curIndex, 1) << "the combine page starts again from the opening record";
    Close(WindowID::EQUIP_MATERIALS_DIALOG);
    tab = OpenTab(11);
    ASSERT_TRUE(tab);
    // Quality 1 can't be broken down any further, so index 0 would be a selection without a use;
    // the page moves up to index 1.
    tab->JumpToDecomposeTab();
    EXPECT_EQ(DecomposePage(*tab)->curIndex, 1) << "quality 1 preselects 2 on the decompose page";
    Close(WindowID::EQUIP_MATERIALS_DIALOG);
    // Closing resets the index to -1, so no page counts as current. The tab pointer held here
    // keeps the object alive for this read.
    EXPECT_EQ(tab->currentIndex, -1);
}

// Opens on material 16, which isn't held, while two of 13 are. The page therefore starts with
// nothing to decompose, and the test then moves to a quality that can be.
TEST_F(MaterialsDialogTest, DecomposingNeedsAPieceAndSendsTheSelectedQuality)
{
    items->SeedPlayerItem(13, 2);
    auto tab = OpenTab(16);
    ASSERT_TRUE(tab);
    auto view = DecomposePage(*tab);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curIndex, 5);
    // The selected record exists even with a count of 0. The missing stock shows as two hidden
    // buttons and the text in their place, not as a null item.
    ASSERT_TRUE(view->curItemVO());
    EXPECT_EQ(view->curItemVO()->count, 0);
    EXPECT_FALSE(Shown(view->btnDecompose));
    EXPECT_FALSE(Shown(view->btnDecomposeAll));
    EXPECT_EQ(Text(view->lblNotEnough), "equipment.material_not_enough");
    EXPECT_EQ(Text(view->lblDecompose), "common.breakitem");
    EXPECT_EQ(Text(view->lblDecomposeAll), "common.breakitem.all");

    // The bare call drops toasts raised while the page opened, since the comparison after the tap
    // is with an exact list.
    Toasts();
    // Index 0 is quality 1, which has nothing below it. The tap is refused with a toast, and the
    // selection stays at 5.
    Tap(view->cells[0].Get()->ObjectPtr());
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.material.decompose.minquality | common_tanhao" }));
    EXPECT_EQ(view->curIndex, 5);
    Tap(view->cells[2].Get()->ObjectPtr());
    EXPECT_EQ(view->curIndex, 2);
    EXPECT_TRUE(Shown(view->btnDecompose));
    EXPECT_FALSE(Shown(view->lblNotEnough));
    // The strip has an entry for each of the six qualities of type 1, although just one of them is
    // held.
    EXPECT_EQ(view->materialList.size(), 6u);
    // One tap sends one request. Its body carries the id of the selected material, 13, and no
    // amount.
    EXPECT_EQ(SentBy([&] { Tap(view->btnDecompose.Get()); }), (std::vector<int32_t> { 13640 }));
    EXPECT_EQ(Body(13640), "{\"m_id\":13}");
}

// Plays the decompose effect directly, without a request to the server. The counts come with the
// selected material first and the made one second: { -1, 3 } means one 13 spent and three 12
// gained.
TEST_F(MaterialsDialogTest, TheDecomposeFlyShowsTheCountsAndUnlocksAtItsEnd)
{
    items->SeedPlayerItem(13, 2);
    auto tab = OpenTab(13);
    ASSERT_TRUE(tab);
    tab->JumpToDecomposeTab();
    auto view = DecomposePage(*tab);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curIndex, 2);
    // The stock is changed before the effect plays, as it would be after a reply: 13 falls from 2
    // to 1 and 12 rises to 3. The strip must show these counts once the fly is over.
    items->SeedPlayerItem(13, 1);
    items->SeedPlayerItem(12, 3);
    view->PlayEffect({ -1 });
    EXPECT_EQ(view->diff_count, (std::array<int32_t, 2> { -1, 0 })) << "a missing entry counts as 0";
    view->PlayEffect({ -1, 3 });
    // While the icon flies, an entry named "DecomposeView" sits in the indicator list and the
    // button is disabled, which keeps a second decompose from starting. The same name has to leave
    // the list at the end, as checked after the wait.
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.count("DecomposeView"));
    EXPECT_FALSE(view->btnDecompose.Get()->IsEnabled());
    EXPECT_TRUE(Shown(view->flyicons[0]));
    EXPECT_TRUE(Window(WindowID::EQUIP_MATERIALS_DIALOG)->head.Get()->backButton.Get()->IsEnabled()) << "back stays usable";
    // Long enough for the fly to finish; the checks before this line see the running effect, those
    // after it the finished one.
    Wait(0.55);
    EXPECT_FALSE(Shown(view->flyicons[0]));
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count("DecomposeView"));
    EXPECT_TRUE(view->btnDecompose.Get()->IsEnabled());
    // Collects the texts of the labels cloned into one cell. Comparing whole lists also catches a
    // leftover clone: PlayEffect ran twice above, yet one text per cell is expected.
    auto texts = [&](size_t cell) {
        std::vector<std::string> out;
        for (const auto& child : view->cells[cell].Get()->Object()->Children())
            if (child->Name() == "flyText(Clone)")
                out.push_back(child->GetComponent<engine::UILabel>()->Text());
        return out;
    };
    // Cell 1 is quality 2, the material gained, and cell 2 is quality 3, the one spent.
    EXPECT_EQ(texts(1), (std::vector<std::string> { "+3" }));
    EXPECT_EQ(texts(2), (std::vector<std::string> { "-1" }));
    EXPECT_EQ(Text(view->cells[1].Get()->lblCount), "3") << "the strip refreshed";
    EXPECT_EQ(Text(view->cells[2].Get()->lblCount), "1");
    EXPECT_EQ(view->curIndex, 2) << "the selection stays";
}

// With 20 slots the tab fills up to 20 with free cells and then to 24 with locked ones. For 12
// pieces that is 8 free and 4 locked, for 22 pieces 0 free and 2 locked. From 24 pieces on no
// placeholder is added, so 26 pieces make 26 cells.
TEST_F(MaterialsDialogTest, TheEquipmentTabShowsFreeAndLockedSlots)
{
    player->playerVO->equip_max_slot = 20;
    struct Case {
        int pieces;
        size_t free, locked;
    } cases[] = { { 12, 8, 4 }, { 22, 0, 2 }, { 24, 0, 0 }, { 26, 0, 0 } };
    // Carried over from case to case, so each case adds just the pieces it lacks. The cases must
    // stay in ascending order, as pieces aren't taken away.
    int owned = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        for (; owned < c.pieces; ++owned)
            Own(9000 + owned, 1001);
        const auto list = StorageBoxListView::parseEquipments();
        const auto count = [&](int32_t id) { return static_cast<size_t>(std::count_if(list.begin(), list.end(), [&](const auto& r) { return r->Id() == id; })); };
        EXPECT_EQ(count(StorageBoxItem::EMPTY_ID), c.free);
        EXPECT_EQ(count(StorageBoxItem::LOCKED_ID), c.locked);
        EXPECT_EQ(list.size(), static_cast<size_t>(c.pieces) + c.free + c.locked);
    }
}

// Type 3 comes before type 1, and inside a type the quality rises. The 11 records leave 5 in the
// last row of six, and 18 - 5 gives 13 empty cells, 24 in total or four full rows.
TEST_F(MaterialsDialogTest, MaterialsComeByTypeFromTheHighestWithCountZeroForTheQualitiesNotHeld)
{
    items->SeedPlayerItem(12, 4);
    items->SeedPlayerItem(15, 4);
    items->SeedPlayerItem(16, 9);
    items->SeedPlayerItem(33, 1);
    EXPECT_EQ(Ids(StorageBoxListView::parseMaterials()),
        (std::vector<std::string> { "31:0", "32:0", "33:1", "34:0", "35:0", "11:0", "12:4", "13:0", "14:0", "15:4", "16:9", "-9999", "-9999", "-9999",
            "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999", "-9999" }))
        << "type 3 lacks quality 6; 11 records and 18 - 5 empty cells";

    auto box = OpenBox(std::any(int32_t { 1 }));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::MATERIAL);
    EXPECT_EQ(Title(WindowID::EQUIP_MATERIALS_DIALOG), "common.storage_box");
    EXPECT_TRUE(box->toggles[1].Get()->Value());
    EXPECT_FALSE(box->toggles[0].Get()->Value());
    struct Cell {
        int32_t id;
        bool mark, count;
        // A cell's expected look: the mark needs enough pieces and a higher quality to make. Four
        // of 15 or 12 qualify, one of 33 is too few, and nine of 16 don't help because 16 composes
        // to nothing. With a count of 0, as for 31, the number is hidden and the icon dark.
        engine::Color icon;
    } cells[] = {
        { 16, false, true, engine::Color::White() },
        { 15, true, true, engine::Color::White() },
        { 12, true, true, engine::Color::White() },
        { 33, false, true, engine::Color::White() },
        { 31, false, false, StorageBoxItem::DARK_ICON },
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.id);
        auto cell = CellOf(*box, c.id);
        ASSERT_TRUE(cell);
        EXPECT_EQ(Shown(cell->mark_m), c.mark);
        EXPECT_EQ(Shown(cell->number), c.count);
        EXPECT_EQ(cell->_ico.Get()->GetColor(), c.icon);
        // The button's default colour has to match the icon, because the button returns the icon
        // to that colour after a press or hover; a mismatch would light up a dark icon.
        EXPECT_EQ(cell->Object()->GetComponent<engine::UIButton>()->DefaultColor(), c.icon);
    }
    EXPECT_EQ(Text(CellOf(*box, 16)->number), "9");

    // A material leads to the materials dialog; back reruns the box on its tab.
    Tap(CellOf(*box, 15)->ObjectPtr());
    EXPECT_TRUE(Current<MaterialsTabView>(WindowID::EQUIP_MATERIALS_DIALOG));
    // The count changes while the materials dialog covers the box. The "10" read after going back
    // shows that the records were parsed again rather than kept from the first showing.
    items->SeedPlayerItem(16, 10);
    Box()->OnBack();
    app.Step();
    // The box and its cells are looked up afresh after the frame, since the earlier pointers
    // describe what was shown before the tap.
    box = Current<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::MATERIAL);
    ASSERT_TRUE(CellOf(*box, 16));
    EXPECT_EQ(Text(CellOf(*box, 16)->number), "10");
}

// Gems run the other way from materials, with the lower type first. The six levels of 601 fill
// indexes 0 to 5, so index 6 is 60201, listed with a count of 0.
TEST_F(MaterialsDialogTest, GemsAscendByTypeAndALevelSixGemIsNotCombined)
{
    items->SeedPlayerItem(60106, 5);
    items->SeedPlayerItem(60105, 2);
    items->SeedPlayerItem(60202, 1);
    EXPECT_EQ(Ids(StorageBoxListView::parseGems()).size(), 9u + 15u) << "six levels of 601, three of 602, then 18 - 3 empty cells";
    EXPECT_EQ(Ids(StorageBoxListView::parseGems())[6], "60201:0");

    auto box = OpenBox(std::any(int32_t { 2 }));
    ASSERT_TRUE(box);
    // On the gem tab the bottom button becomes the showcase: its label and sprite differ from the
    // other tabs, and the crafting animation is hidden.
    EXPECT_EQ(Text(box->lblCraft), "common.showcase");
    EXPECT_EQ(box->spCraft.Get()->SpriteName(), "gem_showcase");
    EXPECT_FALSE(Shown(box->aniCraft));
    auto six = CellOf(*box, 60106);
    ASSERT_TRUE(six);
    EXPECT_FALSE(Shown(six->mark_m));
    EXPECT_EQ(Text(six->gemLevel), "+6");
    // Two of 60105 are enough for a gem's mark, while five of 60106 get none because level 6
    // composes to nothing.
    EXPECT_TRUE(Shown(CellOf(*box, 60105)->mark_m));
    Toasts();
    Tap(six->ObjectPtr());
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.material.combine.maxquality | common_tanhao" }));
    EXPECT_TRUE(Current<StorageBoxListView>(WindowID::EQUIP_MATERIALS_DIALOG));
    // A gem opens the combine page itself, without the two tabs a material gets. Level 5 stands at
    // index 4.
    Tap(CellOf(*box, 60105)->ObjectPtr());
    auto combine = Current<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_TRUE(combine);
    EXPECT_EQ(combine->type, MaterialsCombineView::CELL::GEM);
    EXPECT_EQ(combine->curIndex, 4);
}

// Starts with 12 pieces and 20 slots: 12 held, 8 free and 4 locked cells in four rows. The test
// then raises the slots with the box open and follows one tap on a locked cell and one on a piece.
TEST_F(MaterialsDialogTest, TheEquipmentTabFollowsTheSlotsAndTheBottomButtonCrafts)
{
    player->playerVO->equip_max_slot = 20;
    OwnPieces(12);
    auto box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->CurrentTab, StorageBoxListView::StorageTAB::EQUIPMENT);
    EXPECT_EQ(Text(box->tabLabels[0]), "storagebox.tab.equipment");
    EXPECT_EQ(Text(box->lblCraft), "common.craft");
    EXPECT_TRUE(Shown(box->aniCraft));
    auto list = box->listView.Get();
    // The list is moved off its start on purpose. The check for a nonzero offset matters, as with
    // an offset of 0 the later comparison would hold even if the update had reset the scroll.
    list->dragPanel.Get()->MoveRelative({ 0, 130, 0 });
    const float scrolled = list->OffsetY();
    EXPECT_NE(scrolled, 0.f);
    // Counts in the box's data instead of its visible cells, so the scroll position has no effect
    // on the number.
    auto locked = [&] {
        size_t n = 0;
        for (const auto& row : box->datas)
            for (const auto& r : row)
                n += std::static_pointer_cast<StorageBoxRecord>(r)->IsLocked() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(locked(), 4u);
    // One slot more gives 12 held, 9 free and 4 locked, 25 cells, which need a fifth row. The new
    // value is set before the notification goes out, because the box reads it while handling the
    // update.
    player->playerVO->equip_max_slot = 21;
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<StorageBoxNotification>(StorageBoxNotification::UPDATE_EQUIPMENT_SLOT));
    app.Step();
    EXPECT_EQ(box->datas.size(), 5u) << "25 cells in rows of six";
    EXPECT_EQ(locked(), 4u) << "a locked cell became free and the bag ends in four locked cells again";
    EXPECT_FLOAT_EQ(list->OffsetY(), scrolled) << "the scroll stays";

    // A locked cell offers the equipment bags.
    auto cells = Cells(*box);
    const auto lockedCell = std::find_if(cells.begin(), cells.end(), [](const auto& c) { return c->vo && c->vo->IsLocked(); });
    ASSERT_NE(lockedCell, cells.end());
    EXPECT_TRUE(Shown((*lockedCell)->locked));
    // The recorder is installed for just this one tap. The saved service goes back before the
    // assertions, since a failing ASSERT_TRUE leaves the test at once and would otherwise leave
    // the recorder in place for later tests.
    auto quick = std::make_shared<QuickOffers>();
    auto saved = Service<IQuickWindow>::Get();
    Service<IQuickWindow>::Install(quick);
    Tap((*lockedCell)->ObjectPtr());
    Service<IQuickWindow>::Install(saved);
    EXPECT_EQ(quick->content, "getanduse_item_content");
    ASSERT_TRUE(quick->offer);
    EXPECT_EQ(quick->offer->ids, (std::vector<int32_t> { 4051 }));

    // A piece leads to its gem view.
    Tap(CellOf(*box, 1001)->ObjectPtr());
    EXPECT_EQ(Current<EquipInlayDetail>(WindowID::EQUIP_MATERIALS_DIALOG) != nullptr, true);
}

}

namespace {

// SpentFirst is static, so this runs without the dialog fixture. It puts the selected id's change
// first and keeps the order of the rest, the order in which PlayEffect reads its counts. A
// decompose of 12 listed as 11: +4, 12: -1 therefore comes out as { -1, 4 }.
TEST(MaterialsReplyOrder, TheSelectedMaterialsChangeComesFirstWhateverTheIdOrder)
{
    auto diff = [](int32_t id, int32_t count) { return std::make_shared<ZRClient::ItemVO>(id, count); };
    struct Case {
        const char* name;
        std::vector<ItemPtr> list;
        int32_t selected;
        std::vector<int32_t> counts;
    } cases[] = {
        { "a combine: the spent lower id first", { diff(11, -4), diff(12, 1) }, 11, { -4, 1 } },
        { "a decompose: the made lower id comes first and is moved", { diff(11, 4), diff(12, -1) }, 12, { -1, 4 } },
        { "neither is the selected one", { diff(31, 1), diff(32, 2) }, 11, { 1, 2 } },
        { "one entry", { diff(12, -1) }, 12, { -1 } },
        { "none", {}, 12, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaterialsCombineView::SpentFirst(c.list, c.selected), c.counts) << c.name;
}

}

namespace {

// Decompose-all passes the combine-all gate: the VIP level's row must grant the privilege.
TEST_F(MaterialsDialogTest, DecomposeAllStopsAtTheVipGate)
{
    // The player's level 1 row holds 0 where the level 3 row holds the privilege 8010101. The
    // alert is expected to name level 3, the one row that grants it.
    gds->SetGDSText(GDS::GDS_vip_service, "VIP_LV,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1,VIP_PRIVILEGE_NUM_16\n1,0,0,0\n3,8010101,1,1\n");
    // Five pieces are held, so missing stock can't be what stops the tap; an empty list of
    // requests then comes from the VIP check.
    items->SeedPlayerItem(13, 5);
    player->playerVO->vip = 1;
    auto tab = OpenTab(13);
    ASSERT_TRUE(tab);
    tab->JumpToDecomposeTab();
    auto view = DecomposePage(*tab);
    ASSERT_TRUE(view);
    EXPECT_TRUE(SentBy([&] { Tap(view->btnDecomposeAll.Get()); }).empty());
    auto alert = Alert();
    ASSERT_TRUE(alert);
    // A find at position 0 tests for a prefix: the description starts with the text key, and its
    // parameters, such as viplv=3, follow.
    EXPECT_EQ(alert->desc.rfind("alert.notice.viplv.not.enough", 0), 0u) << alert->desc;
    EXPECT_NE(alert->desc.find("viplv=3"), std::string::npos) << alert->desc;
}

// The same button is tapped twice, first with a worker busy on the blacksmith and then without.
// The first tap ends in an alert and leaves the box open; the second opens the crafting board and
// closes the box.
TEST_F(MaterialsDialogTest, CraftingFromTheBoxWaitsForTheBlacksmithsUpgrade)
{
    Blacksmith();
    auto box = OpenBox(std::any(int32_t { 1 }));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->spCraft.Get()->SpriteName(), "equip_crafting");
    // An upgrade is recognised from a busy building worker on the blacksmith's slot. The ASSERT
    // below confirms that this setup counts as one before the tap relies on it.
    auto job = std::make_shared<ZRClient::Worker>();
    job->type = WorkerType::BUILDING;
    job->setStatus(WorkerStatus::BUSY);
    job->buildingWorker = std::make_shared<ZRClient::BuildingWorker>();
    job->buildingWorker->slot = BLACKSMITH_SLOT;
    city->City.workers.push_back(job);
    ASSERT_TRUE(EquipProxy::IsBlacksmithUpgrade());
    // Empties the record of shown windows, so the next two comparisons hold just what their own
    // tap opened.
    Shows();
    Tap(box->btnCraft.Get());
    app.Step();
    EXPECT_EQ(Shows(), (std::vector<std::string> { "show alert alert npcwindow" }));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.blacksmith.upgrading");
    EXPECT_EQ(alert->title, "common.notice");
    EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
    EXPECT_EQ(alert->alignment, 2);
    EXPECT_TRUE(IsOpen(WindowID::EQUIP_MATERIALS_DIALOG));
    // With the worker list empty the upgrade is over, and the same tap now goes through.
    city->City.workers.clear();
    Tap(box->btnCraft.Get());
    app.Step();
    EXPECT_EQ(Shows(), (std::vector<std::string> { "show equip_type_board_dialog equip_type_board_content popbigwindow" }));
    EXPECT_FALSE(IsOpen(WindowID::EQUIP_MATERIALS_DIALOG));
}

}

namespace {

// The gem page shown in the same window takes the combine mediator's name; back on the
// materials dialog its combine page registers its own again and sends.
TEST_F(MaterialsDialogTest, ACombinePageShownAgainGetsItsMediatorBack)
{
    items->SeedPlayerItem(12, 8);
    items->SeedPlayerItem(60102, 3);
    auto tab = OpenTab(12);
    ASSERT_TRUE(tab);
    auto materials = CombinePage(*tab);
    ASSERT_TRUE(materials);
    // ShowContent on the open window keeps the tab behind the new page, so OnBack can return to
    // the same instance; a separate window would not put the two pages in contact.
    Box()->ShowContent(std::string(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT), std::any(items->GetPlayerGemsByType(601).front()));
    app.Step();
    auto gems = Current<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG);
    ASSERT_TRUE(gems);
    ASSERT_NE(gems, materials);
    EXPECT_FALSE(materials->CombineHandler) << "the gem page's mediator replaced it";
    Box()->OnBack();
    app.Step();
    ASSERT_EQ(Current<MaterialsTabView>(WindowID::EQUIP_MATERIALS_DIALOG), tab);
    EXPECT_TRUE(materials->Object()->ActiveInHierarchy());
    EXPECT_TRUE(materials->IsOnCreate());
    EXPECT_TRUE(materials->CombineHandler);
    EXPECT_EQ(materials->curIndex, 1);
    // The tap shows that the restored handler works and isn't just set: one request goes out, for
    // material 12, the opening record's selection at index 1.
    EXPECT_EQ(SentBy([&] { Tap(materials->btnCombine.Get()); }), (std::vector<int32_t> { 13628 }));
    EXPECT_EQ(Body(13628), "{\"m_id\":12}");
}

}
