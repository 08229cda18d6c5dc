// The radial menu's records and names: the button and menu records, the 72 icon
// constants, the proxy's two notifications and the building circle's widget lists.
#include "core/mvc/Facade.h"
#include "core/mvc/Mediator.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/hud/CircleBody.h"
#include "game/hud/CircleMenuProxy.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "game/hud/MenuListItemVO.h"
#include "game/hud/MenuListNotifications.h"
#include "tests/support/EmptyFacade.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Neighbouring strings all differ, so two swapped constructor arguments would show. The short form
// leaves out the last three and gets an enabled button with no fill and the usual colour.
TEST(MenuRecordsTest, AButtonRecordTakesItsValuesInConstructorOrder)
{
    int runs = 0, filled = 0;
    const ZRView::MenuItemVO item("common.upgrade", "3/5", "ico_upgrade", [&] { ++runs; }, false, [&](const auto&) { ++filled; }, "47FDFFFF");
    EXPECT_EQ(item.title, "common.upgrade");
    EXPECT_EQ(item.desc, "3/5");
    EXPECT_EQ(item.spriteName, "ico_upgrade");
    EXPECT_FALSE(item.enable);
    EXPECT_EQ(item.color, "47FDFFFF");
    item.action();
    // The lambda does not look at the sprite it gets, so null will do here.
    item.processIco(nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(filled, 1);

    const ZRView::MenuItemVO plain("t", "", "ico_scout", nullptr);
    EXPECT_TRUE(plain.enable);
    EXPECT_FALSE(plain.processIco);
    EXPECT_EQ(plain.color, ZRView::MenuItemVO::USUAL_COLOR) << "the colour every menu passes";
}

// Clearing empties the texts but not the list: four lines stay four and do not go back to the
// initial three. Entries keep the order in which they were added, which is the order of the fan.
TEST(MenuRecordsTest, AMenuStartsWithThreeEmptyTitlesAndAClearKeepsTheLineCount)
{
    ZRView::MenuListItemVO menu;
    EXPECT_EQ(menu.titles, (std::vector<std::string> { "", "", "" }));
    EXPECT_FALSE(menu.obj.has_value());
    EXPECT_FALSE(menu.marchLine);
    menu.Add({ "a", "", "ico_scout", nullptr });
    menu.Add({ "b", "", "ico_attack", nullptr });
    ASSERT_EQ(menu.menuList.size(), 2u);
    EXPECT_EQ(menu.menuList[1].spriteName, "ico_attack") << "in fan order";
    menu.titles = { "X:1 Y:2", "300", "", "four" };
    menu.Clear();
    EXPECT_TRUE(menu.menuList.empty());
    EXPECT_EQ(menu.titles, (std::vector<std::string> { "", "", "", "" }));
}

// Names must be unique but sprites need not be. With four sprites used twice, 72 names come down
// to 68 sprites, so a sprite alone does not always tell which constant was meant.
TEST(MenuRecordsTest, SeventyTwoIconsOfWhichFourPairsShareASprite)
{
    const auto& all = MenuItemIcoConstants::ALL;
    ASSERT_EQ(all.size(), 72u);
    std::set<std::string_view> names;
    std::map<std::string_view, std::vector<std::string_view>> bySprite;
    for (const auto& e : all) {
        // insert reports false for a name already in the set, which is how a duplicate is caught.
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_EQ(e.sprite.substr(0, 4), "ico_") << e.name;
        bySprite[e.sprite].push_back(e.name);
    }
    std::vector<std::vector<std::string_view>> shared;
    for (const auto& [sprite, owners] : bySprite)
        if (owners.size() > 1)
            shared.push_back(owners);
    // The groups come out of the map in the order of their sprites, so they are sorted by name to
    // match the list below. Inside a pair the order is still that of the table.
    std::sort(shared.begin(), shared.end());
    const std::vector<std::vector<std::string_view>> pairs = {
        { "CITY_TROOP_INFO", "TROOP_INFO" },
        { "MARKET", "RESOURCE_HELP" },
        { "RALLY", "DECLARE_WAR" },
        { "REINFORCE", "VIEW_REINFORCE" },
    };
    EXPECT_EQ(shared, pairs);

    struct Case {
        std::string_view constant, sprite;
    };
    // The misspelt names and sprites are the buttons' real identities.
    const Case cases[] = {
        { MenuItemIcoConstants::DESTORY, "ico_demolish" },
        { MenuItemIcoConstants::OCCUPY, "ico_occpy" },
        { MenuItemIcoConstants::MAP_EXPLORE, "ico_mapexploer" },
        { MenuItemIcoConstants::ENTER_CITY, "ico_goto_city2" },
        { MenuItemIcoConstants::THRONE_TITLES, "ico_throne_tile" },
        { MenuItemIcoConstants::CASTLE_SKIN, "ico_buff" },
        { MenuItemIcoConstants::USER_INFO, "ico_lord_info" },
        { MenuItemIcoConstants::TRAP, "ico_trap_collect" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.constant, c.sprite);
}

// What reaches the main scene's side of the two notifications.
struct Heard final : ZR::MVC::Mediator {
    // The mediator stores what arrives instead of checking it, so the test can look at number,
    // order and content afterwards. A notification of another type is stored too, as null or as
    // -99.
    Heard() : Mediator("Heard") { }
    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        return {
            { ShowMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) { shows.push_back(std::dynamic_pointer_cast<ShowMenuListNotification>(n)); } },
            { HideMenuListNotification::NAME, [this](const ZR::MVC::NotificationPtr& n) {
                 auto hide = std::dynamic_pointer_cast<HideMenuListNotification>(n);
                 // -99 is a slot the test does not send, so a wrong type can't be taken for the -1
                 // that means any slot.
                 hides.push_back(hide ? hide->slot : -99);
             } },
        };
    }
    std::vector<std::shared_ptr<ShowMenuListNotification>> shows;
    std::vector<int32_t> hides;
};

// The proxy touches no view; its two calls become notifications that a mediator picks up. The
// facade is shared by the whole process, so it is emptied before the test and again after it, or
// the proxy and mediator would leak into the next one.
TEST(MenuRecordsTest, TheProxySendsTheShowWithItsRecordPlaceAndParameterAndTheHideWithItsSlot)
{
    testsupport::EmptyFacade();
    auto& facade = ZR::MVC::Facade::Instance();
    // Instance() looks the proxy up in the facade, so it is null until one has been registered and
    // is then that very object.
    EXPECT_FALSE(CircleMenuProxy::Instance());
    auto proxy = std::make_shared<CircleMenuProxy>();
    facade.RegisterProxy(proxy);
    EXPECT_EQ(CircleMenuProxy::Instance(), proxy);
    auto heard = std::make_shared<Heard>();
    facade.RegisterMediator(heard);

    auto record = std::make_shared<ZRView::MenuListItemVO>();
    CircleMenuProxy::Instance()->ShowMenu(record, { 1, 2, 3 }, std::any(int32_t { 12 }));
    ASSERT_EQ(heard->shows.size(), 1u);
    ASSERT_TRUE(heard->shows[0]);
    // The same record object arrives and not a copy, so a change to it by the receiver would be
    // seen by the sender.
    EXPECT_EQ(heard->shows[0]->itemVO, record);
    EXPECT_EQ(heard->shows[0]->pos, (engine::Vector3 { 1, 2, 3 }));
    EXPECT_EQ(std::any_cast<int32_t>(heard->shows[0]->obj), 12);
    CircleMenuProxy::Instance()->HideMenu(7);
    CircleMenuProxy::Instance()->HideMenu(CircleMenuProxy::ANY_SLOT);
    EXPECT_EQ(heard->hides, (std::vector<int32_t> { 7, -1 }));
    testsupport::EmptyFacade();
}

// The two lists are filled from the single references when the object becomes active, in a fixed
// order that code using an index relies on. The bookmark button is set as well but is in neither
// list.
TEST(MenuRecordsTest, ABuildingCircleListsItsCaptionsAndButtonsInfoUpgradeActionActionOne)
{
    engine::Application app { engine::Clock::Mode::Manual };
    auto object = engine::SceneObject::Create("circle");
    // Switched off before the component is added, so that the references can be set first. On an
    // active object the lists would be built before there was anything to put in them.
    object->SetActive(false);
    auto body = object->AddComponent<CircleBody>();
    const char* names[] = { "info", "upgrade", "action", "action1", "bookmark" };
    std::vector<std::shared_ptr<engine::UILabel>> labels;
    std::vector<std::shared_ptr<engine::UIButton>> buttons;
    for (const char* name : names) {
        auto child = engine::SceneObject::Create(name, object);
        labels.push_back(child->AddComponent<engine::UILabel>());
        buttons.push_back(child->AddComponent<engine::UIButton>());
    }
    body->lblInfo = labels[0];
    body->lblUpgrade = labels[1];
    body->lblAction = labels[2];
    body->lblAction1 = labels[3];
    body->btnInfo = buttons[0];
    body->btnUpgrade = buttons[1];
    body->btnAction = buttons[2];
    body->btnAction1 = buttons[3];
    body->btnBookmark = buttons[4];
    // This is the step that builds the lists, so it has to come after the last reference is set.
    object->SetActive(true);
    // The sizes are asserted first, since the loop below indexes both lists up to 3.
    ASSERT_EQ(body->lables.size(), 4u);
    ASSERT_EQ(body->buttons.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(body->lables[i].Get(), labels[i]) << names[i];
        EXPECT_EQ(body->buttons[i].Get(), buttons[i]) << names[i];
    }
    // Destroyed by hand while the application, a local declared earlier, still exists.
    engine::SceneObject::DestroyImmediate(object);
}

}
