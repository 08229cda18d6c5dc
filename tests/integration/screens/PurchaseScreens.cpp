// Purchases and VIP: the VIP dialog, the pack store and a pack's details, the random and
// the daily packs, the time cards and the growth fund.
#include "tests/integration/screens/Openers.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "game/hud/MenuItemIcoConstants.h"
#include "game/hud/RightButtonList.h"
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
    { "purchase", WindowID::IAP_RANDOM_DIALOG,
        [](ScreenWalk& w) {
            // A returning player's HUD asks for the random packs as the tutorial's end and a
            // random pack's purchase do: the client's own call, then its button.
            auto game = MainGame::Instance();
            auto chrome = game ? game->chrome.Get() : nullptr;
            auto right = chrome ? chrome->rightLayout.Get() : nullptr;
            ASSERT_NE(right, nullptr) << "the HUD's offer buttons";
            right->timeRefreshIapRandomList();
            // The button shows at the list's next second once its picture is set.
            for (int step = 0; step < 50 && !ScreenWalk::HudButton("OnIapRandom"); ++step)
                w.Run(0.2f);
            TapHud(w, "OnIapRandom");
        } },
    { "purchase", WindowID::DAILY_IAP_DIALOG, [](ScreenWalk& w) { TapHud(w, "OnClickDailyIap"); } },
    { "purchase", WindowID::WEEKMONTHCARDVIEW_DIALOG, [](ScreenWalk& w) { ShipEntry(w, MenuItemIcoConstants::MONTH_CARD); } },
    { "purchase", WindowID::CASTLELEVELACHIEVEMENTVIEW_DIALOG, [](ScreenWalk& w) { ShipEntry(w, MenuItemIcoConstants::CASTLE_REWARDS); } },
});

}
