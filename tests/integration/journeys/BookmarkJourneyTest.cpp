// Bookmarks, locations and the merchant: on the map, the bookmark page of the HUD's map
// tools on the world's bookmarks, the HUD's search dialog's way to them, the locations
// board's lists of the world's resources, monsters and camps; and the city market's shop of
// the visiting merchant.
#include "tests/integration/Journey.h"
#include "game/city/CityBlackMarket.h"
#include "game/march/BookMarkInfoList.h"
#include "game/march/BookMarkNavigation.h"
#include "game/march/FindGpsList.h"
#include "game/march/GpsBoardView.h"
#include "game/march/SearchMap.h"
#include "game/march/MapViewPoint.h"
#include "engine/Math.h"
#include "engine/ui/UIButton.h"
#include "game/hud/Chrome.h"
#include "game/mainscene/MainGame.h"
#include "ui/frame/ZRWindowParts.h"
#include "net/transport/NetAPI.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

class BookmarkJourneyTest : public Journey {
protected:
    // The locations list a board button opened, once its searches are answered: the cells found.
    std::vector<std::pair<int32_t, int32_t>> ListedCells(const std::shared_ptr<FindGpsList>& list)
    {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const auto& point : list->points)
            if (point)
                cells.emplace_back(point->x, point->y);
        return cells;
    }
    // The first shown button below root whose tap calls method.
    static engine::SceneObject* ButtonCalling(const engine::SceneObject& root, std::string_view method)
    {
        for (const auto& button : root.GetComponentsInChildren<engine::UIButton>())
            for (const auto& d : button->OnClick)
                if (d.MethodName() == method && button->Object()->ActiveInHierarchy())
                    return button->Object();
        return nullptr;
    }
    // On the map, as the HUD's switch leads there.
    void OnTheMap()
    {
        CloseAll(); // what the start opens over the city (the login rewards)
        ToTheMap();
        Run(3); // the clouds part and the camera settles
    }
    // The HUD's button whose tap calls method, tapped on the map.
    void TapHud(std::string_view method)
    {
        auto game = MainGame::Instance();
        auto chrome = game ? game->chrome.Get() : nullptr;
        auto* button = chrome ? ButtonCalling(*chrome->Object(), method) : nullptr;
        ASSERT_NE(button, nullptr) << "no HUD button calls " << method;
        Click(button);
    }
};

// The HUD's map tools button opens the board; its bookmark page asks for the world's list.
TEST_F(BookmarkJourneyTest, TheBookmarkPageShowsTheWorldsBookmarks)
{
    const SkippedTutorial skip;
    Enter();
    OnTheMap();
    TapHud("OnGPS");
    auto board = WaitShown<GpsBoardView>(WindowID::GPS_BOARD_VIEW_DIALOG);
    ASSERT_NE(board, nullptr) << "the map tools";
    Run(0.5f);
    CollectUntranslated();
    Click(ButtonCalling(*board->Object(), "OnBookmark"));
    auto bookmarks = WaitShown<BookMarkNavigation>(WindowID::GPS_BOARD_VIEW_DIALOG);
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_TRUE(Until([&] { return bookmarks->bookMarkInfo.Get() && bookmarks->bookMarkInfo.Get()->bookmarkList.size() == 2u; })) << "the world's two bookmarks";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// The search dialog's bookmark button: the search closes and the bookmark list opens in its
// own window with the world's bookmarks.
TEST_F(BookmarkJourneyTest, TheSearchDialogsBookmarkButtonOpensTheBookmarkList)
{
    const SkippedTutorial skip;
    Enter();
    OnTheMap();
    TapHud("OnSearch");
    auto search = WaitShown<SearchMap>(WindowID::SEARCH_MAP_DIALOG);
    ASSERT_NE(search, nullptr);
    Run(0.5f);
    CollectUntranslated();
    Click(ButtonCalling(*search->Object(), "OnBookMark"));
    auto bookmarks = WaitShown<BookMarkNavigation>(WindowID::BOOKMARK_DIALOG);
    ASSERT_NE(bookmarks, nullptr) << "the bookmark list in its window";
    EXPECT_TRUE(Until([&] { return bookmarks->bookMarkInfo.Get() && bookmarks->bookMarkInfo.Get()->bookmarkList.size() == 2u; })) << "the world's two bookmarks";
    EXPECT_TRUE(Until([] { return !IsOpen(std::string(WindowID::SEARCH_MAP_DIALOG)); })) << "the search closed";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

// Each list of the locations board is the world's answer for its kind: the resource sites,
// the monsters and the barbarian camps (the camps of both kinds, asked one after the other).
TEST_F(BookmarkJourneyTest, TheLocationsBoardListsTheWorldsSitesMonstersAndCampsEachOfItsKind)
{
    const SkippedTutorial skip;
    Enter();
    OnTheMap();
    TapHud("OnGPS");
    auto board = WaitShown<GpsBoardView>(WindowID::GPS_BOARD_VIEW_DIALOG);
    ASSERT_NE(board, nullptr);
    Run(0.5f);
    using Cells = std::vector<std::pair<int32_t, int32_t>>;
    const struct {
        const char* kind;
        const char* button;
        Cells cells;
    } lists[] = {
        { "resources", "OnResources", { { 102, 205 }, { 98, 212 }, { 108, 195 }, { 93, 201 }, { 107, 186 }, { 90, 186 } } },
        { "monsters", "OnMonsters", { { 97, 193 }, { 106, 214 }, { 110, 210 }, { 113, 203 }, { 89, 214 } } },
        { "camps", "OnCampsites", { { 98, 199 }, { 103, 193 }, { 88, 205 } } },
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.kind);
        const auto asked = Mark();
        Click(ButtonCalling(*board->Object(), l.button));
        std::shared_ptr<FindGpsList> list;
        ASSERT_TRUE(Until([&] { return (list = Shown<FindGpsList>(WindowID::GPS_BOARD_VIEW_DIALOG)) != nullptr; }));
        ASSERT_TRUE(Replied(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, asked));
        ASSERT_TRUE(Until([&] { return Answered() && ListedCells(list) == l.cells; })) << "the world's " << l.kind;
        Run(0.5f);
        CollectUntranslated();
        Click(Window(WindowID::GPS_BOARD_VIEW_DIALOG)->head.Get()->backButton.Get()->Object());
        ASSERT_TRUE(Until([&] { return Shown<GpsBoardView>(WindowID::GPS_BOARD_VIEW_DIALOG) == board; })) << "back on the board";
    }
    EXPECT_EQ(SentWith(NetAPI::SendAPI::GET_NEAREST_MAP_OBJECT_POSITION, R"({"obj_type":-1,"obj_level":-1,"obj_main_type":6,"obj_min_distance":0,"obj_fte":0})"), 1) << "the second kind of camps";
    CloseAll();
}

// The city market and its elite shop, where the merchant visiting the city sells.
TEST_F(BookmarkJourneyTest, TheCityMarketsShopAsksForTheVisitingMerchant)
{
    Enter();
    OpensAndShows({ std::string(WindowID::CITY_MARKET_DIALOG), std::string(ContentID::CITY_MARKET_CONTENT), std::string(WindowStyle::POP_BIG_WINDOW) });
    ZRFrameManager::Open(WindowID::CITY_MARKET_DIALOG, ContentID::CITY_MARKET_CONTENT);
    ASSERT_TRUE(Until([] { return Window(WindowID::CITY_MARKET_DIALOG) && Window(WindowID::CITY_MARKET_DIALOG)->getCurrentContent(); }));
    Window(WindowID::CITY_MARKET_DIALOG)->ShowContent(std::string(ContentID::CITY_BLACK_MARKET_CONTENT), {});
    auto shop = WaitShown<CityBlackMarket>(WindowID::CITY_MARKET_DIALOG);
    ASSERT_NE(shop, nullptr) << "the merchant's shop";
    EXPECT_TRUE(Until([&] { return shop->merchantVO != nullptr && Answered(); })) << "the city merchant's answer";
    Run(0.5f);
    CollectUntranslated();
    CloseAll();
}

}
