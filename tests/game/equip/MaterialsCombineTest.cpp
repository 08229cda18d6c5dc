// The combine page on a real frame against the devserver: its strip of six qualities, the
// ingredient cells, the fuse chances and the combine-all gate.
#include "content/GameConfigGDS.h"
#include "game/equip/GemCombineRates.h"
#include "game/equip/MaterialsCombineView.h"
#include "game/equip/MaterialsTemplates.h"
#include "tests/game/equip/EquipGemFixture.h"
#include "tests/support/LogCapture.h"
#include "core/time/Settings.h"
#include "engine/render/ParticleSystem.h"
#include "net/transport/NetIndicatorManager.h"

namespace {

using equipgemtest::EquipGemDialogsTest;

// Type 601 at every level; type 602 lacks level 3.
constexpr const char* GEMS = "GEM_ID,GEM_CLASS,GEM_CLASS_NAME,SHAPE,GEM_BUFF,GEM_POWER,GEM_LEVEL,COMPOSE_TO_ID\n"
                             "60101,601,gem.class.ruby,1,\"{{3010020,1}}\",1,1,60102\n"
                             "60102,601,gem.class.ruby,1,\"{{3010020,2}}\",2,2,60103\n"
                             "60103,601,gem.class.ruby,1,\"{{3010020,3}}\",3,3,60104\n"
                             "60104,601,gem.class.ruby,1,\"{{3010020,4}}\",4,4,60105\n"
                             "60105,601,gem.class.ruby,1,\"{{3010020,5}}\",5,5,60106\n"
                             "60106,601,gem.class.ruby,1,\"{{3010020,6}}\",6,6,0\n"
                             "60201,602,gem.class.opal,1,[],1,1,60202\n"
                             "60202,602,gem.class.opal,1,[],2,2,60204\n"
                             "60204,602,gem.class.opal,1,[],4,4,0\n";
// One chain of six qualities, each composing to the next id. Quality 6 composes to 0, which is why
// it can be shown but not combined.
constexpr const char* MATERIALS = "MATERIAL_ID,MATERIAL_TYPE,MATERIAL_QUALITY,MATERIAL_WEIGHT,COMPOSE_TO_ID\n"
                                  "11,1,1,10,12\n"
                                  "12,1,2,10,13\n"
                                  "13,1,3,10,14\n"
                                  "14,1,4,10,15\n"
                                  "15,1,5,10,16\n"
                                  "16,1,6,10,0\n";

// Builds an item row for every id in the two tables above: type 5 for materials, type 10 for gems.
std::string GemAndMaterialItems()
{
    std::string text = "ID,TYPE,VALUE,NAME,ICON_NAME,ICON_BG,ORG,STORE,ALLIANCE,UNLOCK,USEABLE,MULTI,LINK,LINK_NUM,HIDE\n";
    for (int id = 11; id <= 16; ++id)
        text += std::to_string(id) + ",5,0,item.m" + std::to_string(id) + ",m" + std::to_string(id) + ",,,,,1,0,1,,0,1\n";
    // Listed by hand rather than counted up, because type 602 has no level 3 and so no 60203.
    for (int id : { 60101, 60102, 60103, 60104, 60105, 60106, 60201, 60202, 60204 })
        text += std::to_string(id) + ",10,0,item.g" + std::to_string(id) + ",g" + std::to_string(id) + ",,,,,1,1,1,,0,0\n";
    return text;
}

// Fixture for the combine page. SetUp puts the gem, material and item tables in place; a test then
// seeds holdings, chances and bonus and opens the page last, as the page takes them in when it
// opens. Changes after that have to reach it through a tap or one of its effect methods.
class MaterialsCombineTest : public EquipGemDialogsTest {
public:
    void SetUp() override
    {
        EquipGemDialogsTest::SetUp();
        MaterialsTemplates::Register();
        // The prefab library may not load; the templates are then registered but not added to it.
        if (auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH)))
            MaterialsTemplates::AddTo(*lib);
        gds->SetGDSText(GDS::GDS_equip_gem, GEMS);
        gds->SetGDSText(GDS::GDS_equip_material, MATERIALS);
        gds->SetGDSText(GDS::GDS_items, GemAndMaterialItems());
    }
    // The fuse chances the configuration holds; read once per store, so before opening.
    void Chances(const std::string& text) { gds->SetGDSText(GDS::GDS_gameconfig, "ID,KEY,CONTENT\n170001,gem_composite_probability,\"" + text + "\"\n"); }

    // std::any is read back by its exact type, so the helpers below must pass a shared pointer to
    // the item or gem record itself. That is also what tells a material page from a gem page.
    std::shared_ptr<MaterialsCombineView> OpenWith(std::any data)
    {
        return Open<MaterialsCombineView>(WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_COMBINE_CONTENT, std::move(data), WindowStyle::POP_BIG_WINDOW);
    }
    // An unheld material gets a record with count 0, so the page can be opened on something the
    // player does not own.
    std::shared_ptr<MaterialsCombineView> OpenMaterial(int32_t id)
    {
        auto item = items->getPlayerItemVO(id);
        return OpenWith(item ? item : std::make_shared<ZRClient::ItemVO>(id, 0));
    }
    std::shared_ptr<MaterialsCombineView> OpenGem(int32_t id)
    {
        // Looks for the gem among those held and takes the first match; with none, a record of
        // count 0 stands in for it.
        for (const auto& gem : items->GetPlayerGemList())
            if (gem->ID == id)
                return OpenWith(gem);
        return OpenWith(std::make_shared<ZRClient::EquipGemVO>(id, 0));
    }
    // A cell counts as filled when its icon shows, so this reads what the player sees and not the
    // page's own count.
    static std::vector<bool> Filled(const MaterialsCombineView& view)
    {
        std::vector<bool> out;
        for (const auto& slot : view.slots)
            out.push_back(Shown(slot.icon));
        return out;
    }
    static std::vector<bool> Selected(const MaterialsCombineView& view)
    {
        std::vector<bool> out;
        for (const auto& cell : view.cells)
            out.push_back(Shown(cell.Get()->select));
        return out;
    }
    // Qualities count from 1 and cells from 0: quality 6 is cells[5].
    void TapCell(const MaterialsCombineView& view, int32_t quality) { Tap(view.cells[static_cast<size_t>(quality - 1)].Get()->ObjectPtr()); }
    // Writes the bonus straight into the effect table. Each call replaces the last value, so a
    // loop can go from 10 back to 0.
    void Percent(float value) { properties->effectDic[603002][static_cast<int32_t>(PropertySourceConstants::BUFF)][1] = { 1, 6030020, value }; }
};

// The page opens on material 16, but curIndex 4 means quality 5. Its material 15 is held five
// times, enough for the four cells, so both combine buttons show.
TEST_F(MaterialsCombineTest, AMaterialOpensItsQualityButSixSelectsFiveAndIsRefused)
{
    items->SeedPlayerItem(15, 5);
    items->SeedPlayerItem(16, 9);
    auto view = OpenMaterial(16);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::EQUIP_MATERIALS_DIALOG), "common.equipment.combine");
    EXPECT_EQ(view->curIndex, 4);
    EXPECT_EQ(Selected(*view), (std::vector<bool> { false, false, false, false, true, false }));
    EXPECT_TRUE(Shown(view->btnCombine));
    EXPECT_TRUE(Shown(view->btnCombineAll));
    EXPECT_FALSE(Shown(view->lblNotEnough));
    EXPECT_FALSE(Shown(view->gemGroup));
    EXPECT_EQ(Filled(*view), (std::vector<bool> { true, true, true, true }));
    EXPECT_EQ(Text(view->lblCombine), "common.equipment.combine");
    EXPECT_EQ(Text(view->lblCombineAll), "common.equipment.combine.all");
    EXPECT_EQ(Text(view->lblMore), "common.more");

    // Reading the toasts also empties them, so this call drops the earlier ones and the next check
    // sees the tap alone.
    Toasts();
    TapCell(*view, 6);
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.material.combine.maxquality | common_tanhao" }));
    EXPECT_EQ(view->curIndex, 4) << "the mark stays";

    TapCell(*view, 1);
    EXPECT_EQ(view->curIndex, 0) << "an unowned quality can be chosen";
    // Quality 1 is not held, yet it must still have a record to choose; its count is 0 and no cell
    // fills.
    ASSERT_TRUE(view->curMaterial());
    EXPECT_EQ(view->curMaterial()->id(), 11);
    EXPECT_EQ(Text(view->cells[0].Get()->lblCount), "0");
    EXPECT_FALSE(Shown(view->btnCombine));
    EXPECT_TRUE(Shown(view->lblNotEnough));
    EXPECT_EQ(Text(view->lblNotEnough), "equipment.material_not_enough");
    EXPECT_TRUE(Shown(view->btnMore));
    EXPECT_EQ(Filled(*view), (std::vector<bool> { false, false, false, false }));
}

// A combine takes four pieces. Three fill three cells, and both buttons go away while the way to
// get more stays.
TEST_F(MaterialsCombineTest, AMaterialHeldThreeTimesFillsThreeCellsAndHidesTheButtons)
{
    items->SeedPlayerItem(13, 3);
    auto view = OpenMaterial(13);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curIndex, 2);
    EXPECT_EQ(Filled(*view), (std::vector<bool> { true, true, true, false }));
    EXPECT_FALSE(Shown(view->btnCombine));
    EXPECT_FALSE(Shown(view->btnCombineAll));
    EXPECT_TRUE(Shown(view->btnMore));
    EXPECT_EQ(Text(view->lblTargetName), view->curMaterial()->MaterialTypeName());
    EXPECT_EQ(view->lblTargetName.Get()->Object()->LocalPosition().y, -110);
}

TEST_F(MaterialsCombineTest, SixGemsFillFourCellsAndTheCellButtonsMoveTheChances)
{
    items->SeedPlayerItem(60102, 6);
    auto view = OpenGem(60102);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::EQUIP_MATERIALS_DIALOG), "common.fuse");
    EXPECT_EQ(view->type, MaterialsCombineView::CELL::GEM);
    EXPECT_EQ(view->curIndex, 1);
    EXPECT_TRUE(Shown(view->gemGroup));
    EXPECT_FALSE(Shown(view->btnCombine));
    EXPECT_EQ(Text(view->lblFree), "gem.combine.free");
    EXPECT_EQ(Text(view->lblSafe), "gem.combine.safe");
    // The label shows the level the fuse leads to: the gem is level 2, so the target reads +3.
    EXPECT_EQ(Text(view->lblTargetLevel), "+3");
    EXPECT_EQ(Text(view->cells[1].Get()->level), "+2");

    // The steps run on one page and each starts from the cells the last one left. Cells keep their
    // places: after cells 3 and 0 are emptied, 1 and 2 stay filled, and the next add refills 0.
    struct Step {
        const char* name;
        const char* button; // "add" or "sub", or "" for the opening
        size_t cell;
        std::vector<bool> filled;
        std::string free, safe;
        std::vector<std::string> toasts;
    } steps[] = {
        { "opening", "", 0, { true, true, true, true }, "75%", "100%", {} },
        { "one removed", "sub", 3, { true, true, true, false }, "50%", "75%", {} },
        { "another removed", "sub", 0, { false, true, true, false }, "25%", "50%", {} },
        { "two is the least", "sub", 1, { false, true, true, false }, "25%", "50%", { "toast toaster.fuse.notenough | common_tanhao" } },
        { "added back", "add", 0, { true, true, true, false }, "50%", "75%", {} },
        { "four at most", "add", 3, { true, true, true, true }, "75%", "100%", {} },
    };
    // Four gems give 75% free, three 50% and two 25%, with the safe fuse 25 points higher. Trying
    // to go below two changes nothing but the toast.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Toasts();
        if (std::string(s.button) == "sub")
            Tap(view->slots[s.cell].btnSub.Get());
        else if (std::string(s.button) == "add")
            Tap(view->slots[s.cell].btnAdd.Get());
        EXPECT_EQ(Filled(*view), s.filled);
        // The count ignores position, so a gap between filled cells must not change it.
        EXPECT_EQ(view->FilledCount(), static_cast<int32_t>(std::count(s.filled.begin(), s.filled.end(), true)));
        EXPECT_EQ(Text(view->lblFreeRate), s.free);
        EXPECT_EQ(Text(view->lblSafeRate), s.safe);
        EXPECT_EQ(Toasts(), s.toasts);
        // Each cell offers exactly one of its buttons: remove when filled, add when empty.
        for (size_t i = 0; i < view->slots.size(); ++i) {
            EXPECT_EQ(Shown(view->slots[i].btnSub), s.filled[i]) << i;
            EXPECT_EQ(Shown(view->slots[i].btnAdd), !s.filled[i]) << i;
        }
    }
}

TEST_F(MaterialsCombineTest, AGemHeldOnceHidesTheFuseAndKeepsTheChances)
{
    items->SeedPlayerItem(60101, 1);
    auto view = OpenGem(60101);
    ASSERT_TRUE(view);
    EXPECT_EQ(Filled(*view), (std::vector<bool> { true, false, false, false }));
    EXPECT_FALSE(Shown(view->btnFree));
    EXPECT_FALSE(Shown(view->btnSafe));
    EXPECT_EQ(Text(view->lblNotEnough), "equipment.gem_not_enough");
    EXPECT_EQ(Text(view->lblFreeRate), "") << "nothing written below two";
}

// Both held gems are already in cells, so a free cell is not enough: adding a third is refused and
// the count stays at 2.
TEST_F(MaterialsCombineTest, AddingPastTheHeldCountIsRefused)
{
    items->SeedPlayerItem(60101, 2);
    auto view = OpenGem(60101);
    ASSERT_TRUE(view);
    EXPECT_EQ(Filled(*view), (std::vector<bool> { true, true, false, false }));
    Toasts();
    Tap(view->slots[2].btnAdd.Get());
    EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast toaster.gem.notenough | common_tanhao" }));
    EXPECT_EQ(view->FilledCount(), 2);
}

TEST_F(MaterialsCombineTest, AGemTypeMissingALevelLeavesThatCellWithoutARow)
{
    // Captures from before the page opens, because the warning is logged while the strip is being
    // filled.
    LogCapture log;
    items->SeedPlayerItem(60202, 2);
    auto view = OpenGem(60202);
    ASSERT_TRUE(view);
    // The strip has six entries whatever the table holds; the asserted size protects the cell
    // lookups below.
    ASSERT_EQ(view->itemList.size(), 6u);
    std::vector<int32_t> ids;
    // A level without a gem still gets a record, with ID 0, so code walking the strip need not
    // test for null. Type 602 has levels 1, 2 and 4, hence zeros at the third, fifth and sixth
    // places.
    for (const auto& r : view->itemList) {
        ASSERT_TRUE(r.gem) << "never a null record";
        ids.push_back(r.gem->ID);
    }
    EXPECT_EQ(ids, (std::vector<int32_t> { 60201, 60202, 0, 60204, 0, 0 }));
    EXPECT_EQ(Text(view->cells[2].Get()->level), "");
    EXPECT_TRUE(log.Has(engine::LogType::Warning, "no gem of type 602 at level 3"));
    TapCell(*view, 3);
    EXPECT_FALSE(view->curGem()) << "no current record";
    // No check follows these two taps. What matters is that fusing and adding run through with no
    // current gem.
    Tap(view->btnFree.Get());
    Tap(view->slots[0].btnAdd.Get());
}

TEST_F(MaterialsCombineTest, TheFuseChancesAddThePercentBonusTruncatedAndCapped)
{
    // The bonus scales the chance and the fraction is cut off. Four gems at 10 percent: 75 * 1.1 =
    // 82.5 shows as 82%. The safe fuse adds its 25 points before the bonus: 50 + 25 = 75 also
    // gives 82%, while 75 + 25 = 100 would give 110 and is capped at 100%.
    struct Case {
        int32_t count;
        float percent;
        std::string free, safe;
    } cases[] = {
        { 3, 10, "55%", "82%" },
        { 4, 10, "82%", "100%" },
        { 2, 10, "27%", "55%" },
        { 2, 0, "25%", "50%" },
        { 3, 0, "50%", "75%" },
        { 4, 0, "75%", "100%" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " gems at " + std::to_string(c.percent));
        // Bonus and holdings are set before each opening, and the page is closed at the end of the
        // pass, so every case starts on a fresh page.
        Percent(c.percent);
        items->SeedPlayerItem(60103, c.count);
        auto view = OpenGem(60103);
        ASSERT_TRUE(view);
        EXPECT_EQ(Text(view->lblFreeRate), c.free);
        EXPECT_EQ(Text(view->lblSafeRate), c.safe);
        Close(WindowID::EQUIP_MATERIALS_DIALOG);
    }
}

TEST_F(MaterialsCombineTest, AChanceTableWithoutTheCountStartsFromZero)
{
    // Four gems are filled but the table ends at three, so the base is 0 and not the nearest
    // entry. The safe fuse still adds its 25.
    Chances("[{2,25},{3,50}]");
    items->SeedPlayerItem(60103, 4);
    auto view = OpenGem(60103);
    ASSERT_TRUE(view);
    EXPECT_EQ(Text(view->lblFreeRate), "0%");
    EXPECT_EQ(Text(view->lblSafeRate), "25%");
}

TEST(GemCombineRatesTest, TheTableReadsAsPairsOrAsNone)
{
    LogCapture log;
    EXPECT_EQ(GemCombineRates::Parse(""), (GemCombineRates::Pairs { { 2, 25 }, { 3, 50 }, { 4, 75 } }));
    // Braces serve as well as brackets, and a table that reads is taken as it stands: no entry for
    // three is filled in.
    EXPECT_EQ(GemCombineRates::Parse("{{2,30},{4,90}}"), (GemCombineRates::Pairs { { 2, 30 }, { 4, 90 } }));
    // Plain text, a pair with one number, a string where a number belongs and an unclosed brace:
    // each gives no pairs at all, not a partial table.
    for (const char* bad : { "abc", "[{2}]", "[[2,\"x\"]]", "{" }) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(GemCombineRates::Parse(bad).empty());
    }
    EXPECT_TRUE(log.Has(engine::LogType::Error, "fuse chances do not read"));
    EXPECT_EQ(GemCombineRates::Base({}, 3), 0);
    EXPECT_EQ(GemCombineRates::Base({ { 3, 40 }, { 3, 60 } }, 3), 40) << "the first pair of the count";
}

// Combine-all: the VIP level's row must grant the privilege as a count, and VIP must run.
constexpr const char* VIP = "VIP_LV,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1,VIP_PRIVILEGE_NUM_16\n"
                            "1,0,0,0\n"
                            "2,8010100,5,0\n"
                            "3,8010101,1,1\n";

TEST_F(MaterialsCombineTest, CombineAllNeedsTheVipPrivilegeAndRunningVip)
{
    gds->SetGDSText(GDS::GDS_vip_service, VIP);
    // sent holds the message ids expected from the tap and body the text of message 13628. alert
    // tells the two refusals apart: a level without the privilege brings up the dialog, while
    // having the privilege without running VIP sends nothing and shows no such dialog.
    struct Case {
        const char* name;
        int32_t vip;
        bool active;
        bool all;
        bool alert;
        std::vector<int32_t> sent;
        const char* body;
    } cases[] = {
        { "no row for the level", 9, true, true, true, {}, "none" },
        { "a percent-only privilege", 2, true, true, true, {}, "none" },
        { "the privilege without running VIP", 3, false, true, false, {}, "none" },
        { "the privilege with running VIP", 3, true, true, false, { 13628 }, "{\"m_id\":14,\"m_all\":1}" },
        { "a single combine passes no gate", 1, false, false, false, { 13628 }, "{\"m_id\":14}" },
    };
    // Eight pieces are enough for the four cells, so both buttons are there to tap in every case.
    items->SeedPlayerItem(14, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->playerVO->vip = c.vip;
        // Jobs are cleared for each case, or the VIP job of an earlier one would still be running
        // in the case that needs none.
        city->City.workers.clear();
        if (c.active)
            city->SeedWorker(Job(9101, WorkerType::VIP, static_cast<int32_t>(Settings::ServerTime() + 3600)), false);
        auto view = OpenMaterial(14);
        ASSERT_TRUE(view);
        // Forgets the last dialog shown, so Alert cannot return the one from the case before.
        journal->lastShown.reset();
        const auto sent = SentBy([&] { Tap(c.all ? view->btnCombineAll.Get() : view->btnCombine.Get()); });
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(Body(13628), c.body);
        auto alert = Alert();
        EXPECT_EQ(alert != nullptr, c.alert);
        // A failed EXPECT does not stop the test, so the pointer is tested again before its fields
        // are read.
        if (alert && c.alert) {
            // rfind from position 0 tests for a prefix; whatever follows the key in the text is
            // left open.
            EXPECT_EQ(alert->desc.rfind("alert.notice.viplv.not.enough", 0), 0u) << alert->desc;
            EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
            EXPECT_EQ(alert->alignment, 2);
            EXPECT_EQ(alert->title, "");
        }
        Close(WindowID::EQUIP_MATERIALS_DIALOG);
    }
}

TEST_F(MaterialsCombineTest, TheMaterialEffectRunsOnTheClock)
{
    items->SeedPlayerItem(13, 8);
    auto view = OpenMaterial(13);
    ASSERT_TRUE(view);
    // The stock changes behind the open page, as after a combine: four of quality 3 are spent and
    // one of quality 4 is gained. The page learns of it through the effect call.
    items->SeedPlayerItem(13, 4);
    items->SeedPlayerItem(14, 1);
    // The two entries are the change of the spent quality and of the gained one. This call gives
    // the first alone, and the array must hold 0 for the other.
    view->PlayCombineSucessStepEffect({ -4 });
    EXPECT_EQ(view->diff_count, (std::array<int32_t, 2> { -4, 0 })) << "a missing entry counts as 0";
    view->PlayCombineSucessStepEffect({ -4, 1 });
    // While the effect runs the indicator is up and both buttons are disabled, so no second
    // combine can be started from them. Both are undone together at the end.
    EXPECT_TRUE(NetIndicatorManager::Instance().IndicatorList.count("CombineView"));
    EXPECT_FALSE(view->btnCombine.Get()->IsEnabled());
    EXPECT_FALSE(view->btnCombineAll.Get()->IsEnabled());
    EXPECT_TRUE(view->IsInvoking("ResetState"));
    EXPECT_EQ(Filled(*view), (std::vector<bool> { true, true, true, true }));

    Wait(0.62); // the fly ends: the strip refreshes with the count texts
    EXPECT_EQ(Text(view->cells[2].Get()->lblCount), "4");
    EXPECT_EQ(Text(view->cells[3].Get()->lblCount), "1");
    // Collects the texts of the flying count labels under a cell, found by their clone name. It
    // returns an empty list once they are gone, so it serves for the last check as well.
    auto texts = [&](size_t cell) {
        std::vector<std::string> out;
        for (const auto& child : view->cells[cell].Get()->Object()->Children())
            if (child->Name() == "flyText(Clone)")
                if (auto l = child->GetComponent<engine::UILabel>())
                    out.push_back(l->Text());
        return out;
    };
    // Cell 3 is the gained quality 4 and cell 2 the spent quality 3, so each text appears over the
    // cell whose count it explains.
    EXPECT_EQ(texts(3), (std::vector<std::string> { "+1" }));
    EXPECT_EQ(texts(2), (std::vector<std::string> { "-4" }));
    EXPECT_TRUE(Shown(view->successEffect));
    EXPECT_TRUE(view->IsInvoking("RestoreState"));
    EXPECT_FALSE(view->btnCombine.Get()->IsEnabled()) << "restored only later";

    Wait(0.2); // past 0.72 s: the icons were cleared
    Wait(0.4); // past the 0.5 s after the fly: restored
    // 0.62 + 0.2 + 0.4 = 1.22 s have passed by now, beyond the fly and the half second after it.
    EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count("CombineView"));
    EXPECT_TRUE(view->btnCombine.Get()->IsEnabled());
    EXPECT_FALSE(Shown(view->successEffect));
    Wait(0.2);
    EXPECT_TRUE(texts(3).empty()) << "the count texts go when they have moved";
}

TEST_F(MaterialsCombineTest, AFuseSucceedsOnlyWhenTheNextLevelsCountRose)
{
    struct Case {
        const char* name;
        // New counts by item id. The page still knows six of 60102 and none of 60103, so a 60103
        // of 1 is a rise and means success, while 0 is no change. The other item in the first case
        // must not be taken for the result.
        ZR::IdCounts inventory;
        std::string toast;
        bool particles;
    } cases[] = {
        { "two changed, the lucky item beside them", { { "60102", 2 }, { "60103", 1 }, { "44001", 0 } }, "toaster.fuse.success", false },
        { "only the spent gems changed", { { "60102", 2 } }, "toaster.fuse.miss", true },
        { "the next level listed unchanged", { { "60102", 2 }, { "60103", 0 } }, "toaster.fuse.miss", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts are put back for each case, so the comparison starts from six and none every
        // time.
        items->SeedPlayerItem(60102, 6);
        items->SeedPlayerItem(60103, 0);
        auto view = OpenGem(60102);
        ASSERT_TRUE(view);
        Toasts();
        // The outcome shows at once in the toast and the particles: a miss plays them and empties
        // the cells, a success does not play them. Both lock the fuse buttons until the wait below
        // is over.
        view->PlayGemCombineEffect(c.inventory);
        EXPECT_EQ(Toasts(), (std::vector<std::string> { "toast " + c.toast + " | common_tanhao" }));
        EXPECT_FALSE(view->btnFree.Get()->IsEnabled());
        EXPECT_FALSE(view->btnSafe.Get()->IsEnabled());
        EXPECT_EQ(view->slotParticles[0].Get()->IsPlaying(), c.particles);
        if (c.particles) {
            EXPECT_EQ(Filled(*view), (std::vector<bool> { false, false, false, false })) << "reset at once";
        }
        Wait(1.2);
        EXPECT_TRUE(view->btnFree.Get()->IsEnabled());
        EXPECT_FALSE(view->slotParticles[0].Get()->IsPlaying());
        EXPECT_FALSE(NetIndicatorManager::Instance().IndicatorList.count("CombineView"));
        Close(WindowID::EQUIP_MATERIALS_DIALOG);
    }
}

TEST_F(MaterialsCombineTest, AFreeFuseSendsTheFilledCount)
{
    items->SeedPlayerItem(60102, 6);
    auto view = OpenGem(60102);
    ASSERT_TRUE(view);
    // Six are held and four are filled at opening; removing one leaves three, so the number sent
    // can be neither the stock nor the full set.
    Tap(view->slots[3].btnSub.Get());
    EXPECT_EQ(SentBy([&] { Tap(view->btnFree.Get()); }), (std::vector<int32_t> { 13633 }));
    // Looks for the one field in the body and leaves the others open; the body is printed if the
    // field is not there.
    EXPECT_NE(Body(13633).find("\"gem_count\":3"), std::string::npos) << Body(13633);
}

}
