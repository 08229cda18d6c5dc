// The material sources dialog in the frame: its rows and where each takes the player.
#include "content/GDSManager.h"
#include "core/services/II18n.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/equip/EquipMaterialGetItem.h"
#include "game/equip/EquipMaterialGetView.h"
#include "game/equip/EquipTemplates.h"
#include "game/mainscene/SceneProxy.h"
#include "tests/game/GameFakes.h"
#include "tests/game/equip/DialogJournal.h"
#include "tests/ui/FrameFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"

namespace {

// Opens the material sources dialog in a real frame, checks its four rows, and clicks their goto
// buttons to see where the player is taken. The opener's window id travels as the dialog's data,
// so that leaving for a source can close that window too. Three records show the outcome of a
// click: shown for dialogs asked for, jumps for map moves, and closed for windows the frame has
// shut. All three also gather entries while a test prepares, so they are cleared just before the
// action when their exact content matters.
class EquipMaterialGetViewTest : public uitest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        auto lib = engine::Resources::Load<PrefabLib>(std::string(PrefabManager::LIB_PATH));
        ASSERT_TRUE(lib);
        EquipTemplates::Register();
        // The dialog's contents have to be in the prefab library before Open, because the frame
        // builds windows from it.
        EquipTemplates::AddTo(*lib);
        auto& facade = ZR::MVC::Facade::Instance();
        facade.RegisterProxy(std::make_shared<GDSManager>());
        facade.RegisterProxy(std::make_shared<SceneProxy>());
        facade.RegisterProxy(city);
        facade.RegisterMediator(shown);
        facade.RegisterMediator(jumps);
        // Texts come back as their keys, which is why the tests below compare labels with keys.
        Service<II18n>::Install(std::make_shared<gametest::EchoI18n>());
        // The map sources jump to the player's own city, so these coordinates reappear in the
        // expected "1:12,34".
        city->City.xCoord = 12;
        city->City.yCoord = 34;
    }
    void TearDown() override
    {
        // Undoes the global installation from SetUp, so the fake does not outlive this test.
        Service<II18n>::Install(nullptr);
        FrameFixture::TearDown();
    }
    // The step after Show lets the frame bring the content up before it is fetched. The result is
    // null when the window is gone or holds another content, so callers assert it first.
    std::shared_ptr<EquipMaterialGetView> Open(std::any opener)
    {
        Show(std::string(WindowID::EQUIPMATERIALGETVIEW_DIALOG), std::string(ContentID::EQUIPMATERIALGETVIEW_CONTENT), std::move(opener),
            std::string(WindowStyle::TRANSFORM_BIG_WINDOW));
        app.Step();
        auto window = frame->GetWindow(std::string(WindowID::EQUIPMATERIALGETVIEW_DIALOG));
        return window ? std::dynamic_pointer_cast<EquipMaterialGetView>(window->getCurrentContent()) : nullptr;
    }
    // Collects just the visible rows and sorts them by type, so that the index of a row equals its
    // source number whatever order the list holds its items in.
    static std::vector<std::shared_ptr<EquipMaterialGetItem>> Rows(const EquipMaterialGetView& view)
    {
        std::vector<std::shared_ptr<EquipMaterialGetItem>> rows;
        for (const auto& item : view.listView.Get()->VisibleItems())
            if (auto row = std::dynamic_pointer_cast<EquipMaterialGetItem>(item); row && row->Visible())
                rows.push_back(row);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->type < b->type; });
        return rows;
    }
    bool IsOpen() const { return frame->HasWindow(std::string(WindowID::EQUIPMATERIALGETVIEW_DIALOG)); }

    std::shared_ptr<CityProxy> city { std::make_shared<CityProxy>() };
    std::shared_ptr<equiptest::DialogJournal> shown { std::make_shared<equiptest::DialogJournal>() };
    std::shared_ptr<gametest::Jumps> jumps { std::make_shared<gametest::Jumps>() };
};

TEST_F(EquipMaterialGetViewTest, TheDialogListsTheFourSourcesWithGotoButtonsSizedToTheirLabels)
{
    const auto view = Open(std::string("equip_materials_dialog"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->id, "equip_materials_dialog");
    const auto title = view->lblTitle.Get();
    EXPECT_EQ(title->Text(), "common.get_material_from.title");
    // The background follows the title's width plus a fixed 230, so a longer translation still
    // fits.
    EXPECT_EQ(view->spTitleBG.Get()->Width(), title->Width() + 230);

    const auto rows = Rows(*view);
    ASSERT_EQ(rows.size(), 4u);
    const char* texts[] = { "common.get_material_from.store", "common.get_material_from.attack_monster", "common.get_material_from.resource",
        "common.get_material_from.vip_quest" };
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        EXPECT_EQ(row.type, static_cast<int32_t>(i));
        EXPECT_EQ(row.lblText.Get()->Text(), texts[i]);
        const auto label = row.lblGoto.Get();
        const auto sprite = row.spGoto.Get();
        EXPECT_EQ(label->Text(), "common.goto");
        EXPECT_EQ(sprite->Width(), label->Width() + 42);
        const auto box = sprite->Object()->GetComponent<engine::BoxCollider>();
        EXPECT_FLOAT_EQ(box->Size().x, static_cast<float>(sprite->Width()));
        // The button grows to the left from its right edge: at a width of 100 the box is centred
        // on -50 and covers -100 to 0. A centre left at 0 would put half the click area outside
        // the sprite.
        EXPECT_FLOAT_EQ(box->Center().x, -static_cast<float>(sprite->Width()) / 2);
        // Text and button share 740 units, so a wider button leaves a narrower text and the two do
        // not overlap.
        EXPECT_EQ(row.lblText.Get()->Width(), 740 - sprite->Width());
    }

    // Binding another kind of source leaves the text alone.
    rows[0]->SetData(std::make_shared<EquipMaterialGetView::EquipMaterialVO>(7));
    EXPECT_EQ(rows[0]->lblText.Get()->Text(), texts[0]);
}

TEST_F(EquipMaterialGetViewTest, EachSourceTakesThePlayerThereAndAllButTheStoreCloseBothDialogs)
{
    struct Case {
        const char* name;
        int32_t type;
        std::vector<std::string> shown, jumps, closed;
        bool open;
    } cases[] = {
        // The store and task pages have no template here: the frame closes their windows at once.
        { "the store keeps both open", 0, { "itemnavigationdialog/item_navigation tab 5 popbigtabwindow" }, {}, { "itemnavigationdialog" }, true },
        { "monsters on the map", 1, {}, { "1:12,34" }, { "equipmaterialgetview_dialog", "equip_materials_dialog" }, false },
        { "resources on the map", 2, {}, { "1:12,34" }, { "equipmaterialgetview_dialog", "equip_materials_dialog" }, false },
        { "VIP quests", 3, { "taskview_dialog/taskview_content 2 popbigwindow" }, {}, { "taskview_dialog", "equipmaterialgetview_dialog", "equip_materials_dialog" },
            false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The store case leaves its dialogs open, so every case starts by closing whatever
        // remains.
        frame->CloseAllOpenWindows();
        app.Step();
        const auto view = Open(std::string("equip_materials_dialog"));
        ASSERT_TRUE(view);
        const auto rows = Rows(*view);
        ASSERT_EQ(rows.size(), 4u);
        // Cleared only after opening, because opening this dialog and closing the previous ones
        // leave entries of their own.
        shown->lines.clear();
        jumps->seen.clear();
        closed.clear();
        // Sends the click to the button's object by message, so the row's own handler and its link
        // to the dialog are covered too.
        engine::UICamera::Notify(rows[static_cast<size_t>(c.type)]->spGoto.Get()->Object(), "OnClick");
        app.Step();
        EXPECT_EQ(shown->lines, c.shown);
        EXPECT_EQ(jumps->seen, c.jumps);
        // The order matters: the dialog itself closes before the one that opened it.
        EXPECT_EQ(closed, c.closed);
        EXPECT_EQ(IsOpen(), c.open);
    }
}

TEST_F(EquipMaterialGetViewTest, WithoutAnOpenerLeavingForASourceClosesNoOtherDialog)
{
    const auto view = Open({});
    ASSERT_TRUE(view);
    // Empty data is accepted and leaves the opener's id unset instead of failing.
    EXPECT_EQ(view->id, std::nullopt);
    closed.clear();
    // Calls the handler directly with the quest source, one of those that close the dialog; no row
    // is needed here.
    view->clickGotoButton(EquipMaterialGetView::VIP_QUEST);
    app.Step();
    EXPECT_EQ(closed, (std::vector<std::string> { "taskview_dialog", "equipmaterialgetview_dialog", "" }));
    EXPECT_FALSE(IsOpen());
}

}
