// One button of the radial menu and the menu's mediator: filling a button, tapping it
// once, finding it by its icon; new title lines and the explore points on the explore
// button.
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "game/hud/MenuListMediator.h"
#include "game/hud/MenuListNotifications.h"
#include "game/map/MapTypeConstants.h"
#include "tests/game/hud/MenuFixture.h"

namespace hudtest {
namespace {

using Where = MenuList::IN_WHERE;

// One menu is reused for all the cases, so each pass also shows that filling a button again
// replaces what the pass before it left there.
TEST_F(MenuTest, AFilledButtonShowsItsIconCaptionAndColouredSecondLine)
{
    auto menu = Menu(Where::IN_MAP);
    auto item = menu->items[0].Get();
    auto desc = item->lblDesc.Get();
    // No case's colour string yields this value, so a label that kept its colour can't be mistaken
    // for one that was given a new one.
    const engine::Color before { 0.1f, 0.2f, 0.3f, 0.4f };
    struct Case {
        const char* name;
        ZRView::MenuItemVO entry;
        const char* sprite;
        int side;
        bool descShown;
        engine::Color color;
    };
    // The first six hex digits are red, green and blue: "47FDFFFF" gives 0x47 / 255, about 0.28,
    // for red. In "47FDFG00" the sixth character is no hex digit, so the whole string is rejected
    // and the label keeps its colour instead of taking a part of it.
    const Case cases[] = {
        { "enabled, coloured", { "common.explore", "7 - 30", "ico_mapexploer", nullptr, true, nullptr, "47FDFFFF" }, "ico_mapexploer", 89, true,
            { 0x47 / 255.f, 0xFD / 255.f, 0xFF / 255.f, 1 } },
        { "disabled: the grey icon", { "common.attack", "", "ico_attack", nullptr, false, nullptr, "ff0000" }, "ico_attack_gray", 89, false,
            { 1, 0, 0, 1 } },
        { "the gold icon is smaller", { "common.gold", "x", "ico_gold", nullptr, true, nullptr, "" }, "ico_gold", 88, true, before },
        { "no six hex digits: the colour stays", { "t", "x", "ico_scout", nullptr, true, nullptr, "47FDFG00" }, "ico_scout", 89, true, before },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The colour outlives a refill, so it is put back before each pass; otherwise a rejected
        // string would be compared with the colour of the pass before.
        desc->SetColor(before);
        auto record = Record({});
        record->Add(c.entry);
        menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
        Opened();
        EXPECT_EQ(item->ico.Get()->SpriteName(), c.sprite);
        EXPECT_EQ(item->ico.Get()->Width(), c.side);
        EXPECT_EQ(item->ico.Get()->Height(), c.side);
        // The stored name stays the plain one even when the icon on screen is the "_gray" sprite,
        // so the two must not be used for one another.
        EXPECT_EQ(item->s_name, c.entry.spriteName);
        EXPECT_EQ(item->label.Get()->Text(), c.entry.title);
        EXPECT_EQ(desc->Object()->ActiveSelf(), c.descShown);
        if (c.descShown) {
            EXPECT_EQ(desc->Text(), c.entry.desc);
        }
        EXPECT_EQ(desc->GetColor(), c.color);
        EXPECT_FALSE(item->icoMask.Get()->Object()->ActiveSelf()) << "no progress: no mask";
        EXPECT_EQ(item->canClose(), c.entry.enable);
    }
}

// The fill is a callback of the entry that receives the mask sprite. Having one is also what makes
// the mask visible, while an entry without one leaves it hidden.
TEST_F(MenuTest, TheProgressMaskIsShownAndFilledOnlyWhenTheEntryHasAFill)
{
    auto menu = Menu(Where::IN_MAP);
    auto item = menu->items[0].Get();
    std::vector<std::shared_ptr<engine::UISprite>> filled;
    auto record = Record({});
    record->Add({ "t", "", "ico_mapexploer", nullptr, true, [&](const std::shared_ptr<engine::UISprite>& s) { filled.push_back(s); } });
    menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
    Opened();
    // The number of fill calls is left open. Stopping here on an empty list matters because back()
    // on it would be undefined.
    ASSERT_FALSE(filled.empty());
    EXPECT_EQ(filled.back(), item->icoMask.Get());
    EXPECT_TRUE(item->icoMask.Get()->Object()->ActiveSelf());

    // A button without a mask is filled without one: the fill is not called.
    filled.clear();
    // Clearing the reference makes this a button without a mask. SetData is then called directly,
    // so nothing but the fill of this one button runs.
    item->icoMask.Reset();
    item->SetData("ico_mapexploer", "t", "", nullptr, true, [&](const std::shared_ptr<engine::UISprite>& s) { filled.push_back(s); }, "");
    EXPECT_TRUE(filled.empty());
}

// The callbacks note whether the menu is open at the moment they run, which fixes the order of
// close and callback. No frame is stepped between a tap and its check, so the close has to travel
// through the notification and the mediator to HideMenu within the click itself.
TEST_F(MenuTest, AnEnabledButtonClosesTheMenuFirstAndEveryButtonActsOnce)
{
    auto menu = Menu(Where::IN_CITY);
    auto& facade = ZR::MVC::Facade::Instance();
    // The main scene's part: the proxy's close reaches this menu.
    struct Forward final : ZR::MVC::Mediator {
        explicit Forward(std::shared_ptr<MenuList> m) : Mediator("Forward"), menu(std::move(m)) { }
        ZR::MVC::NotificationInterests ListNotificationInterests() override
        {
            return { { HideMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                          menu->HideMenu(std::dynamic_pointer_cast<HideMenuListNotification>(n)->slot);
                      } } };
        }
        std::shared_ptr<MenuList> menu;
    };
    // Without this mediator the close would be sent but would not reach the menu, and the callback
    // would find it still open.
    facade.RegisterMediator(std::make_shared<Forward>(menu));
    std::vector<std::string> journal;
    auto record = Record({});
    record->Add({ "go", "", "ico_upgrade", [&] { journal.push_back(std::string("upgrade, open ") + (menu->Visible() ? "yes" : "no")); }, true });
    record->Add({ "why", "", "ico_train", [&] { journal.push_back(std::string("locked, open ") + (menu->Visible() ? "yes" : "no")); }, false });
    record->Add({ "none", "", "ico_research", nullptr, true });

    menu->ShowMenu(record, {}, std::any(int32_t { 5 }));
    Opened();
    auto locked = menu->items[1].Get();
    // A disabled button runs its callback with the menu left open. The second tap adds nothing to
    // the journal, because the first one has used up the button's action.
    locked->OnClick();
    locked->OnClick();
    EXPECT_EQ(journal, (std::vector<std::string> { "locked, open yes" })) << "a disabled button explains once";
    EXPECT_TRUE(menu->Visible());
    menu->items[2].Get()->OnClick();
    EXPECT_TRUE(menu->Visible()) << "a button without a callback does nothing";

    // Tapped through its button, bound in the template.
    journal.clear();
    auto upgrade = menu->items[0].Get();
    // Going through the UIButton rather than OnClick also checks that the template tied the two
    // together.
    upgrade->Object()->GetComponent<engine::UIButton>()->HandleClick();
    EXPECT_EQ(journal, (std::vector<std::string> { "upgrade, open no" })) << "closed before the callback";
    upgrade->OnClick();
    EXPECT_EQ(journal.size(), 1u);

    // Filled again, it acts again.
    menu->ShowMenu(record, {}, std::any(int32_t { 5 }));
    Opened();
    menu->items[0].Get()->OnClick();
    EXPECT_EQ(journal.size(), 2u);
}

// The lookup compares the sprite on screen. Slots 0 and 2 both show "ico_scout", and the lower
// slot wins.
TEST_F(MenuTest, AButtonIsFoundByTheIconItShowsInSlotOrder)
{
    auto menu = Menu(Where::IN_MAP);
    auto record = Record({});
    record->Add({ "a", "", "ico_scout", nullptr, true });
    record->Add({ "b", "", "ico_mapexploer", nullptr, false });
    record->Add({ "c", "", "ico_scout", nullptr, true });
    menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
    EXPECT_EQ(menu->GetMenuItemByIcoName("ico_scout"), menu->items[0].Get());
    EXPECT_FALSE(menu->GetMenuItemByIcoName("ico_mapexploer")) << "a disabled button shows grey";
    EXPECT_EQ(menu->GetMenuItemByIcoName("ico_mapexploer_gray"), menu->items[1].Get());
    EXPECT_FALSE(menu->GetMenuItemByIcoName("ico_attack"));
    menu->HideMenu(-1);
    Opened();
    EXPECT_EQ(menu->GetMenuItemByIcoName("ico_scout"), menu->items[0].Get()) << "hidden buttons are found too";
}

// Both menus live at once and share one mediator name. Creating the map menu second is enough to
// move the mediator over to it.
TEST_F(MenuTest, TheNewestMenuViewOwnsTheMediatorWhichRetitlesIt)
{
    auto& facade = ZR::MVC::Facade::Instance();
    auto city = Menu(Where::IN_CITY);
    auto map = Menu(Where::IN_MAP);
    auto mediator = std::dynamic_pointer_cast<MenuListMediator>(facade.RetrieveMediator(std::string(MenuListMediator::NAME)));
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->MenuList(), map);

    auto record = Record({ "ico_bookmark" }, MapTypeConstants::FOOD);
    record->titles = { "X:1 Y:2", "300" };
    map->ShowMenu(record, {}, std::any(int32_t { 0 }));
    // The opening has not been stepped through here. The menu counts as open from ShowMenu on, so
    // new lines are accepted while the rings are still filling.
    facade.SendNotification(std::make_shared<UpdateMenuListTitleNotification>(std::vector<std::string> { "X:1 Y:2", "250", "c", "past" }));
    EXPECT_EQ(map->titleList[1].Get()->Text(), "250");
    EXPECT_EQ(map->titleList[2].Get()->Text(), "c");
    // Sent by name alone, the notification brings no list of lines, which empties the labels
    // instead of leaving the last texts.
    DefaultNotication::Send(UpdateMenuListTitleNotification::NAME);
    EXPECT_EQ(map->titleList[0].Get()->Text(), "") << "no lines: emptied";
}

// Costs and limits come from the rows the fixture loads: 3 cells at a cost of 3 make 9, and 7
// points of at most 20 fill the mask to 0.35.
TEST_F(MenuTest, NewExplorePointsReachTheExploreButtonOfAShownMenu)
{
    auto menu = Menu(Where::IN_MAP);
    player->playerVO->currentViewPoint = 7;
    // Cell (103, 200) is three cells from the city at (100, 200); 3 points a cell.
    const auto Show = [&](bool enable) {
        auto record = Record({});
        // The fill does nothing, but its presence makes the mask visible. The fill amount is thus
        // left to the notification.
        record->Add({ "common.explore", "old", "ico_mapexploer", nullptr, enable, [](const auto&) { }, "ffffff" });
        record->x = 103;
        record->y = 200;
        record->obj = MapTypeConstants::NONE;
        menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
        Opened();
    };
    Show(true);
    auto item = menu->items[0].Get();
    // Emptied first, so that the 0.35 below can come from nothing but the notification.
    item->icoMask.Get()->SetFillAmount(0);
    DefaultNotication::Send(DefaultNotication::UPDATE_MAPEXPLORE_POINT);
    EXPECT_EQ(item->lblDesc.Get()->Text(), "[47FDFF] 7 [FF0000]- 9");
    EXPECT_FLOAT_EQ(item->icoMask.Get()->FillAmount(), 7.f / 20);

    struct Case {
        const char* name;
        bool enable;
        bool sceneShown;
    };
    // A disabled explore button shows "ico_mapexploer_gray", so a search for the plain icon name
    // passes it by.
    const Case cases[] = {
        { "the explore button disabled: not found", false, true },
        { "the menu's scene hidden", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hostObject->SetActive(true);
        Show(c.enable);
        // The scene is hidden after the menu has opened, so what stops the update is the inactive
        // scene and not a menu that was never shown.
        hostObject->SetActive(c.sceneShown);
        item->lblDesc.Get()->SetText("old");
        item->icoMask.Get()->SetFillAmount(0);
        // 30 points would change both the text and the fill, so an update that got through would
        // be noticed.
        player->playerVO->currentViewPoint = 30;
        DefaultNotication::Send(DefaultNotication::UPDATE_MAPEXPLORE_POINT);
        EXPECT_EQ(item->lblDesc.Get()->Text(), "old");
        EXPECT_EQ(item->icoMask.Get()->FillAmount(), 0);
    }
}

}
}
