// The VIP dialog on a real frame: its pages and dots, a page's privilege rows, the
// swipes between pages and the activation seen while it is open.
#include "content/LanguageManager.h"
#include "content/resources/PrefabLib.h"
#include "content/resources/PrefabManager.h"
#include "content/tables/GDS.h"
#include "core/mvc/DefaultNotication.h"
#include "core/services/II18n.h"
#include "core/services/Service.h"
#include "core/time/Settings.h"
#include "core/utils/Formatter.h"
#include "engine/Resources.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "game/property/PropertyProxy.h"
#include "game/purchase/VIPItem.h"
#include "game/purchase/VIPProxy.h"
#include "game/purchase/VIPTemplates.h"
#include "game/purchase/VIPView.h"
#include "net/records/CityRecords.h"
#include "tests/game/catalogue/CatalogueFixture.h"
#include "tests/game/catalogue/DialogFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/list/ZRListView.h"
#include <map>
#include <string>
#include <vector>

namespace {

// Translations are their keys followed by their arguments.
struct Texts final : II18n {
    // A std::map iterates in key order, so the arguments come out sorted by name whatever order
    // the caller added them in: day 0 and point 1,500 read "day=0 point=1,500".
    std::string T(std::string_view key, const std::map<std::string, std::string>& pairs) override
    {
        std::string text(key);
        for (const auto& [k, v] : pairs)
            text += " " + k + "=" + v;
        return text;
    }
    // Every key counts as translated, so code that asks first doesn't take its path for a missing
    // text.
    bool Contain(std::string_view) override { return true; }
};

constexpr const char* HEADER = "VIP_LV,VIPLVUP_COUNT,VIPLVUP_COUNT_END,VIP_PRIVILEGE_1,VIP_PRIVILEGE_NUM_1,VIP_PRIVILEGE_2,VIP_PRIVILEGE_NUM_2,"
                               "VIP_PRIVILEGE_3,VIP_PRIVILEGE_NUM_3,VIP_PRIVILEGE_4,VIP_PRIVILEGE_NUM_4\n";

// Ten levels; level 1 and 2 differ: food up, free speed-up new, wood gone at 2, stone equal.
std::string TenLevels()
{
    std::string csv = HEADER;
    csv += "1,0,100,2012012,10,8010041,0,2011012,5,2013011,7\n";
    csv += "2,100,1000,2012012,20,8010041,300,2011012,0,2013011,7\n";
    // Levels 3 to 10 are alike: one food percentage, the other columns empty and a band end of 0,
    // which is what the progress text of level 10 is checked against.
    for (int level = 3; level <= 10; ++level)
        csv += std::to_string(level) + ",0,0,2012012,30,0,0,0,0,0,0\n";
    return csv;
}

// The tests change the records the view reads, such as the player, the city's job or the level
// pairs. Then they open the dialog, refresh it or send the notification that makes it read them
// again.
class VIPViewTest : public cataloguetest::DialogTest<cataloguetest::CatalogueTest> {
public:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Service<II18n>::Install(std::make_shared<Texts>());
        FrameTemplates::Register();
        VIPTemplates::Register();
        auto lib = std::make_shared<PrefabLib>();
        FrameTemplates::AddTo(*lib);
        VIPTemplates::AddTo(*lib);
        engine::Resources::Register<PrefabLib>(std::string(PrefabManager::LIB_PATH), lib);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PrefabManager>());
        ZR::MVC::Facade::Instance().RegisterProxy(vip);
        ZR::MVC::Facade::Instance().RegisterProxy(std::make_shared<PropertyProxy>());
        // Both tables have to be in place before a dialog opens, as its pages and login points
        // come from them.
        gds->SetGDSText(GDS::GDS_vip_service, TenLevels());
        gds->SetGDSText(GDS::GDS_vip_cwlogin_point, "CWLOGIN,CWLOGIN_END,REWARD\n1,3,1500\n3,100,2500\n");
        MakeFrame();
        Settings::SetServerTime(1000);
        app.Step();
    }
    void TearDown() override
    {
        // Input, language and the text service are global, so a test has to put them back. The
        // text service goes only after the dialogs that may still use it are destroyed.
        engine::Input::Reset();
        LanguageManager::SetCurrentLanguage(LanguageConstants::en);
        DestroyObjects();
        Service<II18n>::Install(nullptr);
        CatalogueTest::TearDown();
        engine::Resources::Clear();
    }

    std::shared_ptr<VIPView> Open(int32_t level, int32_t exp = 0, int32_t days = 1)
    {
        // The view takes level, points and days from the player record, so they are set before it
        // opens. One frame passes before the view is fetched and one more before the test gets it.
        player->playerVO->vip = level;
        player->playerVO->vip_exp = exp;
        player->playerVO->vip_continu_day = days;
        ZRFrameManager::Open(WindowID::VIPVIEW_DIALOG, ContentID::VIPVIEW_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
        app.Step();
        auto view = Current<VIPView>(WindowID::VIPVIEW_DIALOG);
        app.Step();
        return view;
    }
    static std::vector<std::string> Dots(const VIPView& view)
    {
        std::vector<std::string> out;
        // A dot reads as its name, "@" and its x cut to a whole number, plus "*" when lit:
        // "8@152*" is a lit ninth dot when the centre is at 0.
        for (const auto& p : view.pagePointsParent.Get()->Children())
            out.push_back(p->Name() + "@" + std::to_string(static_cast<int>(p->LocalPosition().x))
                + (p->GetComponent<engine::UISprite>()->SpriteName() == "common_lighton" ? "*" : ""));
        return out;
    }
    static std::shared_ptr<VIPItem> Page(VIPView& view, int index)
    {
        auto list = view.listView.Get();
        // Asks the view directly for the item at an index, so a page can be checked without
        // scrolling to it. The cast gives null for an item of another type.
        return std::dynamic_pointer_cast<VIPItem>(view.ItemForRowAtIndexPath(*list, index));
    }
    // "name:curr unit|next unit flags" of each shown row, in the grid's order of names.
    static std::map<std::string, std::string> Rows(const VIPItem& page)
    {
        // Keyed by object name, so the result is sorted by name and two rows with the same name
        // would collapse into one.
        std::map<std::string, std::string> out;
        for (const auto& o : page.grid.Get()->Object()->Children()) {
            const auto row = o->GetComponent<VIPPrivilegeItem>();
            std::string flags = std::string(Shown(row->valueNew) ? " new" : "") + (Shown(row->valueImg) ? " img" : "") + (Shown(row->valueUp) ? " up" : "");
            out[o->Name()] = Text(row->lblName) + ":" + Text(row->currNumber) + Text(row->currUnit) + "|" + Text(row->nextNumber) + Text(row->nextUnit) + flags;
        }
        return out;
    }
    void Pointer(float x, float y, bool down)
    {
        // One frame passes per call, so a press, a move and a release reach the view as separate
        // steps.
        engine::Input::InjectMousePosition({ x, y });
        engine::Input::InjectMouseButton(0, down);
        app.Step();
    }
    int Focused(const VIPView& view) const { return view.listView.Get()->FocusedItemIndex(); }

    std::shared_ptr<VIPProxy> vip { std::make_shared<VIPProxy>() };
};

TEST_F(VIPViewTest, TenRowsGiveNinePagesAndDotsAndTheTopLevelFocusesTheLast)
{
    const auto view = Open(10, 250, 2);
    ASSERT_TRUE(view);
    EXPECT_EQ(Title(WindowID::VIPVIEW_DIALOG), "common.vip");
    // A page compares two neighbouring levels: page 0 is 1 to 2 and page 8 is 9 to 10, so ten rows
    // give nine pages.
    EXPECT_EQ(view->vipCount, 9);
    ASSERT_TRUE(view->levels);
    ASSERT_EQ(view->levels->size(), 9u);
    EXPECT_EQ(view->levels->front(), (std::pair<int32_t, int32_t> { 1, 2 }));
    EXPECT_EQ(view->levels->back(), (std::pair<int32_t, int32_t> { 9, 10 }));
    EXPECT_EQ(view->GetTotalNum(*view->listView.Get()), 9);
    const float cx = view->pagePointCenterX;
    std::vector<std::string> dots;
    // The dots sit 38 apart around the centre: the first is 4 * 38 = 152 to its left and the last
    // 152 to its right. Page 8 has the focus, so dot 8 is lit.
    for (int i = 0; i < 9; ++i)
        dots.push_back(std::to_string(i) + "@" + std::to_string(static_cast<int>(cx - 4 * 38 + 38 * i)) + (i == 8 ? "*" : ""));
    EXPECT_EQ(Dots(*view), dots);
    // No page starts at level 10, so the focus stops at the last one, index 8, instead of going to
    // 9.
    EXPECT_EQ(Focused(*view), 8);
    EXPECT_EQ(view->currentIndex, 8);
    EXPECT_EQ(Text(view->vipLevel), "10\nVIP");
    EXPECT_EQ(Text(view->nextLevelText), "11");
    EXPECT_EQ(Text(view->percentText), "250/0") << "level 10 has no band end: no division";
    EXPECT_FLOAT_EQ(view->percent.Get()->Value(), 0);
    // The 2,500 belongs to the band that starts at day 3, one past the 2 days set in the player
    // record.
    EXPECT_EQ(Text(view->loginTomorrow), "common.next_day_vip_points day=2 point=2,500");
    EXPECT_EQ(Text(view->activeVIPText), "common.activevip");

    player->playerVO->vip = 2;
    player->playerVO->vip_continu_day = 0;
    const auto low = view;
    // Clearing and filling again makes the open view read the changed player record.
    low->clearData();
    low->initData();
    EXPECT_EQ(Text(low->percentText), "250/1,000");
    // 250 / 1000: the fill is measured from zero and not from the band's start at 100, which would
    // give 150 / 900.
    EXPECT_FLOAT_EQ(low->percent.Get()->Value(), 0.25f);
    EXPECT_EQ(Focused(*low), 1);
    // Zero days lie below the first band, which starts at 1, yet its 1,500 points are shown.
    EXPECT_EQ(Text(low->loginDays), "common.continue.login day=0 point=1,500");

    player->playerVO->vip = 11;
    // Here the notification alone brings the refresh. Level 11 has no row, so the 250 points show
    // as 0 as well.
    DefaultNotication::Send(DefaultNotication::PLAYER_STATUS_CHANGE);
    EXPECT_EQ(Text(low->percentText), "0/0") << "no row for the level";
    EXPECT_EQ(Focused(*low), 8);
}

TEST_F(VIPViewTest, APageListsTheNextLevelsPrivilegesNewOnesFirst)
{
    const auto view = Open(1);
    ASSERT_TRUE(view);
    const auto page = Page(*view, 0);
    ASSERT_TRUE(page);
    EXPECT_EQ(Text(page->currLevel), "common.vip 1");
    EXPECT_EQ(Text(page->nextLevel), "common.vip 2");
    // For this privilege the table holds 0 at level 1 and 300 at level 2, but the row shows 300
    // and 600: 300 is added on both sides.
    const std::string free300 = Formatter::FormatTime1(300, false), free600 = Formatter::FormatTime1(600, false);
    // Columns 4, 2, 1 from the last: stone (equal) "0", the new free speed-up renames it
    // "1" and takes "0", food up is "2"; wood at 0 next is left out.
    EXPECT_EQ(Rows(*page), (std::map<std::string, std::string> {
                               { "0", "effect.building_freespeed:" + free300 + "|" + free600 + " new img" },
                               { "1", "effect.stone_income:7|7" },
                               { "2", "effect.food_income:10%|20% up" },
                           }));
    EXPECT_EQ(page->count, 3);
    // Three rows don't exceed the minimum, so the drag area keeps MIN_DRAG_HEIGHT. A centre at
    // minus half the height puts its top edge at 0.
    EXPECT_FLOAT_EQ(page->dragView.Get()->Size().y, VIPItem::MIN_DRAG_HEIGHT);
    EXPECT_FLOAT_EQ(page->dragView.Get()->Center().y, -VIPItem::MIN_DRAG_HEIGHT / 2);

    const auto last = Page(*view, 8);
    EXPECT_EQ(Rows(*last).size(), 1u) << "levels 9 and 10 share one privilege";
    // The page is asked for again after this change, because its rows are built from the level
    // pair when the item is requested.
    view->levels->back() = { 9, 11 };
    EXPECT_TRUE(Rows(*Page(*view, 8)).empty()) << "no row for the next level lists nothing";
}

TEST_F(VIPViewTest, OnlyAWideFlatSwipePagesAndItExpiresAfterFourSeconds)
{
    const auto view = Open(1);
    ASSERT_TRUE(view);
    // The start is reported between the press and the move, so the shift counts from (500, 300).
    // The button is still down when the focus is checked.
    const auto drag = [&](float x, float y) {
        Pointer(500, 300, true);
        view->VIPItemDragStarted();
        Pointer(500 + x, 300 + y, true);
    };
    drag(-90, 0);
    EXPECT_EQ(Focused(*view), 0) << "90 px";
    Pointer(410, 300, false);
    EXPECT_EQ(view->touchfirst, engine::Vector2 {}) << "released";

    // 150 across would be wide enough, but 100 of vertical movement asks for 200 across.
    drag(-150, 100);
    EXPECT_EQ(Focused(*view), 0) << "not twice the vertical move";
    Pointer(350, 400, false);

    drag(150, 0);
    EXPECT_EQ(Focused(*view), 0) << "nothing before the first page";
    Pointer(650, 300, false);

    // Wide, flat and to the left: the page turns during the move, before the button is released.
    drag(-150, 0);
    EXPECT_EQ(Focused(*view), 1);
    EXPECT_EQ(view->currentIndex, 1);
    // The button stays down through this wait, so the start point is cleared by time and not by a
    // release.
    Advance(0.5, 0.05);
    EXPECT_EQ(view->touchfirst, engine::Vector2 {}) << "reset 0.32 s on";
    Pointer(350, 300, false);

    Pointer(500, 300, true);
    view->VIPItemDragStarted();
    // The pointer doesn't move and isn't released, so the jump of the server clock is what ends
    // this swipe.
    Settings::SetServerTime(Settings::ServerTime() + 4);
    app.Step();
    EXPECT_EQ(view->touchfirst, engine::Vector2 {}) << "4 s of server time";
}

TEST_F(VIPViewTest, RightToLeftASwipeToTheRightMovesOnAndTheDotsCountFromTheEnd)
{
    LanguageManager::SetCurrentLanguage(LanguageConstants::ar);
    const auto view = Open(1);
    ASSERT_TRUE(view);
    // Right to left, the lit dot is 8 minus the page, so page 1 below lights dot 7, while the
    // list's own index still counts up from 0.
    EXPECT_EQ(view->currentIndex, 8) << "page 0 lights the last dot";
    Pointer(500, 300, true);
    view->VIPItemDragStarted();
    // The same move to the right finds no page to go to from page 0 when reading left to right;
    // here it leads to page 1.
    Pointer(650, 300, true);
    EXPECT_EQ(Focused(*view), 1);
    EXPECT_EQ(view->currentIndex, 7);
}

TEST_F(VIPViewTest, ActivationWhileOpenHidesTheAnimationAndShowsTheTime)
{
    const auto view = Open(1);
    ASSERT_TRUE(view);
    // The box is the label's parent. It is a lambda because the state is read twice, before and
    // after the activation.
    const auto box = [&] { return view->remainTime.Get()->Object()->Parent()->ActiveSelf(); };
    EXPECT_TRUE(Shown(view->activeAnimation));
    EXPECT_FALSE(box());
    ZRServer::ApiJobVO job;
    job.id = 1;
    job.type = 70;
    // A start in the past, an end 600 s ahead and status 1 together make isVipActive() true.
    job.start_time = Settings::ServerTime() - 10;
    job.end_time = Settings::ServerTime() + 600;
    job.status = 1;
    city->SeedWorker(job, false);
    // Seeding only changes the city's data; this notification tells the open view to look at it.
    DefaultNotication::Send(DefaultNotication::VIP_WORKER_UPDATE);
    EXPECT_FALSE(Shown(view->activeAnimation));
    EXPECT_TRUE(box());
    DefaultNotication::Send(DefaultNotication::WORKER_DOING);
    // The expected text is worked out from the same job at the same server time, so the check
    // needs no fixed number.
    EXPECT_EQ(Text(view->remainTime), Formatter::FormatTime(VIPProxy::VipWorker()->Lefttime(), false));
}

}
