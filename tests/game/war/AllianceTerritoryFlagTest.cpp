// The flag tab of the territory dialog: the flags in their order, a row's side kept in its
// flag record through the list's recycling, placing from a row and the locked row's alert.
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/war/AllianceTerritoryFlag.h"
#include "game/war/AllianceTerritoryFlagListItem.h"
#include "game/war/AllianceTerritoryGroup.h"
#include "tests/game/war/AllianceTerritoryFixture.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"

namespace {

using namespace territorytest;
using ZRClient::AllianceBuildingVO;

// Opens the dialog the way a player does and keeps the requests sent by the tab tap, so tests can
// tell them from those sent on opening.
class AllianceTerritoryFlagTest : public TerritoryTest {
protected:
    // The dialog on its building tab, then the flag tab tapped with flags in the reply.
    std::shared_ptr<AllianceTerritoryFlag> OpenFlags(const std::vector<std::string>& buildings, int32_t unlocked = 1)
    {
        // Opening the dialog and tapping the flag tab use the same request code, 16201. The city
        // reply therefore has to be consumed by the step below before the flags' reply replaces
        // it.
        server.SetReply(16201, Reply({ Finished(300, 1, 120, 220, 1000) }, unlocked));
        SentBy([] {
            ZRFrameManager::Open(WindowID::ALLIANCE_TERRITORY_DIALOG, ContentID::ALLIANCE_TERRITORY_CONTENT, std::any(), WindowStyle::POP_BIG_WINDOW);
        });
        app.Step();
        auto dialog = Current<AllianceTerritory>(WindowID::ALLIANCE_TERRITORY_DIALOG);
        // Null is returned for a missing dialog or tab content, and callers assert on it before
        // going further.
        if (!dialog)
            return nullptr;
        server.SetReply(16201, Reply(buildings, unlocked));
        auto panel = dialog->tabPage.Get();
        // The flag tab is page 1. The codes are collected around the toggle alone, and the step
        // after it delivers the reply that fills the list.
        sent = SentBy([&] { panel->tab.Get()->ToggleSelected(1, std::string("1")); });
        app.Step();
        auto content = panel->GetPageAt(1)->content.Get();
        return content ? content->GetComponent<AllianceTerritoryFlag>() : nullptr;
    }
    // Each flag as its id ("p" for a slot not placed), "!" when damaged.
    static std::string Order(const std::vector<ZRClient::AllianceBuildingPtr>& flags)
    {
        // Three slots and a damaged flag 402 read as "p p p 402!". Entries are dereferenced
        // unchecked, so the vector must hold no null.
        std::string text;
        for (const auto& f : flags)
            text += (text.empty() ? "" : " ") + (f->HavePlace() ? std::to_string(f->id) : std::string("p")) + (f->IsDamaged() ? "!" : "");
        return text;
    }
    // Looks a row up by its item index, as row objects are reused while scrolling. Null means that
    // the item is not on display at the moment.
    std::shared_ptr<AllianceTerritoryFlagListItem> RowOf(const AllianceTerritoryFlag& tab, int index)
    {
        for (const auto& row : Rows<AllianceTerritoryFlagListItem>(tab.listView))
            if (row->ItemIndex() == index)
                return row;
        return nullptr;
    }

    Codes sent;
};

// Flag 402 has 100 of its 500 value and so moves ahead of 401 and 403. The city in the same reply
// is left out, and the three slots not placed bring the total to six.
TEST_F(AllianceTerritoryFlagTest, UnplacedSlotsComeFirstThenDamagedFlagsThenTheRest)
{
    auto tab = OpenFlags({ Finished(300, 1, 120, 220, 1000), Finished(401, 2, 150, 250, 500), Finished(402, 2, 151, 251, 100),
        Finished(403, 2, 152, 252, 500) });
    ASSERT_TRUE(tab);
    EXPECT_EQ(sent, Codes { 16201 });
    EXPECT_EQ(Body(16201), R"({"building_type":[2]})");
    EXPECT_EQ(Order(tab->flags), "p p p 402! 401 403");
    EXPECT_EQ(tab->GetTotalNum(*tab->listView.Get()), 6);
    auto first = RowOf(*tab, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(first->lblWarningTitle), "common.expendalliancecity");
    EXPECT_EQ(Text(first->lblDesc), "common.allianceflag.desc");
    EXPECT_EQ(Text(first->group.Get()->lblTitle), "common.allianceflag.name");

    std::vector<ZRClient::AllianceBuildingPtr> flags;
    // The ids follow the order of creation: 1 placed and whole, 2 not placed, 3 placed and
    // damaged, 4 not placed. Sorting must give 2 and 4, then 3, then 1.
    for (const auto& [placed, damaged] : { std::pair { true, false }, std::pair { false, false }, std::pair { true, true }, std::pair { false, false } }) {
        auto f = std::make_shared<AllianceBuildingVO>();
        f->typeId = AllianceBuildingVO::FLAG;
        f->id = static_cast<int64_t>(flags.size() + 1);
        if (placed) {
            // A placed flag is given both a place time and coordinates; the others keep their
            // defaults.
            f->place_time = 1;
            f->x = f->y = 10;
        }
        // With a finishing time but no building value set, the flag counts as damaged. With 0 it
        // is not finished yet and does not.
        f->create_done_time = damaged ? 5 : 0;
        flags.push_back(f);
    }
    // The null entry has to be removed by the sort: four flags remain in the text, and Order would
    // dereference it otherwise.
    flags.push_back(nullptr);
    AllianceTerritoryFlag::SortFlags(flags);
    EXPECT_EQ(Order(flags), "p p 3! 1") << "equal flags keep their order; none dropped";
}

TEST_F(AllianceTerritoryFlagTest, ARowToggledToItsDescriptionShowsItAgainAfterScrollingOutAndBack)
{
    auto tab = OpenFlags({ Finished(300, 1, 120, 220, 1000) });
    ASSERT_TRUE(tab);
    auto row = RowOf(*tab, 0);
    ASSERT_TRUE(row);
    // The record is held apart from the row, because after scrolling the same record may be
    // displayed by a different row object.
    auto flag = row->vo;
    EXPECT_TRUE(Shown(row->group.Get()));
    ASSERT_TRUE(Tap(row->group.Get()->btnInfo.Get()->ObjectPtr()));
    EXPECT_TRUE(flag->IsInfoStatus);
    EXPECT_TRUE(Shown(row->descGroup));
    EXPECT_FALSE(Shown(row->group.Get()));

    auto list = tab->listView.Get();
    // Item 5 is the last of the six, far enough down for item 0 to leave the display.
    list->Focus(5, 0, true);
    app.Step();
    EXPECT_EQ(RowOf(*tab, 0), nullptr) << "scrolled out";
    list->Focus(0, 0, true);
    app.Step();
    row = RowOf(*tab, 0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->vo, flag);
    EXPECT_TRUE(Shown(row->descGroup)) << "the side lives in the flag record";
    // The neighbours must not have picked up the open description from a reused row object.
    for (int i = 1; i < 3; ++i) {
        if (auto other = RowOf(*tab, i)) {
            EXPECT_FALSE(Shown(other->descGroup)) << i;
        }
    }
    // Turning back writes to the record as well, or the description would reappear at the next
    // scroll.
    row->HideInfo();
    EXPECT_FALSE(flag->IsInfoStatus);
    EXPECT_TRUE(Shown(row->group.Get()));
}

// Rank 3 is refused with an alert and the dialog stays open; rank 5 closes it and leaves the row's
// flag in the proxy as the building being placed.
TEST_F(AllianceTerritoryFlagTest, PlacingFromARowNeedsR4AndClosesTheWindow)
{
    player->setAlliancePos(3);
    auto tab = OpenFlags({ Finished(300, 1, 120, 220, 1000) });
    ASSERT_TRUE(tab);
    auto row = RowOf(*tab, 0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(Shown(row->group.Get()->noPlace)) << "a slot to place";
    ASSERT_TRUE(Tap(row->group.Get()->btnPlace.Get()->ObjectPtr()));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.notice.server.21011");
    // The alert is answered first, so that the second tap starts with no alert open.
    Answer(true);
    EXPECT_TRUE(IsOpen(WindowID::ALLIANCE_TERRITORY_DIALOG));

    // The rank changes while the tab stays open, so the button has to read it at the time of the
    // tap.
    player->setAlliancePos(5);
    ASSERT_TRUE(Tap(row->group.Get()->btnPlace.Get()->ObjectPtr()));
    app.Step();
    EXPECT_FALSE(IsOpen(WindowID::ALLIANCE_TERRITORY_DIALOG));
    EXPECT_EQ(territory->placingBuilding, row->vo);
}

TEST_F(AllianceTerritoryFlagTest, WithoutAFinishedCityARowIsLockedAndItsWarningAlerts)
{
    // The reply does list a finished city, but unlocked is 0. The lock follows that field and not
    // the building list.
    auto tab = OpenFlags({ Finished(300, 1, 120, 220, 1000) }, 0);
    ASSERT_TRUE(tab);
    auto row = RowOf(*tab, 0);
    ASSERT_TRUE(row);
    EXPECT_TRUE(Shown(row->group.Get()->warning));
    EXPECT_FALSE(Shown(row->group.Get()->place));
    // The button is found by its object name inside the warning group, so renaming it in the
    // template breaks this lookup.
    ASSERT_TRUE(Tap(row->group.Get()->warning.Get()->Find("btnWarning")));
    auto alert = Alert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->desc, "alert.warning.no.alliancecity");
    // Equality, not a bit test: the alert offers confirm and has no other flag set.
    EXPECT_EQ(alert->flag, ZRClient::AlertVO::CONFIRM_BIT);
}

}
