// The radial menu view through its template on the manual clock: the fan of buttons, the
// title lines by scene and map kind, the ring animations with the message upwards, the
// close and its parking, the position in the city and on the map.
#include "game/hud/MarchLineMenu.h"
#include "game/map/MapTypeConstants.h"
#include "game/march/MarchLineVO.h"
#include "tests/game/hud/MenuFixture.h"
#include "tests/support/LogCapture.h"
#include <optional>

namespace hudtest {
namespace {

using Where = MenuList::IN_WHERE;

// The step between neighbours is the smaller of 45 and 160 / n degrees, and button i stands at
// step * ((n - 1) / 2 - i), so the fan is centred on 0 and runs from top to bottom.
TEST_F(MenuTest, TheFanSpreadsAtMost160DegreesWithNeighboursAtMost45ApartAndIconsUpright)
{
    auto menu = Menu(Where::IN_CITY);
    ASSERT_EQ(menu->items.size(), 10u);
    // The tutorial finds the buttons as "CircleMenu_" + the slot's name, counted from 0:
    // its "CircleMenu_slot1" is the button after a building's information.
    for (size_t i = 0; i < menu->slots.size(); ++i)
        EXPECT_EQ("CircleMenu_" + menu->slots[i].Get()->Name(), "CircleMenu_slot" + std::to_string(i));
    struct Case {
        size_t n;
        std::vector<float> angles;
    };
    // For n = 3, 160 / 3 is over 45, so the step is 45. For n = 5 it is 32 and the first button
    // stands at 2 * 32 = 64; for n = 8 it is 20, which gives 3.5 * 20 = 70.
    const Case cases[] = {
        { 1, { 0 } },
        { 3, { 45, 0, -45 } },
        { 4, { 60, 20, -20, -60 } },
        { 5, { 64, 32, 0, -32, -64 } },
        { 8, { 70, 50, 30, 10, -10, -30, -50, -70 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        menu->ShowMenu(Record(std::vector<std::string>(c.n, "ico_upgrade")), {}, std::any(int32_t { 3 }));
        Opened();
        EXPECT_TRUE(menu->circle.Get()->Object()->ActiveSelf());
        EXPECT_TRUE(menu->circle1.Get()->Object()->ActiveSelf());
        // The loop covers every slot, not just the first n, since a slot without an entry must
        // have its button switched off.
        for (size_t i = 0; i < menu->items.size(); ++i) {
            auto button = Button(*menu, i);
            ASSERT_EQ(button->ActiveSelf(), i < c.n) << i;
            if (i >= c.n)
                continue;
            const float a = c.angles[i];
            // Euler angles may come back as 315 where -45 is meant. Angle() brings both to the
            // same value before they are compared.
            EXPECT_NEAR(Angle(menu->slots[i].Get()->LocalEulerAngles().z), a, 1e-3) << i;
            // The slot is turned by its fan angle and the button has to cancel that turn, so its
            // rotation in the world is 0.
            EXPECT_NEAR(Angle(button->Rotation().EulerAngles().z), 0, 1e-3) << "upright " << i;
            const float rad = a * 3.14159265f / 180;
            // The buttons lie on a circle of radius 175 around the view, with angle 0 to the
            // right. At 60 degrees that is about (87.5, 151.6).
            ExpectNear(menu->Object()->InverseTransformPoint(button->Position()), { 175 * std::cos(rad), 175 * std::sin(rad), 0 }, "place " + std::to_string(i));
        }
    }

    // No entries: no rings, no buttons.
    menu->ShowMenu(Record({}), {}, std::any(int32_t { 3 }));
    Opened();
    EXPECT_FALSE(menu->circle.Get()->Object()->ActiveSelf());
    EXPECT_FALSE(menu->circle1.Get()->Object()->ActiveSelf());
    for (const auto& item : menu->items)
        EXPECT_FALSE(item.Get()->Object()->ActiveSelf());
}

// The step is worked out from the ten slots in use and not from the twelve entries: 160 / 10 = 16
// and 4.5 * 16 = 72. Twelve would have put the first button at about 73.3. The surplus entries are
// dropped and the menu still opens.
TEST_F(MenuTest, MoreEntriesThanSlotsLayOutTheSlotsAndAreLoggedOnce)
{
    auto menu = Menu(Where::IN_CITY);
    // The capture starts before ShowMenu, and the count is read after the opening has run, so a
    // message repeated on each frame would be caught too.
    LogCapture log;
    menu->ShowMenu(Record(std::vector<std::string>(12, "ico_upgrade")), {}, std::any(int32_t { 3 }));
    Opened();
    EXPECT_EQ(log.Count("12 entries for 10 slots"), 1);
    EXPECT_TRUE(menu->Visible());
    // Ten at 16 degrees apart.
    EXPECT_NEAR(Angle(menu->slots[0].Get()->LocalEulerAngles().z), 72, 1e-3);
    EXPECT_NEAR(Angle(menu->slots[9].Get()->LocalEulerAngles().z), -72, 1e-3);
    for (const auto& item : menu->items)
        EXPECT_TRUE(item.Get()->Object()->ActiveSelf());
}

// Each kind of map target has its own rule for which entry a title stands beside. The cases pair a
// rule with its fallback, and the fallbacks differ: a monster without a bookmark sends title 0 to
// the fixed place, while an attackable field without one leaves title 0 where it was.
TEST_F(MenuTest, TheTitlesGoBesideTheirButtonsByTheMapKind)
{
    auto menu = Menu(Where::IN_MAP);
    const engine::Vector3 fixed { -75, 47, 0 };
    // A title at entry k on line i, or at the fixed place; shift: the resource icon's 24.
    struct Spot {
        size_t title;
        std::optional<size_t> entry;
        int line;
        float shift;
    };
    using Kind = MapTypeConstants;
    struct Case {
        const char* name;
        Kind kind;
        std::vector<std::string> sprites;
        int32_t param;
        std::vector<Spot> spots;
        const char* icon; // title 1's "ico", when set
    };
    const Case cases[] = {
        { "a city: the city entry and the skin", Kind::CITY, { "ico_scout", "ico_goto_city2", "ico_buff" }, 0, { { 0, 1, 0, 0 }, { 1, 2, 0, 24 } }, "" },
        { "a city without a skin: the bookmark takes title 0", Kind::CITY, { "ico_goto_city2", "ico_bookmark_fav" }, 0, { { 0, 1, 0, 0 } }, nullptr },
        { "a monster: the bookmark, past the scan tower", Kind::MONSTER, { "ico_scan_maptower", "ico_bookmark_ene", "ico_attack" }, 2, { { 0, 1, 0, 0 } },
            nullptr },
        { "a monster without a bookmark: the fixed place", Kind::MONSTER, { "ico_scan_maptower", "ico_attack" }, 2, { { 0, std::nullopt, 0, 0 } }, nullptr },
        { "an own field: title 1 on the troops' return", Kind::FOOD, { "ico_bookmark", "ico_tile_details", "ico_troopback" }, 0,
            { { 0, 0, 0, 0 }, { 1, 2, 0, 24 } }, "ico_food" },
        { "an enemy's field without an attack: the last entry a line higher", Kind::WOOD, { "ico_bookmark", "ico_scout", "ico_tile_details" }, 2,
            { { 0, 0, 0, 0 }, { 1, 2, 1, 24 } }, "ico_wood" },
        { "a free field: the occupy entry", Kind::STONE, { "ico_occpy", "ico_bookmark" }, 0, { { 0, 1, 0, 0 }, { 1, 0, 0, 24 } }, "ico_stone" },
        { "an attackable field without a bookmark: title 0 stays", Kind::ORE, { "ico_attack", "ico_scout" }, 1, { { 1, 0, 0, 24 } }, "ico_ore" },
        { "an own field without a return entry: the fixed places", Kind::GOLD, { "ico_tile_details" }, 0,
            { { 0, std::nullopt, 0, 0 }, { 1, std::nullopt, 0, 24 } }, "ico_gold" },
        { "a march: the lord's entry, title 2 above it", Kind::MARCH_ROUTE, { "ico_recall", "ico_lord_info" }, 0, { { 0, 1, 0, 0 }, { 2, 1, 1, 0 } },
            nullptr },
        { "another's march: the troops' entry", Kind::MARCH_ROUTE, { "ico_troop_info", "ico_bookmark" }, 2, { { 0, 0, 0, 0 }, { 2, 0, 1, 0 } }, nullptr },
        { "a march with neither: the default rule", Kind::MARCH_ROUTE, { "ico_marchspeed", "ico_bookmark" }, 0, { { 0, 1, 0, 0 } }, nullptr },
        { "an alliance building: the stay entry", Kind::ALLIANCE_BUILDING, { "ico_bookmark", "ico_residecity" }, 0, { { 0, 0, 0, 0 }, { 1, 1, 0, 24 } },
            "ico_alliancecity_defense" },
        { "the throne: the default rule", Kind::THRONE, { "ico_throne_info", "ico_bookmark_fri" }, 0, { { 0, 1, 0, 0 } }, nullptr },
        { "no entries: title 0 at the fixed place", Kind::THRONE, {}, 0, { { 0, std::nullopt, 0, 0 } }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is shared by the cases, and a place left by the one before could pass for a
        // right one. No rule yields 999, so a title still there was not moved.
        for (size_t t = 0; t < menu->titleList.size(); ++t)
            Title(*menu, t)->SetLocalPosition({ 999, 999, 0 });
        auto icon = Title(*menu, 1)->Find("ico")->GetComponent<engine::UISprite>();
        // A case with a null icon expects to find this marker again, meaning that its rule must
        // not touch the sprite.
        icon->SetSpriteName("unset");
        auto record = Record(c.sprites, c.kind);
        // All three lines have text, so hiding of empty lines plays no part in where the titles
        // go.
        record->titles = { "a", "b", "c" };
        menu->ShowMenu(record, {}, std::any(c.param));
        Opened();
        for (const Spot& s : c.spots) {
            // The expected place is taken from the button as it now stands, so these cases follow
            // the fan if its radius or step is changed.
            const engine::Vector3 at = s.entry ? Beside(*menu, *s.entry, s.line) : fixed;
            ExpectNear(Title(*menu, s.title)->LocalPosition(), at + engine::Vector3 { s.shift, 0, 0 }, "title " + std::to_string(s.title));
        }
        for (size_t t = 0; t < menu->titleList.size(); ++t) {
            // Titles without a spot are checked as well: a rule that places one title must not
            // move the others.
            const bool placed = std::any_of(c.spots.begin(), c.spots.end(), [&](const Spot& s) { return s.title == t; });
            if (!placed) {
                ExpectNear(Title(*menu, t)->LocalPosition(), { 999, 999, 0 }, "title " + std::to_string(t) + " stays");
            }
        }
        EXPECT_EQ(icon->SpriteName(), c.icon ? c.icon : "unset");
    }
}

// The panel depends on the kind of the target and not on the entries. "ico_lord_info" has a rule
// that places titles and "ico_recall" alone has not, yet the panel is shown and filled for both.
TEST_F(MenuTest, TheMarchPanelShowsOnlyForAMarchFilledWithItsLineFoundOrNot)
{
    auto menu = Menu(Where::IN_MAP);
    auto panel = menu->marchLineMenu.Get();
    ASSERT_TRUE(panel);
    auto line = std::make_shared<ZRClient::MarchLineVO>();
    line->obj_id = 42;
    for (const std::vector<std::string>& sprites : { std::vector<std::string> { "ico_lord_info" }, std::vector<std::string> { "ico_recall" } }) {
        SCOPED_TRACE(sprites.front());
        // Emptied on each pass, otherwise the line set in the first pass would satisfy the check
        // in the second.
        panel->vo.reset();
        auto record = Record(sprites, MapTypeConstants::MARCH_ROUTE);
        record->marchLine = line;
        menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
        Opened();
        EXPECT_TRUE(panel->Object()->ActiveSelf());
        // Pointers are compared, so the panel must hold the very line of the record and not a
        // copy.
        EXPECT_EQ(panel->vo, line);
    }
    // Nothing is stepped before the check: ShowMenu itself has to hide the panel, not the end of
    // the opening.
    menu->ShowMenu(Record({ "ico_bookmark" }, MapTypeConstants::CITY), {}, std::any(int32_t { 2 }));
    EXPECT_FALSE(panel->Object()->ActiveSelf()) << "another menu hides it";
    // The panel is brought back first, so that the close has something to hide. This record
    // carries no line, and the panel is shown all the same.
    menu->ShowMenu(Record({ "ico_lord_info" }, MapTypeConstants::MARCH_ROUTE), {}, std::any(int32_t { 0 }));
    Opened();
    ASSERT_TRUE(panel->Object()->ActiveSelf());
    menu->HideMenu(-1);
    EXPECT_FALSE(panel->Object()->ActiveSelf()) << "the close hides it";
}

// In the city the information entry is the one that counts, so a bookmark there draws no title. On
// the map an empty kind leaves the titles alone.
TEST_F(MenuTest, TitlesAreOnlyPlacedInTheCityAtTheInfoEntryAndOnTheMapWithAKind)
{
    struct Case {
        const char* name;
        Where where;
        std::vector<std::string> sprites;
        std::any kind;
        std::optional<size_t> entry;
    };
    // std::any gives its value back only for the exact type, so a kind stored as int32_t needs a
    // path of its own beside one stored as MapTypeConstants.
    const Case cases[] = {
        { "city: the information entry", Where::IN_CITY, { "ico_upgrade", "ico_building_info" }, {}, 1 },
        { "city without it", Where::IN_CITY, { "ico_upgrade", "ico_bookmark" }, {}, std::nullopt },
        { "map without a kind", Where::IN_MAP, { "ico_bookmark" }, {}, std::nullopt },
        { "map, the kind as an integer", Where::IN_MAP, { "ico_scout", "ico_bookmark" }, std::any(int32_t { 11 }), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto menu = Menu(c.where);
        // A marker that no placement rule produces, so a title left alone can be told from one
        // that was placed.
        Title(*menu, 0)->SetLocalPosition({ 999, 999, 0 });
        menu->ShowMenu(Record(c.sprites, c.kind), {}, std::any(int32_t { 4 }));
        Opened();
        ExpectNear(Title(*menu, 0)->LocalPosition(), c.entry ? Beside(*menu, *c.entry, 0) : engine::Vector3 { 999, 999, 0 }, "title 0");
    }
}

// Texts are written as soon as the menu is shown, but the labels stay off until the opening ends,
// and then just those with text come on.
TEST_F(MenuTest, TitleLinesShowOnlyWithTextOnceOpenAndUpdateOnlyWhileOpen)
{
    auto menu = Menu(Where::IN_MAP);
    auto record = Record({ "ico_bookmark" }, MapTypeConstants::FOOD);
    record->titles = { "X:1 Y:2", "", "extra", "past the labels" };
    // A menu that is not open ignores new lines, so a late update can't write into a closed view.
    menu->UpdateTitle({ "closed" });
    EXPECT_EQ(menu->titleList[0].Get()->Text(), "") << "closed: untouched";
    menu->ShowMenu(record, {}, std::any(int32_t { 0 }));
    const std::vector<std::string> texts = { "X:1 Y:2", "", "extra" };
    for (size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(menu->titleList[t].Get()->Text(), texts[t]);
        EXPECT_FALSE(Title(*menu, t)->ActiveSelf()) << "hidden while opening " << t;
    }
    Opened();
    for (size_t t = 0; t < 3; ++t)
        EXPECT_EQ(Title(*menu, t)->ActiveSelf(), !texts[t].empty()) << t;

    // A list shorter than the labels clears the rest. Title 2 held "extra" and must not keep it
    // beside the new line.
    menu->UpdateTitle({ "one" });
    EXPECT_EQ(menu->titleList[0].Get()->Text(), "one");
    EXPECT_EQ(menu->titleList[2].Get()->Text(), "") << "past the list: emptied";
    menu->UpdateTitle({});
    for (size_t t = 0; t < 3; ++t)
        EXPECT_EQ(menu->titleList[t].Get()->Text(), "") << t;
}

// The opening runs in sequence: first ring, second ring, then the buttons and the message
// together. The start values are checked before a frame is stepped, since ShowMenu has to empty
// the rings itself.
TEST_F(MenuTest, TheButtonsAppearWhenTheSecondRingHasFilledThenTheMessageGoesUp)
{
    auto menu = Menu(Where::IN_MAP);
    auto content = menu->content.Get();
    auto circle = menu->circle.Get(), circle1 = menu->circle1.Get();
    const double start = app.GetClock().TimeExact();
    menu->ShowMenu(Record({ "ico_bookmark", "ico_scout" }, MapTypeConstants::CITY), { 3, 9, 4 }, std::any(int32_t { 2 }));
    EXPECT_TRUE(menu->Visible());
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(circle->FillAmount(), 0);
    EXPECT_EQ(circle1->FillAmount(), 0);
    // On the map the view takes x and z of the given position as its own x and y, so (3, 9, 4)
    // becomes (3, 4) and the 9 is dropped.
    ExpectNear(menu->Object()->LocalPosition(), { 3, 4, 0 }, "placed at once");

    std::optional<double> appeared, firstFull;
    while (app.GetClock().TimeExact() - start < 0.4) {
        app.Step();
        // Just the first frame with a full ring is kept; later frames would push the time back.
        if (!firstFull && circle->FillAmount() == 1)
            firstFull = app.GetClock().TimeExact() - start;
        if (!appeared && content->ActiveSelf()) {
            appeared = app.GetClock().TimeExact() - start;
            EXPECT_EQ(circle1->FillAmount(), 1);
            EXPECT_TRUE(Button(*menu, 0)->ActiveInHierarchy());
        }
    }
    ASSERT_TRUE(firstFull && appeared);
    // A frame lasts 1/128 s, about 0.0078, so the tolerance of 0.015 allows for nearly two frames.
    EXPECT_NEAR(*firstFull, 0.1, 0.015);
    EXPECT_NEAR(*appeared, 0.21, 0.015);
    ASSERT_EQ(host->heard.size(), 1u);
    // Both times are read from the same clock, and a message one frame late would be off by
    // 0.0078, far more than 1e-9.
    EXPECT_NEAR(host->heard[0] - start, *appeared, 1e-9) << "in the same frame";
}

// Closing runs the rings in the reverse order of the opening, and the view is moved away last,
// once the first ring is empty. Moved earlier, the draining rings would not be seen.
TEST_F(MenuTest, TheCloseHidesTheButtonsAtOnceDrainsTheRingsAndParksTheView)
{
    auto menu = Menu(Where::IN_MAP);
    menu->ShowMenu(Record({ "ico_bookmark" }, MapTypeConstants::CITY), { 3, 9, 4 }, std::any(int32_t { 2 }));
    Opened();
    // The z of 7 is set by hand to show that parking replaces y and keeps x and z.
    menu->Object()->SetLocalPosition({ 3, 4, 7 });
    menu->HideMenu(-1);
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(menu->content.Get()->ActiveSelf());
    EXPECT_EQ(menu->circle.Get()->FillAmount(), 1);
    // Just past the 0.1 s that the second ring takes. The first ring has to be still full at this
    // point.
    app.StepFor(0.105);
    EXPECT_EQ(menu->circle1.Get()->FillAmount(), 0) << "the second ring drains first";
    EXPECT_EQ(menu->circle.Get()->FillAmount(), 1);
    EXPECT_EQ(menu->Object()->LocalPosition().y, 4) << "not parked before the first ring has drained";
    app.StepFor(0.15);
    EXPECT_EQ(menu->circle.Get()->FillAmount(), 0);
    const auto parked = menu->Object()->LocalPosition();
    EXPECT_EQ(parked.x, 3);
    // This is -2^31, which a float holds exactly, so plain equality works.
    EXPECT_EQ(parked.y, -2147483648.0f);
    EXPECT_EQ(parked.z, 7);
    EXPECT_EQ(host->heard.size(), 1u) << "only the opening sends the message";
}

// Each show or close has to cancel what the one before it still had pending. A leftover opening
// would bring the buttons back on a closed menu, and a leftover close would park a menu that is
// open again.
TEST_F(MenuTest, AMenuClosedWhileOpeningNeverShowsItsButtonsAndAReopenedOneIsNotParked)
{
    auto menu = Menu(Where::IN_MAP);
    menu->ShowMenu(Record({ "ico_bookmark" }, MapTypeConstants::CITY), { 3, 9, 4 }, std::any(int32_t { 2 }));
    app.StepFor(0.05);
    menu->HideMenu(-1);
    // Longer than the whole opening of about 0.21 s, so an opening that went on after the close
    // would have shown itself by now.
    app.StepFor(0.5);
    EXPECT_FALSE(menu->content.Get()->ActiveSelf());
    EXPECT_TRUE(host->heard.empty());

    menu->ShowMenu(Record({ "ico_bookmark" }, MapTypeConstants::CITY), { 5, 9, 6 }, std::any(int32_t { 2 }));
    app.StepFor(0.05);
    menu->HideMenu(-1);
    // The close is still draining its rings here and has not parked the view yet, which is when a
    // new show is most easily undone by it.
    app.StepFor(0.05);
    menu->ShowMenu(Record({ "ico_scout" }, MapTypeConstants::CITY), { 5, 9, 6 }, std::any(int32_t { 2 }));
    app.StepFor(0.5);
    EXPECT_TRUE(menu->content.Get()->ActiveSelf());
    ExpectNear(menu->Object()->LocalPosition(), { 5, 6, 0 }, "not parked by the earlier close");
    // Three shows but one message: the first two were closed before their buttons appeared.
    EXPECT_EQ(host->heard.size(), 1u);
}

// The second show starts the opening over, which is why the message is heard twice, yet the menu
// counts as open throughout.
TEST_F(MenuTest, AShowWhileOpenLaysTheSameViewOutAgainWithoutAClose)
{
    auto menu = Menu(Where::IN_CITY);
    menu->ShowMenu(Record({ "ico_upgrade", "ico_building_info" }), { 1, 0, 1 }, std::any(int32_t { 4 }));
    Opened();
    menu->ShowMenu(Record({ "ico_train", "ico_research", "ico_speedup" }), { 2, 0, 2 }, std::any(int32_t { 5 }));
    EXPECT_TRUE(menu->Visible());
    Opened();
    EXPECT_TRUE(menu->content.Get()->ActiveSelf());
    // The first menu had two entries, so slot 2 was unused and can hold this name only from the
    // second.
    EXPECT_EQ(menu->items[2].Get()->s_name, "ico_speedup");
    // In the city 0.5 is added to the z of the position: 2 becomes 2.5.
    ExpectNear(menu->Object()->LocalPosition(), { 2, 2.5f, 0 }, "the new place");
    EXPECT_EQ(host->heard.size(), 2u);
}

// A close names the slot it is meant for, so that one sent for another building does not shut this
// menu. Negative slots match whatever is open.
TEST_F(MenuTest, OnlyAnOpenMenuOfTheSameSlotOrAnyCloses)
{
    auto menu = Menu(Where::IN_CITY);
    struct Case {
        const char* name;
        std::optional<int32_t> shownFor; // opened first with this slot
        int32_t hide;
        bool closes;
    };
    // The order matters, since the cases share one menu. The first leaves it open for the second,
    // which closes it, and the third needs it closed.
    const Case cases[] = {
        { "another building's close", CASTLE_SLOT, 7, false },
        { "any", std::nullopt, -1, true },
        { "a closed menu stays closed", std::nullopt, 0, false },
        { "its own slot", 4, 4, true },
        { "a negative slot other than -1 closes too", 4, -3, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shownFor) {
            menu->ShowMenu(Record({ "ico_upgrade" }), {}, std::any(*c.shownFor));
            Opened();
        }
        // Read before the close, because the expected result depends on whether there was anything
        // to close.
        const bool wasOpen = menu->Visible();
        const auto before = menu->Object()->LocalPosition();
        menu->HideMenu(c.hide);
        EXPECT_EQ(menu->Visible(), wasOpen && !c.closes);
        Opened();
        EXPECT_EQ(menu->content.Get()->ActiveSelf(), wasOpen && !c.closes);
        // A close that is ignored must not move the view. In the third case that means it stays at
        // the parked height it already had.
        EXPECT_EQ(menu->Object()->LocalPosition().y, c.closes ? MenuList::PARKED_Y : before.y) << "parked only by a close";
    }
}

// The castle gets a larger offset than other buildings: (2, 5) becomes (3.42, 6.7) instead of (2,
// 5.5). The map adds nothing. In every case the height of 30 is ignored and the view keeps its own
// z of 9.
TEST_F(MenuTest, TheCityMenuStandsBesideItsBuildingAndTheMapMenuOnItsCell)
{
    struct Case {
        const char* name;
        Where where;
        std::any param;
        bool castle;
        engine::Vector3 at;
    };
    const engine::Vector3 pos { 2, 30, 5 };
    // Slot 0 alone does not make a castle. With no building in the city the same slot gets the
    // ordinary offset, so the choice rests on the city's data.
    const Case cases[] = {
        { "the castle", Where::IN_CITY, std::any(CASTLE_SLOT), true, { 3.42f, 6.7f, 9 } },
        { "another building", Where::IN_CITY, std::any(int32_t { 3 }), true, { 2, 5.5f, 9 } },
        { "no slot: left where it was", Where::IN_CITY, std::any(), true, { -1, -1, 9 } },
        { "no castle in the city", Where::IN_CITY, std::any(CASTLE_SLOT), false, { 2, 5.5f, 9 } },
        { "the map", Where::IN_MAP, std::any(int32_t { 0 }), true, { 2, 5, 9 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The buildings stay cleared for the rest of the loop, so a case that needs the castle has
        // to come before this one.
        if (!c.castle)
            city->City.buildings.clear();
        auto menu = Menu(c.where);
        menu->Object()->SetLocalPosition({ -1, -1, 9 });
        menu->ShowMenu(Record({ "ico_upgrade" }), pos, c.param);
        ExpectNear(menu->Object()->LocalPosition(), c.at, "at once");
        Opened();
        // Checked a second time because the opening must animate the rings without shifting the
        // view.
        ExpectNear(menu->Object()->LocalPosition(), c.at, "after the opening");
    }
}

// While the menu is closed a new position is ignored, so following a target can't bring a parked
// view back. Once open, (8, 0, 6) puts it at (8, 6).
TEST_F(MenuTest, AFollowedMenuMovesOnlyWhileOpen)
{
    auto menu = Menu(Where::IN_MAP);
    menu->UpdateMenuListPos({ 8, 0, 8 }, {});
    ExpectNear(menu->Object()->LocalPosition(), {}, "closed");
    menu->ShowMenu(Record({ "ico_recall" }, MapTypeConstants::MARCH_ROUTE), { 1, 0, 1 }, std::any(int32_t { 0 }));
    Opened();
    menu->UpdateMenuListPos({ 8, 0, 6 }, std::any(int32_t { 0 }));
    ExpectNear(menu->Object()->LocalPosition(), { 8, 6, 0 }, "open");
}

}
}
