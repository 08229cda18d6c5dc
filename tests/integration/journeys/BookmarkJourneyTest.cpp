// Bookmarks and the merchant: the bookmark page of the HUD's map tools on the world's
// bookmarks, and the city market's shop of the visiting merchant.
#include "tests/integration/Journey.h"
#include "game/city/CityBlackMarket.h"
#include "game/march/BookMarkInfoList.h"
#include "game/march/BookMarkNavigation.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include <gtest/gtest.h>
#include <string>

namespace {

class BookmarkJourneyTest : public Journey { };

// The HUD's map tools button opens the board; its bookmark page asks for the world's list.
TEST_F(BookmarkJourneyTest, TheBookmarkPageShowsTheWorldsBookmarks)
{
    Enter();
    ZRFrameManager::Open(WindowID::GPS_BOARD_VIEW_DIALOG, ContentID::GPS_BOARD_VIEW, {}, WindowStyle::POP_WINDOW);
    ASSERT_TRUE(Until([] { return Window(WindowID::GPS_BOARD_VIEW_DIALOG) && Window(WindowID::GPS_BOARD_VIEW_DIALOG)->getCurrentContent(); })) << "the map tools";
    Run(0.5f);
    CollectUntranslated();
    Window(WindowID::GPS_BOARD_VIEW_DIALOG)->ShowContent(std::string(ContentID::BOOKMARK_NAVIGATION), {});
    auto bookmarks = WaitShown<BookMarkNavigation>(WindowID::GPS_BOARD_VIEW_DIALOG);
    ASSERT_NE(bookmarks, nullptr);
    EXPECT_TRUE(Until([&] { return bookmarks->bookMarkInfo.Get() && bookmarks->bookMarkInfo.Get()->bookmarkList.size() == 2u; })) << "the world's two bookmarks";
    Run(0.5f);
    CollectUntranslated();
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
