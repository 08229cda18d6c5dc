/*
 * Pins the window table from two sides: fixed sizes, positions and spellings for chosen ids, and a
 * sweep that holds each window and page of the table against the ids declared in the headers.
 * Lookups go through Find, which gives null for a window without an entry, and IndexOf, which
 * gives -1 for a page the list lacks. The sweep reads the headers as text from the source tree, so
 * that tree has to be present when the tests run.
 */
#include "tests/support/SourcePaths.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowMapping.h"
#include "ui/frame/WindowStyle.h"
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

namespace {
// The quoted ids a vocabulary header declares.
std::set<std::string> DeclaredIds(const char* header)
{
    // A header that can't be opened reads as empty text and gives an empty set, which the size
    // checks of the last test catch.
    std::ifstream in(std::string(testsupport::SourceDir()) + "/ui/frame/" + header);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    std::set<std::string> ids;
    // The "re" delimiter is needed because the pattern has a quote right after a closing
    // parenthesis, which would end a plain raw string.
    const std::regex declared(R"re(std::string_view \w+ = "([^"]+)";)re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1].str());
    return ids;
}
}

TEST(WindowMapping, HoldsTheWindowsOfTheTableWithTheirEntryPagesFirst)
{
    EXPECT_EQ(WindowMapping::windows().size(), 143u);
    struct Case {
        const char* window;
        size_t count;
        const char* content;
        int position;
    };
    // Positions count from 0 and belong to the window's own list: buildinginfodetails is at 9, 11
    // or 0 depending on the window.
    const Case cases[] = {
        { "settings_dialog", 35, "market_content", 18 },
        { "settings_dialog", 35, "settings_language", 9 },
        { "alliance_dialog", 25, "alliance_dialog", 0 },
        { "createBuilding", 3, "buildinginfo", 2 },
        { "researchboardview_dialog", 10, "buildinginfodetails", 9 },
        { "trap_dialog", 12, "buildinginfodetails", 11 },
        { "buildinginfodetails", 1, "buildinginfodetails", 0 },
        { "upgradeBuilding", 1, "buildingdetail", 0 },
        { "city_market_dialog", 3, "city_black_market_content", 2 },
        { "alert", 1, "alert", 0 },
        { "show_rate_dialog", 1, "show_rate_content", 0 },
        { "bookmark_dialog", 1, "bookmark_navigation", 0 },
        { "throne_title_info_dialog", 1, "throne_title_info_content", 0 },
    };
    for (const auto& c : cases) {
        const auto* list = WindowMapping::Find(c.window);
        // Stops the whole test, not just this case, because the next lines dereference the list.
        ASSERT_NE(list, nullptr) << c.window;
        EXPECT_EQ(list->size(), c.count) << c.window;
        EXPECT_EQ(WindowMapping::IndexOf(*list, c.content), c.position) << c.window << " " << c.content;
    }
}

TEST(WindowMapping, LooksUpExactlyAndLeavesTheUnlistedWindowsOut)
{
    // "Alert" differs from the listed "alert" only in case, and city_balck_market_dialog is a
    // declared window id that still has no entry.
    for (const char* id : { "circle_menu", "researchcitydefview_dialog", "alliancewarview_dialog", "rank_dialog", "map_towerList_dialog", "quick_window",
             "top_window", "res_quickget_window", "player_levelup_window", "activity_level_dialog", "equip_crafting_dialog",
             "city_balck_market_dialog", "city_white_market_dialog", "Alert" })
        EXPECT_EQ(WindowMapping::Find(id), nullptr) << id;
    for (const auto& [window, list] : WindowMapping::windows())
        for (const char* unlisted : { "speedup", "fast_use_item_window", "dragon_talent_content", "ban_user_dialog" })
            EXPECT_EQ(WindowMapping::IndexOf(list, unlisted), -1) << window;
}

TEST(WindowVocabulary, SpellsTheIdsAsGiven)
{
    EXPECT_EQ(WindowID::CITY_BLACK_MARKET_DIALOG, "city_balck_market_dialog");
    EXPECT_EQ(WindowID::MAP_TOWER_LIST_DIALOG, "map_towerList_dialog");
    EXPECT_EQ(WindowID::SETTTINGS_DIALOG, "settings_dialog");
    EXPECT_EQ(ContentID::EQUIP_MATERIALS_TAB_CONTENT, "equip_meterials_tab_content");
    EXPECT_EQ(ContentID::PAYMENT_CONTENT, "iapview");
    EXPECT_EQ(WindowStyle::NPC_WINDOW, "npcwindow");
    EXPECT_EQ(WindowStyle::TRANSFORM_BIG_WINDOW, "bigtransformwindow");
}

TEST(WindowMapping, EveryWindowAndPageOfTheTableIsADeclaredId)
{
    const auto windows = DeclaredIds("WindowID.h");
    const auto contents = DeclaredIds("ContentID.h");
    ASSERT_GT(windows.size(), 100u);
    ASSERT_GT(contents.size(), 150u);
    for (const auto& [window, pages] : WindowMapping::windows()) {
        EXPECT_TRUE(windows.count(window)) << window << " is no WindowID";
        // A page may carry a window's id, as alliance_dialog does at position 0 of its own window,
        // so either set will do.
        for (const auto& page : pages)
            EXPECT_TRUE(contents.count(page) || windows.count(page)) << page << " of " << window << " is no ContentID";
    }
}
