// The equipment: the blacksmith's board, its lists and crafting, the storage box with its
// materials and gems, the pieces the lord wears, and the rune shrine's dialogs.
#include "tests/integration/screens/CityWalk.h"
#include "engine/ui/UIToggle.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/equip/EquipActivityBoard.h"
#include "game/equip/EquipInlayDetail.h"
#include "game/equip/EquipSetListView.h"
#include "game/equip/EquipTypeItem.h"
#include "game/equip/MaterialsTabView.h"
#include "game/equip/RuneDialog.h"
#include "game/equip/StorageBoxItem.h"
#include "game/equip/StorageBoxListView.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <string>

namespace {

using citywalk::Shown;
using citywalk::Showing;

// The world's pieces: the worn sword and the helmet in the box.
constexpr int64_t WORN_SWORD = 7001;
// Both numbers are matched against a record's PlayerEquipID, so each names one single piece, while
// the sword numbers below name classes that many pieces can share.
constexpr int64_t HELMET = 7002;
// The world's crystals and rubies.
constexpr int32_t CRYSTAL = 12;
// Matched against a record's Id() together with its kind, so a number stands only for a crystal or
// a gem within its own kind.
constexpr int32_t RUBY = 10101;
// The world's classes of weapons: the iron sword, and the knight's, which takes a lower piece.
constexpr int32_t IRON_SWORD = 1;
constexpr int32_t KNIGHTS_SWORD = 7;
// The profile's slots: the armour's, empty, and the first event slot.
constexpr int ARMOUR_SLOT = 3;
// The number is joined to "equip" to find the button in the profile, so 7 looks for "equip7" and
// the armour's 3 for "equip3".
constexpr int EVENT_SLOT = 7;

// Wraps the opening so that the tutorials are gone before its first tap, which their speech would
// otherwise take. The pages are handed on as they are: their steps run without this wrapper and
// count on the opening having done it.
screens::Row Row(std::string_view window, std::function<void(ScreenWalk&)> open, std::vector<screens::Page> pages = {})
{
    return { "equip", window, [open = std::move(open)](ScreenWalk& w) {
                citywalk::KeepTutorialsAway(w);
                open(w);
            },
        std::move(pages) };
}

// Goes from the city's record of the building to its slot number, then to the slot in the shown
// city and the picture drawn there. A missing link gives null, which TapInTheCity reports as a
// building not in the city. The pointer owns nothing, so it is fetched anew for each tap and not
// kept.
engine::SceneObject* Blacksmith()
{
    auto city = citywalk::TheCity();
    auto vo = CityProxy::Instance() ? CityProxy::Instance()->FindBlackSmithBuilding() : nullptr;
    auto slot = city && vo ? city->FindSlot(vo->slot) : nullptr;
    auto building = slot ? slot->Building() : nullptr;
    auto picture = building ? building->renderSlot() : nullptr;
    return picture.get();
}

// The city holds the shrine directly, so no record or slot number is looked up here. Null is
// reported by the tap, as for the blacksmith.
engine::SceneObject* Shrine()
{
    auto city = citywalk::TheCity();
    auto shrine = city ? city->goddess.Get() : nullptr;
    auto picture = shrine ? shrine->renderSlot() : nullptr;
    return picture.get();
}

// Returns once the menu's entry is tapped, without waiting for the window; whoever goes on from
// here waits for the page first, as BoxTab does.
void StorageBox(ScreenWalk& w) { citywalk::FromTheCity(w, Blacksmith(), "ico_storagebox"); }
void Forge(ScreenWalk& w) { citywalk::FromTheCity(w, Blacksmith(), "ico_forge"); }

// Null also when the window is open on another page, such as a gem's or a piece's, since the cast
// then fails.
std::shared_ptr<StorageBoxListView> Box() { return std::dynamic_pointer_cast<StorageBoxListView>(ScreenWalk::PageShown(WindowID::EQUIP_MATERIALS_DIALOG)); }

// The storage box's tab, tapped where it is drawn.
void BoxTab(ScreenWalk& w, StorageBoxListView::StorageTAB tab)
{
    // The wait lets this be called straight after the tap that opens the window, and makes sure
    // that the page cast below is the box's list.
    Showing(w, WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_CONTENT);
    auto box = Box();
    ASSERT_NE(box, nullptr);
    // With the tab already current there is no change to wait for, so neither the tap nor the
    // pause is needed.
    if (box->CurrentTab == tab)
        return;
    // The enum's value is the index into the toggles, so the order of StorageTAB and that of the
    // toggles have to agree.
    w.Click(box->toggles[static_cast<size_t>(tab)].Get()->Object());
    // The tap is taken as done only when the page itself reports the new tab; the half second
    // after it gives the list time before a caller looks for a cell.
    ASSERT_TRUE(w.Until([&] { return box->CurrentTab == tab; })) << "the storage box's tab " << static_cast<int>(tab);
    w.Run(0.5f);
}

// The storage box's cell of the record, tapped where it is drawn.
void BoxCell(ScreenWalk& w, const std::function<bool(const StorageBoxRecord&)>& test)
{
    // Shown keeps looking until a cell passes, so a list still filling is waited for. Cells
    // without a record are passed over before the test reads one, and the first match wins.
    auto cell = Shown<StorageBoxItem>(w, WindowID::EQUIP_MATERIALS_DIALOG, [&](const StorageBoxItem& c) { return c.vo && test(*c.vo); });
    ASSERT_NE(cell, nullptr) << "the storage box shows no such cell";
    w.Click(cell->Object());
}

// The kind and the pointer are checked before the id is read, because a record of a material or a
// gem need not carry a piece.
bool IsPiece(const StorageBoxRecord& r, int64_t id) { return r.kind == StorageBoxRecord::Kind::EQUIPMENT && r.equip && r.equip->PlayerEquipID == id; }

// From the storage box's equipment tab to the piece's holes.
void PieceHoles(ScreenWalk& w, int64_t piece)
{
    // The order matters: the cell can be found only once the equipment tab is current, and the
    // final wait makes the holes' page ready for the caller's next tap.
    StorageBox(w);
    BoxTab(w, StorageBoxListView::StorageTAB::EQUIPMENT);
    BoxCell(w, [piece](const StorageBoxRecord& r) { return IsPiece(r, piece); });
    Showing(w, WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_INLAY_DETAIL_CONTENT);
}

// The materials page's tab, tapped where it is drawn.
void MaterialsTab(ScreenWalk& w, size_t index)
{
    // Does not wait for the page: the step before it must already have opened the materials page,
    // or the cast gives null and the step fails.
    auto page = std::dynamic_pointer_cast<MaterialsTabView>(ScreenWalk::PageShown(WindowID::EQUIP_MATERIALS_DIALOG));
    ASSERT_NE(page, nullptr);
    auto bar = page->tabPage.Get() ? page->tabPage.Get()->tab.Get() : nullptr;
    ASSERT_TRUE(bar && index < bar->tabs.size()) << "no tab " << index;
    w.Click(bar->tabs[index]->Object());
}

// Each step starts from the page the one before it left: the material tab, the crystal, its
// decompose tab, back to the gem tab, the ruby, back to the equipment tab, the helmet's holes, its
// set. Moving an entry means giving it its own way back. The same content may stand twice, as it
// names the page expected after the step, not a distinct screen.
std::vector<screens::Page> StorageBoxPages()
{
    using Tab = StorageBoxListView::StorageTAB;
    const std::string box(ContentID::EQUIP_MATERIALS_CONTENT);
    return {
        { box, [](ScreenWalk& w) { BoxTab(w, Tab::MATERIAL); } },
        { std::string(ContentID::EQUIP_MATERIALS_TAB_CONTENT),
            [](ScreenWalk& w) {
                BoxCell(w, [](const StorageBoxRecord& r) { return r.kind == StorageBoxRecord::Kind::MATERIAL && r.Id() == CRYSTAL; });
            } },
        // The same page on its decompose tab.
        { std::string(ContentID::EQUIP_MATERIALS_TAB_CONTENT), [](ScreenWalk& w) { MaterialsTab(w, 1); } },
        { box,
            [](ScreenWalk& w) {
                // BoxTab alone would wait in vain here, as the dialog still shows the crystal's
                // page and the tabs belong to the list.
                citywalk::BackTo(w, WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_CONTENT);
                BoxTab(w, Tab::GEM);
            } },
        { std::string(ContentID::EQUIP_MATERIALS_COMBINE_CONTENT),
            [](ScreenWalk& w) { BoxCell(w, [](const StorageBoxRecord& r) { return r.kind == StorageBoxRecord::Kind::GEM && r.Id() == RUBY; }); } },
        { std::string(ContentID::EQUIP_INLAY_DETAIL_CONTENT),
            [](ScreenWalk& w) {
                // Returns from the ruby's combine page for the same reason, before the tab is
                // changed.
                citywalk::BackTo(w, WindowID::EQUIP_MATERIALS_DIALOG, ContentID::EQUIP_MATERIALS_CONTENT);
                BoxTab(w, Tab::EQUIPMENT);
                BoxCell(w, [](const StorageBoxRecord& r) { return IsPiece(r, HELMET); });
            } },
        { std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::EQUIP_MATERIALS_DIALOG, "OnClickSetHelp"); } },
    };
}

// The class's craft button in the kind's list the window shows.
void CraftButton(ScreenWalk& w, std::string_view window, int32_t equipClass)
{
    // The row is found by its class and not by its place, so the order of the list does not
    // matter. A row whose button is missing is passed over, which keeps the click below from a
    // null.
    auto row = Shown<EquipTypeItem>(w, window, [equipClass](const EquipTypeItem& r) { return r.equipVO && r.equipVO->EquipClass() == equipClass && r.btnCraft.Get(); });
    ASSERT_NE(row, nullptr) << "the list shows no class " << equipClass;
    // Shown returns as soon as the row exists, which can be before the window has settled; the
    // button is tapped only after that.
    w.Settle(ScreenWalk::Window(window)->Object());
    w.Click(row->btnCraft.Get()->Object());
}

void Weapons(ScreenWalk& w)
{
    Forge(w);
    Showing(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT);
    // The tap names no kind, so the callers rely on the list it reaches holding the classes of
    // swords they ask for.
    w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickKind");
    Showing(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_LIST_CONTENT);
}

// The forge's crafting dialog of a class of weapons.
void Crafting(ScreenWalk& w, int32_t equipClass)
{
    // Every caller starts from the city, so the whole path through the forge and the list is
    // walked again for each class.
    Weapons(w);
    CraftButton(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, equipClass);
    Showing(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_CRAFTING_CONTENT);
}

// A sword crafted at once: the new piece's card opens.
void NewSword(ScreenWalk& w)
{
    Crafting(w, IRON_SWORD);
    w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickInstantCraft");
    // The card comes in a window of its own, so the wait is for that window and not for another
    // page of the board.
    Showing(w, WindowID::EQUIP_DETAIL_DIALOG, ContentID::EQUIP_DETAIL_CONTENT);
}

// The profile's equipment slot, empty: its notice's go-to button leads to the forge.
void EmptySlot(ScreenWalk& w, int slot)
{
    w.TapHud("OnClickAvatar");
    Showing(w, WindowID::PLAYER_INFO_VIEW_DIALOG, ContentID::PLAYER_INFO_VIEW);
    auto button = ScreenWalk::Window(WindowID::PLAYER_INFO_VIEW_DIALOG)->Object()->FindDeep("equip" + std::to_string(slot), false);
    ASSERT_NE(button, nullptr) << "the profile shows no slot " << slot;
    w.Click(button.get());
    std::shared_ptr<ZRAlert> notice;
    // The alert's window can be there without being shown, so isShow is asked before its content
    // is taken. The notice is kept from the same look that passed, and is therefore set whenever
    // the wait succeeds.
    ASSERT_TRUE(w.Until([&] {
        auto alert = ScreenWalk::Window(WindowID::ALERT);
        return alert && alert->isShow && (notice = std::dynamic_pointer_cast<ZRAlert>(alert->getCurrentContent()));
    })) << "the empty slot's notice";
    w.Settle(ScreenWalk::Window(WindowID::ALERT)->Object());
    // Ends with the tap; which window follows depends on the slot, the armour's list for 3 and the
    // event board for 7.
    w.Click(notice->btnOk.Get()->Object());
}

// The first rank's title opens its sets; then its first set.
void RuneSet(ScreenWalk& w)
{
    // Without a test, Shown takes the first rank it meets, and likewise the first set further
    // down.
    auto rank = Shown<RuneSetItemList>(w, WindowID::RUNE_DIALOG);
    ASSERT_NE(rank, nullptr) << "the rune dialog shows no rank";
    w.Settle(ScreenWalk::Window(WindowID::RUNE_DIALOG)->Object());
    // The tap goes to the title within the rank, because that is the part which opens its sets.
    w.Click(rank->Object()->Find("title").get());
    w.Run(0.5f);
    auto set = Shown<RuneSetItem>(w, WindowID::RUNE_DIALOG);
    ASSERT_NE(set, nullptr) << "the rune dialog shows no set";
    // Settled a second time, since opening the rank changes what the window shows before the set
    // is tapped.
    w.Settle(ScreenWalk::Window(WindowID::RUNE_DIALOG)->Object());
    w.Click(set->Object());
}

// The constant exists for its initialiser, which registers the rows as the program starts, with no
// call from elsewhere. The last list gives, for a window without a row, the reason why it has
// none.
const bool added = screens::Add(
    {
    Row(WindowID::EQUIP_MATERIALS_DIALOG, StorageBox, StorageBoxPages()),
    Row(WindowID::GEM_LIST_DIALOG,
        [](ScreenWalk& w) {
            StorageBox(w);
            // BoxTab returns only with the gem tab current, so the craft button is tapped from
            // there and not from the tab the box opened on.
            BoxTab(w, StorageBoxListView::StorageTAB::GEM);
            w.TapIn(WindowID::EQUIP_MATERIALS_DIALOG, "OnCraft");
        }),
    Row(WindowID::GEM_SELECT_DIALOG,
        [](ScreenWalk& w) {
            PieceHoles(w, WORN_SWORD);
            // Holes are told apart by their status, so the row needs the worn sword to keep at
            // least one open hole; other holes are passed over.
            auto hole = Shown<EquipInlayDetailItem>(w, WindowID::EQUIP_MATERIALS_DIALOG, [](const EquipInlayDetailItem& r) { return r.status == EquipInlayDetail::OPEN_HOLE; });
            ASSERT_NE(hole, nullptr) << "the sword shows no open hole";
            w.Click(hole->Object());
        }),
    Row(WindowID::EQUIP_DISASSEMBLE_DIALOG,
        [](ScreenWalk& w) {
            // Stops at the dialog and confirms nothing there, the helmet being the same piece that
            // the storage box's pages open.
            PieceHoles(w, HELMET);
            w.TapIn(WindowID::EQUIP_MATERIALS_DIALOG, "OnClickBreak");
        }),
    Row(WindowID::EQUIP_TYPE_BOARD_DIALOG, Forge,
        {
            { std::string(ContentID::EQUIP_TYPE_LIST_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickKind"); } },
            { std::string(ContentID::EQUIP_CRAFTING_CONTENT), [](ScreenWalk& w) { CraftButton(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, IRON_SWORD); } },
            { std::string(ContentID::EQUIP_ACTIVITY_BOARD_CONTENT),
                [](ScreenWalk& w) {
                    // The step before it ended on the crafting page, below the list, so more than
                    // one tap on the back button may be needed; BackTo allows four.
                    citywalk::BackTo(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT);
                    w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickEvents");
                } },
            { std::string(ContentID::EQUIP_SET_LIST_CONTENT),
                [](ScreenWalk& w) {
                    citywalk::BackTo(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_TYPE_BOARD_CONTENT);
                    w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickSets");
                } },
            { std::string(ContentID::EQUIP_SET_DETAIL_CONTENT),
                [](ScreenWalk& w) {
                    // The button on a set's row leads to the set's details, while a tap on the row
                    // itself lists its pieces, as the next step but one does; hence the test for a
                    // button here.
                    auto set = Shown<EquipSetListItem>(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, [](const EquipSetListItem& r) { return r.button.Get() != nullptr; });
                    ASSERT_NE(set, nullptr) << "the set list shows no set";
                    w.Settle(ScreenWalk::Window(WindowID::EQUIP_TYPE_BOARD_DIALOG)->Object());
                    w.Click(set->button.Get()->Object());
                } },
            // The set's pieces, as a tap on its row lists them.
            { std::string(ContentID::EQUIP_TYPE_LIST_CONTENT),
                [](ScreenWalk& w) {
                    // Goes back only as far as the set list, as the row to tap is there and not on
                    // the board.
                    citywalk::BackTo(w, WindowID::EQUIP_TYPE_BOARD_DIALOG, ContentID::EQUIP_SET_LIST_CONTENT);
                    auto set = Shown<EquipSetListItem>(w, WindowID::EQUIP_TYPE_BOARD_DIALOG);
                    ASSERT_NE(set, nullptr) << "the set list shows no set";
                    w.Click(set->Object());
                } },
        }),
    Row(WindowID::EQUIPMATERIALGETVIEW_DIALOG,
        [](ScreenWalk& w) {
            Crafting(w, IRON_SWORD);
            w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickMore");
        }),
    Row(WindowID::EQUIP_SELECT_DIALOG,
        [](ScreenWalk& w) {
            // The iron sword would not do here, as the tap needs a class that is made from a lower
            // piece.
            Crafting(w, KNIGHTS_SWORD);
            w.TapIn(WindowID::EQUIP_TYPE_BOARD_DIALOG, "OnClickSubEquip");
        }),
    Row(WindowID::EQUIP_TYPE_LIST_DIALOG, [](ScreenWalk& w) { EmptySlot(w, ARMOUR_SLOT); },
        { { std::string(ContentID::EQUIP_CRAFTING_CONTENT),
            [](ScreenWalk& w) {
                // Any class serves, so the first row is taken by its index instead of by a class
                // number.
                auto row = Shown<EquipTypeItem>(w, WindowID::EQUIP_TYPE_LIST_DIALOG, [](const EquipTypeItem& r) { return r.ItemIndex() == 0 && r.btnCraft.Get(); });
                ASSERT_NE(row, nullptr) << "the armours list shows no class";
                w.Settle(ScreenWalk::Window(WindowID::EQUIP_TYPE_LIST_DIALOG)->Object());
                w.Click(row->btnCraft.Get()->Object());
            } } }),
    Row(WindowID::EQUIP_ACTIVITY_BOARD_DIALOG, [](ScreenWalk& w) { EmptySlot(w, EVENT_SLOT); },
        {
            { std::string(ContentID::EQUIP_TYPE_LIST_CONTENT),
                [](ScreenWalk& w) {
                    // The groups and the list they lead to share this window, so the next step
                    // finds its row under the same window id.
                    auto group = Shown<EquipActivityItem>(w, WindowID::EQUIP_ACTIVITY_BOARD_DIALOG);
                    ASSERT_NE(group, nullptr) << "the event board shows no group";
                    w.Settle(ScreenWalk::Window(WindowID::EQUIP_ACTIVITY_BOARD_DIALOG)->Object());
                    w.Click(group->Object());
                } },
            { std::string(ContentID::EQUIP_CRAFTING_CONTENT),
                [](ScreenWalk& w) {
                    // Needs the list that the group's tap opened; looking for the first row also
                    // waits for that list to fill.
                    auto row = Shown<EquipTypeItem>(w, WindowID::EQUIP_ACTIVITY_BOARD_DIALOG, [](const EquipTypeItem& r) { return r.ItemIndex() == 0 && r.btnCraft.Get(); });
                    ASSERT_NE(row, nullptr) << "the event list shows no class";
                    w.Settle(ScreenWalk::Window(WindowID::EQUIP_ACTIVITY_BOARD_DIALOG)->Object());
                    w.Click(row->btnCraft.Get()->Object());
                } },
        }),
    Row(WindowID::RUNE_BOX_DIALOG, [](ScreenWalk& w) { citywalk::FromTheCity(w, Shrine(), "ico_rune_box"); }),
    Row(WindowID::RUNE_DIALOG, [](ScreenWalk& w) { citywalk::FromTheCity(w, Shrine(), "ico_rune_spell"); },
        { { std::string(ContentID::RUNE_DIALOG_DETAILS), RuneSet } }),
    // Last: each crafts a sword at once, which adds a piece the rows above would list.
    Row(WindowID::EQUIP_DETAIL_DIALOG, NewSword),
    Row(WindowID::PLAYER_EQUIP_LIST_DIALOG,
        [](ScreenWalk& w) {
            // Crafts its own sword instead of using the one from the row above, because the button
            // to equip it is on the card that opens after crafting.
            NewSword(w);
            w.TapIn(WindowID::EQUIP_DETAIL_DIALOG, "OnClickEquipNow");
        },
        {
            { std::string(ContentID::EQUIP_SET_DETAIL_CONTENT), [](ScreenWalk& w) { w.TapIn(WindowID::PLAYER_EQUIP_LIST_DIALOG, "clickDetail"); } },
            { std::string(ContentID::EQUIP_INLAY_DETAIL_CONTENT),
                [](ScreenWalk& w) {
                    // The step before it left the window on the set's details, and the view button
                    // is tapped from the list of pieces.
                    citywalk::BackTo(w, WindowID::PLAYER_EQUIP_LIST_DIALOG, ContentID::PLAYER_EQUIP_LIST_CONTENT);
                    w.TapIn(WindowID::PLAYER_EQUIP_LIST_DIALOG, "clickView");
                } },
        }),
    },
    {},
    {
        { WindowID::EQUIP_SET_DETAIL_DIALOG,
            "its one opener is the set button of the equipment card's own piece, and no caller opens the card for a piece of the player's: the "
            "client opens it for a piece just crafted or collected and for a pack's reward, whose cards show their own buttons instead" },
    });

}
