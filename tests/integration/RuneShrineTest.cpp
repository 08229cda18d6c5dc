// The runes on the composed client against the devserver, each step a tap: the shrine's
// menu, the rune box with a fuse sent and its result shown, and the rune set list.
#include "tests/integration/ComposedClient.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildingGoddess.h"
#include "game/city/City.h"
#include "game/city/TouchCamera.h"
#include "game/equip/RuneDialog.h"
#include "game/equip/RuneDialogUse.h"
#include "game/equip/RuneItem.h"
#include "game/hud/MenuList.h"
#include "game/hud/MenuListItem.h"
#include "game/mainscene/MainGame.h"
#include "game/quest/SmallFTEMonitorMediator.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

template <typename T>
std::shared_ptr<T> Shown(engine::SceneManager& scenes)
{
    for (auto& scene : scenes.Scenes())
        for (auto& root : scene->RootObjects())
            if (auto found = root->GetComponentInChildren<T>(false))
                return found;
    return nullptr;
}

class RuneShrineTest : public ComposedClient {
public:
    // The shrine tapped, then the entry of its menu with that icon.
    void Choose(const char* icon)
    {
        auto game = MainGame::Instance();
        auto shrine = game->city.Get()->goddess.Get();
        ASSERT_NE(shrine, nullptr);
        auto camera = TouchCamera::cachedCamera.Get();
        ASSERT_NE(camera, nullptr);
        // The shrine stands off the first view: the city is dragged until it shows.
        for (int i = 0; i < 4 && ScreenOf(*camera, shrine->renderSlot()->Position()).x > 1000; ++i) {
            Drag({ 900, 360 }, { 400, 360 });
            Run(1);
        }
        TapWorld(*camera, shrine->renderSlot()->Position());
        Run(1);
        auto menu = game->currentMenuList.Get();
        ASSERT_TRUE(menu && menu->Visible()) << "the shrine's menu did not open";
        auto entry = menu->GetMenuItemByIcoName(icon);
        ASSERT_NE(entry, nullptr);
        TapWidget(*entry->Object());
        Run(1);
    }
};

}

TEST_F(RuneShrineTest, TheShrinesMenuLeadsToTheRuneBoxAndTheRuneSets)
{
    // The rune tutorial, due at the world's castle level for a player past the first-time
    // tutorial, was shown on this device before: its speech box would take the taps.
    engine::PlayerPrefs::SetString("1001" + std::string(SmallFTEMonitorMediator::Keys::RUNE), "1");
    LogIn();
    TapDialogsClosed();
    {
        SCOPED_TRACE("rune box");
        Choose("ico_rune_box");
        ASSERT_TRUE(IsOpen(std::string(WindowID::RUNE_BOX_DIALOG))) << "the rune box did not open";
        auto box = Shown<RuneDialogUse>(app.Scenes());
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->itemList.size(), 25u);
        // The world holds three runes of level 2.
        auto cell = box->itemList[1].Get();
        EXPECT_EQ(cell->lblNumber.Get()->Text(), "3");
        TapWidget(*cell->Object());
        EXPECT_EQ(box->selectItem.Get(), cell);
        EXPECT_EQ(box->totalCount, 1);
        const int before = Sent(13803);
        TapWidget(*box->btnOp.Get()->Object());
        Run(1.5f);
        EXPECT_EQ(Sent(13803), before + 1);
        EXPECT_EQ(LastBody(13803), R"({"rune_id":70002,"count":1})");
        EXPECT_EQ(cell->lblNumber.Get()->Text(), "1") << "the reply's counts are shown";
        EXPECT_TRUE(box->successEffect.Get()->ActiveSelf());
        CloseDialogs();
        Run(0.5f);
    }
    {
        SCOPED_TRACE("rune sets");
        Choose("ico_rune_spell");
        ASSERT_TRUE(IsOpen(std::string(WindowID::RUNE_DIALOG))) << "the rune sets did not open";
        auto list = Shown<RuneDialog>(app.Scenes());
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->runeDic.size(), 2u);
        EXPECT_EQ(list->lblActiveRune.Get()->Text(), "No rune set is active");
        CloseDialogs();
        Run(0.5f);
    }
    for (const auto& line : errors)
        ADD_FAILURE() << "logged: " << line;
}
