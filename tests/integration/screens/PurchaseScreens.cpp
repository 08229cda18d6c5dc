// Purchases and VIP: the VIP dialog, the pack store and a pack's details, the random and
// the daily packs, the time cards and the growth fund.
#include "tests/integration/screens/Openers.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "ui/frame/WindowID.h"
#include <string>

namespace {

using screens::ShipEntry;
using screens::TapHud;

const bool added = screens::Add({
    { "purchase", WindowID::VIPVIEW_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnClickVIP"); } },
    { "purchase", WindowID::PAYMENT_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnIap"); } },
    { "purchase", WindowID::IAPREWARDVIEW_DIALOG,
        [](ScreenWalk& w) {
            TapHud(w, "OnIap");
            w.Run(1);
            w.TapIn(WindowID::PAYMENT_DIALOG, "OnMore");
        } },
    { "purchase", WindowID::IAP_RANDOM_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnIapRandom"); } },
    { "purchase", WindowID::DAILY_IAP_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnClickDailyIap"); } },
    { "purchase", WindowID::WEEKMONTHCARDVIEW_DIALOG, [](ScreenWalk& w) { ShipEntry(w, MenuItemIcoConstants::MONTH_CARD); } },
    { "purchase", WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG, [](ScreenWalk& w) { ShipEntry(w, MenuItemIcoConstants::CASTLE_REWARDS); } },
});

}
