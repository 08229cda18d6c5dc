// The throne and the kingdoms: the throne window on the world's throne in battle with its
// past kings and help, the king's flag chooser, the title dialog, and the kingdom list
// from the map's switch.
#include "tests/integration/Journey.h"
#include "core/records/ZRGameVO.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/hud/Chrome.h"
#include "game/hud/ZRSwitch.h"
#include "game/map/HexLayer.h"
#include "game/map/Map.h"
#include "game/mainscene/MainGame.h"
#include "game/mainscene/SceneProxy.h"
#include "game/player/PlayerVO.h"
#include "game/war/KingListContent.h"
#include "game/war/ThroneHelpContent.h"
#include "game/war/ThroneInfo.h"
#include "game/war/ThroneInfoContent.h"
#include "game/war/ThroneSelectFlag.h"
#include "game/war/ThroneTitleGrant.h"
#include "game/war/ThroneTitleInfo.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoGiftItem.h"
#include "game/war/ThroneTitleInfoItem.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "game/war/ThroneTitleInfoPlayer.h"
#include "game/war/WorldList.h"
#include "game/war/WorldListItem.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/pages/TabButton.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <gtest/gtest.h>
#include <any>
#include <map>
#include <string>

namespace {

// Drives the dialogs through the fixture: each test enters the game, opens a window with Open or
// by a tap, and waits with Until before it reads what replies and pushes fill in later. ASSERT
// guards what the next lines dereference, since it ends the test at once, while EXPECT lets the
// journey go on to its remaining pages. Pages are walked one after another in the same window, and
// CloseAll clears the screen before the next one is opened. The local shared pointers are set
// inside the waiting conditions and used after them, so those waits must come first.
class ThroneJourneyTest : public Journey {
protected:
    // The tab at index of the title dialog's bar, to tap.
    static engine::SceneObject* TabAt(const ThroneTitleInfo& dialog, int index)
    {
        // The title dialog's bar is reached through its tab panel, and a missing panel or bar
        // gives nullptr instead of a crash here. Only the upper end of index is checked, so
        // callers pass zero or more: with two tabs, index 1 gives the second and index 2 gives
        // nullptr.
        auto panel = dialog.tabPage.Get();
        auto bar = panel ? panel->tab.Get() : nullptr;
        return bar && index < static_cast<int>(bar->tabs.size()) ? bar->tabs[static_cast<size_t>(index)]->Object() : nullptr;
    }
};

// The throne information window as the map's throne menu opens it; then the king's flag
// chooser saves a flag, and the kingdom's broadcast of the new flag moves the marker there.
TEST_F(ThroneJourneyTest, TheThroneWindowShowsTheContestAndTheFlagChooserSavesAFlag)
{
    Enter();
    auto throneInfo = Open<ThroneInfo>(WindowID::THRONE_INFO_DIALOG, ContentID::THRONE_INFO_CONTENT, std::any());
    ASSERT_NE(throneInfo, nullptr);
    auto infoPage = throneInfo->info.Get();
    ASSERT_NE(infoPage, nullptr);
    // Only the king's name is waited for. The title, alliance and countdown below are read once,
    // so they have to be filled by the time the name is.
    EXPECT_TRUE(Until([&] { return infoPage->lblPlayerName.Get()->Text() == "DevKing"; })) << "the world's throne";
    EXPECT_EQ(infoPage->lblTitle.Get()->Text(), "The throne is open for contest");
    EXPECT_EQ(infoPage->lblAllianceName.Get()->Text(), "Dev Crown");
    EXPECT_FALSE(infoPage->lblTime.Get()->Text().empty()) << "the holding's countdown";
    CollectUntranslated();
    Click(throneInfo->tabs[ThroneInfo::KINGS].Get()->Object());
    std::shared_ptr<KingListContent> kingsPage;
    // The page is fetched anew on each try, because it may not exist right after the tap. The
    // order of the conditions matters: the pointer is tested before isInit, and isInit before the
    // list of past kings.
    EXPECT_TRUE(Until([&] { return (kingsPage = throneInfo->kings.Get()) && kingsPage->isInit && kingsPage->throne.historyKings.size() == 1u; }))
        << "the world's past king";
    Run(0.5f);
    CollectUntranslated();
    Click(throneInfo->tabs[ThroneInfo::HELP].Get()->Object());
    EXPECT_TRUE(Until([&] { return throneInfo->help.Get() && !throneInfo->help.Get()->lblContent.Get()->Text().empty(); }));
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    auto flags = Open<ThroneSelectFlag>(WindowID::THRONE_SELECT_FLAG_DIAlOG, ContentID::THRONE_SELECT_FLAG, std::any());
    ASSERT_NE(flags, nullptr);
    auto save = flags->btnSave.Get();
    // Nothing is chosen yet, so there is nothing to save. The tap on a flag below is what enables
    // the button.
    EXPECT_FALSE(save->IsEnabled());
    Click(flags->buttons.Get()->Find("fr").get());
    EXPECT_TRUE(save->IsEnabled());
    // The mark is taken before the tap, so that the reply and the count of sent packets below
    // cover this save alone.
    const auto saved = Mark();
    Click(save->Object());
    ASSERT_TRUE(Replied(NetAPI::SendAPI::THRONE_CHOOSE_KING_FLAG, saved));
    EXPECT_EQ(SentWith(NetAPI::SendAPI::THRONE_CHOOSE_KING_FLAG, R"({"flag":5})", saved), 1);
    CollectUntranslated();
    // The saved flag comes back as a push with the same number, 5, that the tap on "fr" sent. It
    // is pushed only after the save was answered, and the button going disabled shows that the
    // window took it in.
    server.Push(0, R"({"kingdom_flag":{"flag":5,"player_id":1001,"player_name":"DevLord","alliance_tag":"DVG","alliance_name":"Dev Guard"}})");
    EXPECT_TRUE(Until([&] { return !save->IsEnabled(); })) << "the flag is the kingdom's now";
    // The marker's position is read after the wait above, once the push has been handled. The
    // comparison allows 0.01 because the coordinates are floats.
    const auto marker = flags->select_effect.Get()->Object()->Position();
    const auto fr = flags->buttons.Get()->Find("fr")->Position();
    EXPECT_NEAR(marker.x, fr.x, 0.01f) << "the marker is drawn over the flag";
    EXPECT_NEAR(marker.y, fr.y, 0.01f);
    CollectUntranslated();
    CloseAll();
}

// The title dialog as the map's throne menu opens it: the world's king and holders, the
// king's chests; then as the king's city menu opens it for a lord, at his gifts.
TEST_F(ThroneJourneyTest, TheTitleDialogShowsTheWorldsKingHoldersAndChests)
{
    Enter();
    // std::any keeps the exact type it is given, hence the spelled-out int32_t: a reader casting
    // to another integer type would not get the value.
    auto titles = Open<ThroneTitleInfo>(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(int32_t { 0 }));
    ASSERT_NE(titles, nullptr);
    std::shared_ptr<ThroneTitleInfoKing> kingPage;
    ASSERT_TRUE(Until([&] { return (kingPage = titles->kingPage.Get()) && kingPage->isInit && kingPage->lblKingName.Get()->Text() == "(DVC)DevKing"; }))
        << "the world's king";
    // Looks through every slot of every row and skips empty ones. It reads kingPage by reference,
    // so it may run only after the wait above has set it; false just makes Until try again.
    const auto knight = [&] {
        for (const auto& row : kingPage->Object()->GetComponentsInChildren<ThroneTitleInfoItem>(false))
            for (const auto& slot : row->slots)
                if (slot.Get() && slot.Get()->lblName.Get()->Text() == "(DVC)DevKnight")
                    return true;
        return false;
    };
    EXPECT_TRUE(Until(knight)) << "the world's holder of title 3";
    EXPECT_EQ(kingPage->Object()->GetComponentsInChildren<ThroneTitleInfoItem>(false).size(), 2u) << "reward and punishment titles";
    CollectUntranslated();
    Click(TabAt(*titles, 1));
    std::shared_ptr<ThroneTitleInfoGift> giftPage;
    ASSERT_TRUE(Until([&] { return (giftPage = titles->giftPage.Get()) && giftPage->gifts.size() == 2u; })) << "the world's chests";
    std::vector<std::shared_ptr<ThroneTitleInfoGiftItem>> giftRows;
    // The chests' data and their rows are waited for separately, as the rows may follow later. The
    // assertion also protects front(), which is undefined on an empty vector.
    ASSERT_TRUE(Until([&] { return !(giftRows = giftPage->Object()->GetComponentsInChildren<ThroneTitleInfoGiftItem>(false)).empty(); }));
    EXPECT_FALSE(giftRows.front()->btnGrant.Get()->Object()->ActiveSelf()) << "nobody to send it to";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();

    auto lord = std::make_shared<ZRClient::PlayerVO>();
    lord->id = 2005;
    // This opening passes a map instead of a bare number: index 1 selects the gift tab, as
    // currentIndex confirms below, and playerId names the receiver. With a receiver the rows show
    // their grant button, which was hidden in the first opening.
    std::map<std::string, std::any> data { { "index", std::any(int32_t { 1 }) }, { "type", std::any(int32_t { 1 }) }, { "playerId", std::any(lord) } };
    auto grant = Open<ThroneTitleInfo>(WindowID::THRONE_TITLE_INFO_DIALOG, ContentID::THRONE_TITLE_INFO_CONTENT, std::any(data));
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->currentIndex, 1);
    std::vector<std::shared_ptr<ThroneTitleInfoGiftItem>> sendRows;
    ASSERT_TRUE(Until([&] { return grant->giftPage.Get() && !(sendRows = grant->giftPage.Get()->Object()->GetComponentsInChildren<ThroneTitleInfoGiftItem>(false)).empty(); }));
    EXPECT_TRUE(sendRows.front()->btnGrant.Get()->Object()->ActiveSelf());
    CollectUntranslated();
    // With a lord passed in, tab 0 leads to the page of titles to grant, where the first opening
    // had the king's page.
    Click(TabAt(*grant, 0));
    EXPECT_TRUE(Until([&] { return grant->grantPage.Get() && !grant->grantPage.Get()->titles.empty(); }));
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The kingdom list from the map's switch: the world's crowned kingdom 2 on its item, a tap
// that moves the map there, and back home through the list again.
TEST_F(ThroneJourneyTest, TheKingdomListShowsTheWorldsKingdomsAndMovesTheMapBetweenThem)
{
    // A player past the first-time tutorial, which holds the HUD while it runs.
    const SkippedTutorial skip;
    Enter();
    auto game = MainGame::Instance();
    ASSERT_NE(game, nullptr);
    auto sceneSwitch = game->chrome.Get()->sceneSwitch.Get();
    ASSERT_NE(sceneSwitch, nullptr);
    CloseAll(); // the login rewards
    ToTheMap();
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::MAP; }));
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Click(sceneSwitch->btnWorldList.Get()->Object());
    auto shown = game->worldList.Get();
    ASSERT_NE(shown, nullptr);
    auto list = shown->GetComponent<WorldList>();
    ASSERT_NE(list, nullptr);
    // Item names count from zero and kingdoms from one: "world_1" is kingdom 2, titled "#2", and
    // "world_0" is the player's home. An unknown name gives nullptr, so the lambda can be polled
    // while the list is still being built.
    auto item = [&](const char* name) {
        auto o = list->worldLayer.Get()->Find(name);
        return o ? o->GetComponent<WorldListItem>() : nullptr;
    };
    std::shared_ptr<WorldListItem> crowned;
    // The labels and the flag are part of the condition because the checks below dereference them
    // without testing again.
    ASSERT_TRUE(Until([&] { return shown->ActiveInHierarchy() && (crowned = item("world_1")) && crowned->worldName && crowned->worldKing && crowned->worldState && crowned->flag; }))
        << "the switch opens the list";
    EXPECT_EQ(crowned->worldName.Get()->Text(), "Dev Crown #2");
    EXPECT_EQ(crowned->worldKing.Get()->Text(), "King: DevKing");
    EXPECT_EQ(crowned->worldState.Get()->Text(), "Protected\nPopulation: [ff6815]Very High");
    EXPECT_EQ(crowned->flag.Get()->SpriteName(), "au");
    auto south = item("world_2");
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->worldName.Get()->Text(), "Dev South #3");
    // A kingdom without a king shows a single space, not an empty text, so a check for emptiness
    // would fail here.
    EXPECT_EQ(south->worldKing.Get()->Text(), " ");
    EXPECT_FALSE(south->flag) << "no king, no flag";
    CollectUntranslated();
    // The tap goes to the item's holder child, not to the item's own object.
    Click(crowned->Object()->Find(WorldListItem::HOLDER).get());
    Run(3); // the camera's move
    EXPECT_TRUE(Until([&] { return !shown->ActiveInHierarchy() && ZRGameVO::CurrentKid == 2; })) << "the tap closes the list and moves the map";
    ASSERT_TRUE(Until([&] { return Answered(); }));
    auto hex = game->map.Get()->hexLayer.Get();
    ASSERT_NE(hex, nullptr);
    // The expected x is 800 + 399 = 1199 while y stays 399, so a map centred without the kingdom's
    // shift along x would fail here.
    EXPECT_EQ(hex->center.x, 800 + 399) << "the middle of kingdom 2";
    EXPECT_EQ(hex->center.y, 399);
    CollectUntranslated();
    Click(sceneSwitch->btnWorldList.Get()->Object());
    // The border must sit exactly on the item kept from the first opening, which shows that the
    // list follows the kingdom now viewed and not the home one.
    EXPECT_TRUE(Until([&] { return shown->ActiveInHierarchy() && list->border.Get()->LocalPosition() == crowned->Object()->LocalPosition(); })) << "on the kingdom viewed";
    Click(item("world_0")->Object()->Find(WorldListItem::HOLDER).get());
    Run(3);
    EXPECT_TRUE(Until([&] { return ZRGameVO::CurrentKid == ZRGameVO::kid; })) << "back home";
    ASSERT_TRUE(Until([&] { return Answered(); }));
    Click(sceneSwitch->btnWorldList.Get()->Object());
    EXPECT_TRUE(Until([&] { return shown->ActiveInHierarchy(); }));
    Run(0.5f);
    // The same button opens and closes the list, so this tap has to come while the list is shown;
    // otherwise it would open it.
    Click(sceneSwitch->btnWorldList.Get()->Object());
    EXPECT_TRUE(Until([&] { return !shown->ActiveInHierarchy(); })) << "the switch closes it again";
    // Back to the city by the switch shown on the map.
    Click(sceneSwitch->btnMap.Get()->Object());
    Run(2);
    ASSERT_TRUE(Until([] { return MainGame::state == SceneState::CITY; }));
    CloseAll();
}

}
