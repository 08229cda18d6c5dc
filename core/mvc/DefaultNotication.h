/*
 * Gives notifications without a payload a single type, with the names used across the application
 * as compile-time constants. A sender passes a constant to Send, and listeners register under the
 * same constant. The text is what links the two sides, so a changed text must also reach any place
 * that spells it out by hand. As nothing travels with the name, a receiver has to read the changed
 * state elsewhere.
 */
#pragma once
#include "core/mvc/Notification.h"
#include <string_view>

// A notification that carries nothing but its name, and the one place that spells the
// application-wide names (some misspellings are the wire's, keep them).
class DefaultNotication : public ZR::MVC::Notification {
public:
    // Explicit, so a plain string does not turn into a notification by implicit conversion.
    explicit DefaultNotication(std::string_view name) : Notification(name) { }
    // Sends one through the facade: DefaultNotication::Send(DefaultNotication::UPDATE_CITY).
    static void Send(std::string_view name);

    // Each constant views a string literal, which lives for the whole run, so no one has to own
    // the text. Static constexpr members are implicitly inline, so a new name needs only a line
    // here and no definition in a source file.
    static constexpr std::string_view START_UP = "startUpNotification";
    static constexpr std::string_view MAINGAME = "mainGameNotification";
    static constexpr std::string_view CITY_COMMAND = "cityCommand";
    static constexpr std::string_view SHOW_CITY = "showCityNotification";
    static constexpr std::string_view LOAD_MAP_START = "loadMapStart";
    static constexpr std::string_view LOAD_MAP_END = "loadMapEnd";
    // The texts above are camel case and this one is snake case; both styles recur below. The text
    // cannot be derived from the identifier, so use the constant instead of retyping it.
    static constexpr std::string_view MAIN_SCENE_LOADED = "main_scene_loaded";
    static constexpr std::string_view UPDATE_CITY = "update_city";
    static constexpr std::string_view RESOURCE_CHANGE = "resource_change";
    static constexpr std::string_view WORKER_START = "worker_start";
    static constexpr std::string_view WORKER_DOING = "worker_doing";
    static constexpr std::string_view VIP_WORKER_UPDATE = "vip_worker_update";
    static constexpr std::string_view CHECK_UPGRADE_COMMAND = "check_upgrade_command";
    // This text and the next two are camel case, between snake case neighbours.
    static constexpr std::string_view UPDATE_TROOPS = "updateTroops";
    static constexpr std::string_view UPDATE_TRAPS = "updateTraps";
    static constexpr std::string_view UPDATE_HOSPITAL_TROOPS = "updateHospitalTroops";
    static constexpr std::string_view UPDATE_CITY_DEFENSE = "update_city_defense";
    static constexpr std::string_view CITY_STATE_UPDATE = "cityStateUpdate";
    static constexpr std::string_view COLLECT_RESOURCE_OK = "collect_resource_ok";
    // This text and the next end in _noti, which their identifiers leave out.
    static constexpr std::string_view SHOW_FREE = "show_free_noti";
    static constexpr std::string_view SHOW_FLAG = "show_flag_noti";
    static constexpr std::string_view PREVIEW_CASTLE_SKIN = "preview_castle_skin";
    static constexpr std::string_view CANCEL_PREVIEW_CASTLE_SKIN = "cancel_preview_castle_skin";
    static constexpr std::string_view UPDATE_CASTLE_SKIN = "update_castle_skin";
    static constexpr std::string_view INIT_PLAYER_STATUS = "init_player_status";
    static constexpr std::string_view PLAYER_STATUS_CHANGE = "player_status_change";
    static constexpr std::string_view PLAYER_AVATAR_CHANGE = "player_avatar_change";
    static constexpr std::string_view PLAYER_SKILL_CHANGE = "player_skill_change";
    static constexpr std::string_view PLAYER_RESEARCH_CHANGE = "player_research_change";
    static constexpr std::string_view PLAYER_EQUIP_CHANGE = "player_equip_change";
    static constexpr std::string_view GOLD_NOT_ENOUGH = "gold_not_enough";
    static constexpr std::string_view STAMINA_FULL = "stamina_full";
    static constexpr std::string_view COLLECT_XP_EFFECT = "collect_xp_effect";
    static constexpr std::string_view COLLECT_POWER_EFFECT = "collect_power_effect";
    static constexpr std::string_view UPDATE_MARCH_LINE = "update_march_line";
    static constexpr std::string_view UPDATE_MAPEXPLORE_POINT = "update_mapexplore_point";
    static constexpr std::string_view UPDATE_VIEW_POINT = "update_view_point";
    // The identifier and the text spell the last word differently. They are independent: renaming
    // the constant leaves the text that listeners match on unchanged.
    static constexpr std::string_view BUILD_TOWER_SUCCESSSED = "build_tower_successed";
    static constexpr std::string_view EXPLORE_MAP_FOG_OK = "explore_map_fog_ok";
    static constexpr std::string_view UPDATE_WATCH_TOWER = "update_watch_tower";
    // The text has no underscores at all, unlike its neighbours.
    static constexpr std::string_view UPDATE_BOOKMARKLIST = "updatebookmarklist";
    // The identifier says MARCHANT and the text says merchant, here and on the next line, so a
    // search for one spelling misses the other.
    static constexpr std::string_view UPDATE_MARCHANT_ITEMS = "update_merchant_items";
    // The identifier begins with REFRESH but the text with update, which makes it look like a
    // sibling of the items name above; the two are separate notifications.
    static constexpr std::string_view REFRESH_MARCHANT_DATA = "update_merchant_data";
    static constexpr std::string_view UPDATE_CAVE_MONSTER_INFO = "update_cave_monster_info";
    static constexpr std::string_view UPDATE_SERVER_FLAG = "update_server_flag";
    // The text is message_dowload, so a literal typed with the usual spelling would be a different
    // name.
    static constexpr std::string_view MESSAGE_DOWNLOAD = "message_dowload";
    static constexpr std::string_view MESSAGE_READ = "message_read";
    static constexpr std::string_view MESSAGE_DELETE = "message_delete";
    // Here the text equals the identifier, capitals included, as it does for the two SMALL FTE
    // names further down.
    static constexpr std::string_view SHOW_HIDE_BOTTOM_CHAT = "SHOW_HIDE_BOTTOM_CHAT";
    // This text starts with a capital S, while its counterpart finishFTE starts in lower case.
    static constexpr std::string_view START_FTE = "StartFTE";
    static constexpr std::string_view FINISH_FTE = "finishFTE";
    static constexpr std::string_view MENU_LIST_SHOW_COMPLETE = "MenuListShowComplete";
    static constexpr std::string_view QUICK_WINDOW_TRANSITION_COMPLETE = "quickWindowTransitionComplete";
    // The text reads Transtion, without the i that the identifier and the quick window's text have
    // after the s.
    static constexpr std::string_view ZR_WINDOW_TRANSITION_COMPLETE = "zrWindowTranstionComplete";
    static constexpr std::string_view CITY_MOVE_TO_SLOT_COMPLETE = "cityMoveToSlotComplete";
    static constexpr std::string_view CITY_ADJUST_CAMERA_COMPLETE = "cityAdjustCameraComplete";
    static constexpr std::string_view TASK_VIEW_CLAIM_ITEM_TRANSITION_COMPLETE = "taskViewClaimItemTransitionComplete";
    static constexpr std::string_view PLAY_SMALL_FTE_VIP_ANIMATION = "PLAY_SMALL_FTE_VIP_ANIMATION";
    static constexpr std::string_view OPEN_SMALL_DRAGON_FTE = "OPEN_SMALL_DRAGON_FTE";
    static constexpr std::string_view UPDATE_TASK_LIST = "updateTaskListNotification";
    // The identifier says TIME_TASK where the text says AllianceTask, and the next line differs in
    // the same way. Updates of the plain task list go by the separate name above.
    static constexpr std::string_view UPDATE_TIME_TASK_LIST = "updateAllianceTaskListNotification";
    static constexpr std::string_view TIME_TASK_REFRESH_BEGIN = "alliance_task_refresh_begin";
    static constexpr std::string_view ACHIEVEMENT_GOTO = "achievement_goto";
    static constexpr std::string_view KICKED_FROM_ALLIANCE = "kicked_from_alliance";
    static constexpr std::string_view UPDATE_ALLIANCE_COMMENT = "update_alliance_comment";
    static constexpr std::string_view UPDATE_ALLIANCE_INFO = "update_alliance_info";
    static constexpr std::string_view UPDATE_NOTICE_TIP = "update_notice_tip";
    static constexpr std::string_view UPDATE_ALLIANCE_MEMBER = "update_alliance_member";
    static constexpr std::string_view UPDATE_ALLIANCE_GIFT = "update_alliance_gift";
    static constexpr std::string_view UPDATE_ALLIANCE_CITY_STATUS = "update_alliance_city_status";
    static constexpr std::string_view ALLIANCE_RESEARCH_CHANGE = "alliance_research_change";
    static constexpr std::string_view UPDATE_ALLIANCE_TITLES = "update_alliance_titles";
    static constexpr std::string_view THRONE_TOWER_CHANGE = "throne_tower_change";
    static constexpr std::string_view THRONE_STATE_CHANGE = "throne_state_change";
    static constexpr std::string_view PURCHASE_IAP_UPDATED = "purchase_iap_updated";
    static constexpr std::string_view PURCHASE_RANDOM_UPDATED = "purchase_random_updated";
    static constexpr std::string_view PURCHASE_DAILY_UPDATED = "purchase_daily_updated";
    static constexpr std::string_view SHOW_IAP_VIEW = "show_iap_view";
    static constexpr std::string_view IAP_INITIALIZED = "iap_initialized";
    static constexpr std::string_view UPDATE_ACTIVITY_STATE = "update_activity_state";
    static constexpr std::string_view GET_LOGIN_CHEST_LIST = "get_login_chest_list";
    // A further name needs a text not used above: two constants with equal text would reach the
    // same listeners.
    static constexpr std::string_view UPDATE_BIGSHIP_CLAIMED_STATUS = "update_bigship_claimed_status";
};
