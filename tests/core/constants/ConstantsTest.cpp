/*
 * Pins constants whose exact spelling or value matters elsewhere, and checks that Singleton builds
 * one instance when several threads ask at once. Notification names are compared with literal
 * strings and then sent to a registered mediator to show that matching is exact. The version test
 * puts its own source behind the production flag and removes it at the end, because that source is
 * static and would reach other tests.
 */
#include "tests/support/MvcFixture.h"
#include "core/constants/ColorConstants.h"
#include "core/constants/CommonConstants.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/Singleton.h"
#include "core/constants/ZRVersion.h"
#include <atomic>
#include <set>
#include <thread>

namespace mvctest {

TEST(DefaultNotication, AllEightyTwoNamesAreSpelledAsTheWireHasThem)
{
    // The strings are written out by hand because they follow no single style and cannot be
    // derived from the constant: UPDATE_MARCHANT_ITEMS is "update_merchant_items", START_FTE is
    // "StartFTE" and SHOW_FREE is "show_free_noti". Handlers are found by the string, so a changed
    // letter silently cuts a sender off from its receivers. Change a row only together with
    // whatever else uses that name.
    const std::pair<std::string_view, std::string_view> names[] = {
        { DefaultNotication::START_UP, "startUpNotification" },
        { DefaultNotication::MAINGAME, "mainGameNotification" },
        { DefaultNotication::CITY_COMMAND, "cityCommand" },
        { DefaultNotication::SHOW_CITY, "showCityNotification" },
        { DefaultNotication::LOAD_MAP_START, "loadMapStart" },
        { DefaultNotication::LOAD_MAP_END, "loadMapEnd" },
        { DefaultNotication::MAIN_SCENE_LOADED, "main_scene_loaded" },
        { DefaultNotication::UPDATE_CITY, "update_city" },
        { DefaultNotication::RESOURCE_CHANGE, "resource_change" },
        { DefaultNotication::WORKER_START, "worker_start" },
        { DefaultNotication::WORKER_DOING, "worker_doing" },
        { DefaultNotication::VIP_WORKER_UPDATE, "vip_worker_update" },
        { DefaultNotication::CHECK_UPGRADE_COMMAND, "check_upgrade_command" },
        { DefaultNotication::UPDATE_TROOPS, "updateTroops" },
        { DefaultNotication::UPDATE_TRAPS, "updateTraps" },
        { DefaultNotication::UPDATE_HOSPITAL_TROOPS, "updateHospitalTroops" },
        { DefaultNotication::UPDATE_CITY_DEFENSE, "update_city_defense" },
        { DefaultNotication::CITY_STATE_UPDATE, "cityStateUpdate" },
        { DefaultNotication::COLLECT_RESOURCE_OK, "collect_resource_ok" },
        { DefaultNotication::SHOW_FREE, "show_free_noti" },
        { DefaultNotication::SHOW_FLAG, "show_flag_noti" },
        { DefaultNotication::PREVIEW_CASTLE_SKIN, "preview_castle_skin" },
        { DefaultNotication::CANCEL_PREVIEW_CASTLE_SKIN, "cancel_preview_castle_skin" },
        { DefaultNotication::UPDATE_CASTLE_SKIN, "update_castle_skin" },
        { DefaultNotication::INIT_PLAYER_STATUS, "init_player_status" },
        { DefaultNotication::PLAYER_STATUS_CHANGE, "player_status_change" },
        { DefaultNotication::PLAYER_AVATAR_CHANGE, "player_avatar_change" },
        { DefaultNotication::PLAYER_SKILL_CHANGE, "player_skill_change" },
        { DefaultNotication::PLAYER_RESEARCH_CHANGE, "player_research_change" },
        { DefaultNotication::PLAYER_EQUIP_CHANGE, "player_equip_change" },
        { DefaultNotication::GOLD_NOT_ENOUGH, "gold_not_enough" },
        { DefaultNotication::STAMINA_FULL, "stamina_full" },
        { DefaultNotication::COLLECT_XP_EFFECT, "collect_xp_effect" },
        { DefaultNotication::COLLECT_POWER_EFFECT, "collect_power_effect" },
        { DefaultNotication::UPDATE_MARCH_LINE, "update_march_line" },
        { DefaultNotication::UPDATE_MAPEXPLORE_POINT, "update_mapexplore_point" },
        { DefaultNotication::UPDATE_VIEW_POINT, "update_view_point" },
        { DefaultNotication::BUILD_TOWER_SUCCESSSED, "build_tower_successed" },
        { DefaultNotication::EXPLORE_MAP_FOG_OK, "explore_map_fog_ok" },
        { DefaultNotication::UPDATE_WATCH_TOWER, "update_watch_tower" },
        { DefaultNotication::UPDATE_BOOKMARKLIST, "updatebookmarklist" },
        { DefaultNotication::UPDATE_MARCHANT_ITEMS, "update_merchant_items" },
        { DefaultNotication::REFRESH_MARCHANT_DATA, "update_merchant_data" },
        { DefaultNotication::UPDATE_CAVE_MONSTER_INFO, "update_cave_monster_info" },
        { DefaultNotication::UPDATE_SERVER_FLAG, "update_server_flag" },
        { DefaultNotication::MESSAGE_DOWNLOAD, "message_dowload" },
        { DefaultNotication::MESSAGE_READ, "message_read" },
        { DefaultNotication::MESSAGE_DELETE, "message_delete" },
        { DefaultNotication::SHOW_HIDE_BOTTOM_CHAT, "SHOW_HIDE_BOTTOM_CHAT" },
        { DefaultNotication::START_FTE, "StartFTE" },
        { DefaultNotication::FINISH_FTE, "finishFTE" },
        { DefaultNotication::MENU_LIST_SHOW_COMPLETE, "MenuListShowComplete" },
        { DefaultNotication::QUICK_WINDOW_TRANSITION_COMPLETE, "quickWindowTransitionComplete" },
        { DefaultNotication::ZR_WINDOW_TRANSITION_COMPLETE, "zrWindowTranstionComplete" },
        { DefaultNotication::CITY_MOVE_TO_SLOT_COMPLETE, "cityMoveToSlotComplete" },
        { DefaultNotication::CITY_ADJUST_CAMERA_COMPLETE, "cityAdjustCameraComplete" },
        { DefaultNotication::TASK_VIEW_CLAIM_ITEM_TRANSITION_COMPLETE, "taskViewClaimItemTransitionComplete" },
        { DefaultNotication::PLAY_SMALL_FTE_VIP_ANIMATION, "PLAY_SMALL_FTE_VIP_ANIMATION" },
        { DefaultNotication::OPEN_SMALL_DRAGON_FTE, "OPEN_SMALL_DRAGON_FTE" },
        { DefaultNotication::UPDATE_TASK_LIST, "updateTaskListNotification" },
        { DefaultNotication::UPDATE_TIME_TASK_LIST, "updateAllianceTaskListNotification" },
        { DefaultNotication::TIME_TASK_REFRESH_BEGIN, "alliance_task_refresh_begin" },
        { DefaultNotication::ACHIEVEMENT_GOTO, "achievement_goto" },
        { DefaultNotication::KICKED_FROM_ALLIANCE, "kicked_from_alliance" },
        { DefaultNotication::UPDATE_ALLIANCE_COMMENT, "update_alliance_comment" },
        { DefaultNotication::UPDATE_ALLIANCE_INFO, "update_alliance_info" },
        { DefaultNotication::UPDATE_NOTICE_TIP, "update_notice_tip" },
        { DefaultNotication::UPDATE_ALLIANCE_MEMBER, "update_alliance_member" },
        { DefaultNotication::UPDATE_ALLIANCE_GIFT, "update_alliance_gift" },
        { DefaultNotication::UPDATE_ALLIANCE_CITY_STATUS, "update_alliance_city_status" },
        { DefaultNotication::ALLIANCE_RESEARCH_CHANGE, "alliance_research_change" },
        { DefaultNotication::UPDATE_ALLIANCE_TITLES, "update_alliance_titles" },
        { DefaultNotication::THRONE_TOWER_CHANGE, "throne_tower_change" },
        { DefaultNotication::THRONE_STATE_CHANGE, "throne_state_change" },
        { DefaultNotication::PURCHASE_IAP_UPDATED, "purchase_iap_updated" },
        { DefaultNotication::PURCHASE_RANDOM_UPDATED, "purchase_random_updated" },
        { DefaultNotication::PURCHASE_DAILY_UPDATED, "purchase_daily_updated" },
        { DefaultNotication::SHOW_IAP_VIEW, "show_iap_view" },
        { DefaultNotication::IAP_INITIALIZED, "iap_initialized" },
        { DefaultNotication::UPDATE_ACTIVITY_STATE, "update_activity_state" },
        { DefaultNotication::GET_LOGIN_CHEST_LIST, "get_login_chest_list" },
        { DefaultNotication::UPDATE_BIGSHIP_CLAIMED_STATUS, "update_bigship_claimed_status" },
    };
    // Two constants with the same string would make a handler for one hear the other as well. The
    // set drops repeats, so its size falls below the table's if that happens.
    std::set<std::string_view> distinct;
    for (const auto& [constant, spelled] : names) {
        EXPECT_EQ(constant, spelled);
        distinct.insert(constant);
    }
    // Guards against a row being lost from the table. A new constant needs its own row and a
    // higher number in both checks.
    EXPECT_EQ(std::size(names), 82u);
    EXPECT_EQ(distinct.size(), 82u);
    // A notification made from a name alone carries no object, so a receiver has to check Obj
    // before it reads from it.
    DefaultNotication n(DefaultNotication::MESSAGE_DOWNLOAD);
    EXPECT_EQ(n.Name(), "message_dowload");
    EXPECT_FALSE(n.Obj().has_value());
}

TEST_F(MvcTest, ReservedNameReachesNoHandlerAndNamesCompareWithCase)
{
    // Watching starts before anything is registered or sent, so the last check covers every step
    // of the test.
    auto errors = WatchErrors();
    int heard = 0;
    F().RegisterMediator(std::make_shared<TestMediator>("Hud", NotificationInterests { { DefaultNotication::SHOW_CITY, [&](auto&) { ++heard; } } }));
    // The first four names have no handler here, and sending them must be neither heard nor
    // reported as an error. The last differs from SHOW_CITY only in its capital S, so a comparison
    // that ignored case would raise the count to 1.
    for (auto name : { DefaultNotication::MAIN_SCENE_LOADED, DefaultNotication::UPDATE_CITY, DefaultNotication::UPDATE_CASTLE_SKIN,
             DefaultNotication::QUICK_WINDOW_TRANSITION_COMPLETE, std::string_view("ShowCityNotification") })
        F().SendNotification(std::make_shared<DefaultNotication>(name));
    EXPECT_EQ(heard, 0);
    // Shows that the mediator was really listening; without this, the 0 above could also mean that
    // the registration had failed.
    F().SendNotification(std::make_shared<DefaultNotication>(DefaultNotication::SHOW_CITY));
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(errors->errors.empty());
}

TEST(ZRVersion, BuildNames)
{
    // These are literal values, so a change of version has to be made here too.
    EXPECT_EQ(ZRVersion::GAME_VERSION(), "3.2.1");
    EXPECT_EQ(ZRVersion::BUILD_VERSION(), "202");
    EXPECT_EQ(ZRVersion::GAME_BUILD, "342");
    EXPECT_EQ(ZRVersion::BUNDLE_VERSION, "v1.0");
    EXPECT_TRUE(ZRVersion::IsDev()); // the tests run on the development configuration
    EXPECT_EQ(ZRVersion::bundle_version_cachebreaker, 1);
    // Before a source is set, the answer is false.
    EXPECT_FALSE(ZRVersion::IsProdEnv());
    bool prod = true;
    // The source is kept and asked at each call, not read once: changing prod below changes the
    // answer without setting the source again.
    ZRVersion::SetProdEnvSource([&] { return prod; });
    EXPECT_TRUE(ZRVersion::IsProdEnv());
    prod = false;
    EXPECT_FALSE(ZRVersion::IsProdEnv());
    // The lambda refers to the local variable prod, so it has to be taken out before this function
    // returns. A later call of IsProdEnv would otherwise read a variable that no longer exists.
    ZRVersion::SetProdEnvSource(nullptr);
}

TEST(ColorConstants, ChannelsAreByteValuesOver255)
{
    // Floats can be compared exactly here because both sides divide the same byte by 255.0f. For
    // example, 0xD3 is 211, and 211 / 255 is about 0.827.
    EXPECT_EQ(ColorConstants::PRICE_COLOR, (engine::Color { 0xD3 / 255.0f, 0x8D / 255.0f, 0x12 / 255.0f, 1 }));
    EXPECT_EQ(ColorConstants::COST_WHITE_COLOR_OUTLINE, (engine::Color { 0, 0, 0, 1 }));
    EXPECT_EQ(ColorConstants::BLUE_COLOR_BUTTON_TEXT_OUTLINE, (engine::Color { 0x18 / 255.0f, 0x22 / 255.0f, 0x2E / 255.0f, 1 }));
    // FONT_RED comes with its brackets, ready to stand in label text as a colour tag, while
    // FONT_ORANGE_DERK is the bare hex value. Code that swaps one for the other has to add or
    // remove the brackets.
    EXPECT_EQ(ColorConstants::FONT_RED, "[9D1E00]");
    EXPECT_EQ(ColorConstants::FONT_ORANGE_DERK, "ff6815");
    EXPECT_EQ(CommonConstants::MAX_QUALITY, 6);
}

namespace {
// Atomic because, if the guarantee under test failed, two constructors would run at the same time,
// and a plain int could then miss one of them. The count covers the whole run, so nothing outside
// the test below may ask for Slow.
std::atomic<int> g_constructed { 0 };
struct Slow final : Singleton<Slow> {
    Slow()
    {
        ++g_constructed;
        // Widen the window in which a second thread could slip in.
        for (int i = 0; i < 1000; ++i)
            std::this_thread::yield();
    }
};
}

TEST(Singleton, ThreadsAskingAtOnceShareOneInstance)
{
    // The threads spin on this flag until all of them have been started. Without it the first
    // could finish building the instance before the last exists, and the race would not be tested.
    std::atomic<bool> go { false };
    // Sized before any thread starts and not resized afterwards. Each thread writes only its own
    // element, so no lock is needed.
    std::vector<const Slow*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it while the threads run;
    // the rest is shared by reference.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) { }
            seen[i] = &Slow::Instance();
        });
    go = true;
    // All threads have to be joined before seen is read. The joins make their writes visible here
    // and keep the locals alive until the last thread is done.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(g_constructed, 1);
    for (auto* p : seen)
        EXPECT_EQ(p, &Slow::Instance());
}

}
