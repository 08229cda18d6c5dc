/*
 * Pairs the settings pages' content ids with the functions that build them and hands that one
 * table to FrameTemplates. Register and AddTo pass the same table, so a page added to it reaches
 * the built-in resources and a template library alike. The build functions are stored as pointers
 * and take the page's root object when called.
 */
#include "game/player/settings/SettingsTemplates.h"
#include "content/resources/PrefabLib.h"
#include "engine/Resources.h"
#include "game/player/settings/SettingsBuild.h"
#include "game/social/EmptyContent.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/FrameTemplates.h"
#include <string_view>
#include <utility>

namespace {

// The pages and their builders; the alliance search page is an empty page until its
// feature comes.
constexpr FrameTemplates::Page PAGES[] {
    { ContentID::SETTINGS_ACCOUNT, &SettingsBuild::BuildAccount },
    { ContentID::SETTINGS_ACCOUNT_BIND, &SettingsBuild::BuildBind },
    { ContentID::SETTINGS_ACCOUNT_SWITCH, &SettingsBuild::BuildSwitch },
    { ContentID::SETTINGS_CONTENT, &SettingsBuild::BuildDialog },
    { ContentID::SETTINGS_LANGUAGE, &SettingsBuild::BuildLanguage },
    { ContentID::SETTINGS_NOTIFICATIONS, &SettingsBuild::BuildNotifications },
    { ContentID::SETTINGS_OPTIONS_CONTENT, &SettingsBuild::BuildOptions },
    { ContentID::SETTINGS_SEARCH_CONTENT, &SettingsBuild::BuildSearch },
    { ContentID::SETTINGS_SEARCH_PLAYER_CONTENT, &SettingsBuild::BuildSearchPlayer },
    { ContentID::SETTINGS_SEARCH_ALLIANCE_CONTENT, &BuildEmptyContent },
    { ContentID::SETTINGS_RANK, &SettingsBuild::BuildRank },
    { ContentID::SETTINGS_BLOCKED_USERS, &SettingsBuild::BuildBlockedPlayers },
};


}

// Passes the table of ids and function pointers on; no page's builder is called from here
// directly.
void SettingsTemplates::Register()
{
    FrameTemplates::RegisterPages(PAGES);
}

// The library is taken by reference and stays the caller's.
void SettingsTemplates::AddTo(PrefabLib& lib)
{
    FrameTemplates::AddPages(lib, PAGES);
}
