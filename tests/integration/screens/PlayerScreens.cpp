// The player's own dialogs: the settings hub and its pages, the profile with its portrait
// picker and skill trees, and the research board with its trees and a research's page.
#include "tests/integration/screens/ScreenWalk.h"
#include "core/mvc/Facade.h"
#include "game/city/BaseBuilding.h"
#include "game/city/CityMediator.h"
#include "game/city/CityProxy.h"
#include "game/city/Slot.h"
#include "game/player/PlayerAvatarView.h"
#include "game/player/PlayerInfoView.h"
#include "game/player/settings/SettingsSearchPlayerListItem.h"
#include "game/player/settings/SettingsSearchPlayerView.h"
#include "game/property/ResearchInfoView.h"
#include "game/property/ResearchNode.h"
#include "game/property/ResearchView.h"
#include "game/property/SkillNavigation.h"
#include "game/property/SkillNode.h"
#include "game/property/SkillTreeView.h"
#include "game/quest/TutorialProxy.h"
#include "game/quest/TutorialView.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/SimpleListItemsRow.h"
#include "ui/pages/TabNavigation.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Step = std::function<void(ScreenWalk&)>;

// The world's college stands in slot 10.
constexpr int32_t COLLEGE_SLOT = 10;

template <typename T>
std::shared_ptr<T> Page(std::string_view window)
{
    auto w = ScreenWalk::Window(window);
    return w ? std::dynamic_pointer_cast<T>(w->getCurrentContent()) : nullptr;
}

// Back through the window's pages with the head's back button until it shows content.
void BackTo(ScreenWalk& w, std::string_view window, std::string_view content)
{
    for (int step = 0; step < 5; ++step) {
        auto shown = ScreenWalk::Window(window);
        ASSERT_NE(shown, nullptr) << window << " is not open";
        if (shown->CurrentContentId() == content)
            return;
        auto head = shown->head.Get();
        auto back = head ? head->backButton.Get() : nullptr;
        ASSERT_NE(back, nullptr) << window << " has no back button";
        const std::string from = shown->CurrentContentId();
        w.Click(back->Object());
        ASSERT_TRUE(w.Until([&] { return ScreenWalk::Window(window) && ScreenWalk::Window(window)->CurrentContentId() != from; })) << "back from " << from;
    }
    FAIL() << window << " does not lead back to " << content;
}

// From the window's first page, a tap on the button whose click calls method.
Step From(std::string_view window, std::string_view first, std::string_view method)
{
    return [=](ScreenWalk& w) {
        BackTo(w, window, first);
        w.TapIn(window, method);
    };
}

// A tab of the tab bar below the window's shown page, tapped.
Step Tab(std::string_view window, size_t index)
{
    return [=](ScreenWalk& w) {
        auto shown = ScreenWalk::Window(window);
        auto page = shown ? shown->getCurrentContent() : nullptr;
        auto bar = page ? page->Object()->GetComponentInChildren<TabNavigation>() : nullptr;
        ASSERT_NE(bar, nullptr) << "no tab bar in " << window;
        ASSERT_LT(index, bar->tabs.size());
        w.Click(bar->tabs[index]->Object());
    };
}

// The first node of the shown research tree, tapped: its research's page.
void TapFirstResearch(ScreenWalk& w, std::string_view window)
{
    auto tree = Page<ResearchView>(window);
    ASSERT_NE(tree, nullptr) << window << " shows no research tree";
    ASSERT_TRUE(w.Until([&] { return !tree->researchNodes.empty(); }));
    w.Click(tree->researchNodes.front()->Object());
}

// The college's radial menu, its research entry run. The running research shows its
// alliance help flag over the college, and a tap on a building with a flag only centres it
// (a player taps the flag first), so the walk runs the entry the menu would show.
void OpenResearchBoard(ScreenWalk&)
{
    auto mediator = std::dynamic_pointer_cast<CityMediator>(ZR::MVC::Facade::Instance().RetrieveMediator(CityMediator::NAME));
    auto city = CityProxy::Instance();
    ASSERT_TRUE(mediator && city) << "no city";
    auto college = city->City.FindBuildingBySlot(COLLEGE_SLOT);
    ASSERT_NE(college, nullptr) << "no college in slot " << COLLEGE_SLOT;
    const auto menu = mediator->BuildMenu(college, city->GetBusyWorkerByBuilding(*college));
    for (const auto& entry : menu->menuList)
        if (entry.spriteName == "ico_research" && entry.action) {
            entry.action();
            return;
        }
    FAIL() << "the college's menu has no research entry";
}

// A research's page, from the first node of the tree the window shows. (Its per-level
// table is the building information's, whose window the city's rows walk.)
screens::Page ResearchPage(std::string_view window)
{
    return { std::string(ContentID::RESEARCHINFOVIEW_CONTENT), [=](ScreenWalk& w) { TapFirstResearch(w, window); } };
}

std::vector<screens::Page> BoardPages()
{
    constexpr auto board = WindowID::RESEARCHBOARDVIEW_DIALOG;
    constexpr auto first = ContentID::RESEARCHBOARDVIEW_CONTENT;
    return {
        { std::string(ContentID::RESEARCHCITYDEVVIEW_CONTENT), From(board, first, "onCityDevClick") },
        { std::string(ContentID::RESEARCHMILITARYVIEW_CONTENT), From(board, first, "onMilitaryClick") },
        { std::string(ContentID::RESEARCHCITYDEFVIEW_CONTENT), From(board, first, "onCityDefClick") },
        { std::string(ContentID::RESEARCHABILITIESVIEW_CONTENT), From(board, first, "onAbilitiesClick") },
        { std::string(ContentID::RESEARCHFOGVIEW_CONTENT), From(board, first, "onFogClick") },
        { std::string(ContentID::RESEARCHCRAFTVIEW_CONTENT), From(board, first, "onCraftClick") },
        // The running research's page, from the board's details button.
        { std::string(ContentID::RESEARCHINFOVIEW_CONTENT), From(board, first, "onDetailsClick") },
        { std::string(ContentID::RESEARCHRESVIEW_CONTENT), From(board, first, "onResourceClick") },
        ResearchPage(board),
    };
}

// The player search, a name of the world's players searched: its rows shown.
void SearchPlayers(ScreenWalk& w)
{
    From(WindowID::SETTTINGS_DIALOG, ContentID::SETTINGS_CONTENT, "OnClickSearch")(w);
    auto window = ScreenWalk::Window(WindowID::SETTTINGS_DIALOG);
    auto page = window ? window->getCurrentContent() : nullptr;
    auto search = page ? page->Object()->GetComponentInChildren<SettingsSearchPlayerView>() : nullptr;
    ASSERT_NE(search, nullptr) << "no player search";
    auto input = search->InputLabel.Get();
    ASSERT_NE(input, nullptr);
    input->SetValue("Dev"); // typed: no tap
    w.Click(search->Object()->Find("btnSearch").get());
    ASSERT_TRUE(w.Until([&] { return !search->Object()->GetComponentsInChildren<SimpleListItemsRow>().empty(); })) << "the search's rows";
}

// The profile's portrait picker, opened and closed by its buttons.
void TapChangeAvatar(ScreenWalk& w)
{
    auto profile = Page<PlayerInfoView>(WindowID::PLAYER_INFO_VIEW_DIALOG);
    ASSERT_NE(profile, nullptr);
    auto avatar = profile->avatarView.Get();
    ASSERT_NE(avatar, nullptr);
    w.Click(avatar->btnChangeAvatar.Get().get());
    ASSERT_TRUE(w.Until([&] { return profile->changeAvatarView.Get() && profile->changeAvatarView.Get()->ActiveInHierarchy(); })) << "the portrait picker";
}
void CloseChangeAvatar(ScreenWalk& w)
{
    auto profile = Page<PlayerInfoView>(WindowID::PLAYER_INFO_VIEW_DIALOG);
    auto picker = profile ? profile->changeAvatarView.Get() : nullptr;
    if (!picker || !picker->ActiveInHierarchy())
        return;
    w.Click(picker->Find("closeButton").get());
}

// A small tutorial may have started between two rows: the first building the city seeds
// while no window is open starts the rune tutorial, which the world's veteran has never
// seen (its castle stands at the rune level). A player would go through it; the walk ends
// it, as it ends the first-time tutorial after the login, and then opens the row's window.
Step Opening(Step open)
{
    return [open = std::move(open)](ScreenWalk& w) {
        auto tutorial = TutorialProxy::Instance();
        if (tutorial && tutorial->CurrentTask()) {
            tutorial->StopCurrentTask();
            if (auto view = TutorialView::instance.Get())
                view->Clear();
            w.Run(1);
        }
        open(w);
    };
}

// The own profile, as the HUD's portrait opens it.
void OpenProfile(ScreenWalk& w)
{
    w.TapHud("OnClickAvatar");
    ASSERT_TRUE(w.Until([] { return Page<PlayerInfoView>(WindowID::PLAYER_INFO_VIEW_DIALOG) != nullptr; })) << "the profile";
}

// A skill's page in the top window: a node of the development tree tapped.
void OpenSkillInfo(ScreenWalk& w)
{
    OpenProfile(w);
    w.TapIn(WindowID::PLAYER_INFO_VIEW_DIALOG, "onClickSkills");
    std::shared_ptr<SkillTreeView> tree;
    ASSERT_TRUE(w.Until([&] {
        auto skills = Page<SkillNavigation>(WindowID::PLAYER_INFO_VIEW_DIALOG);
        tree = skills ? skills->developSkillView.Get() : nullptr;
        return tree && !tree->skillNodes.empty();
    })) << "the development tree";
    w.Click(tree->skillNodes.front()->Object());
}

// The rename page in the quick window, from the profile's rename button.
void OpenRename(ScreenWalk& w)
{
    OpenProfile(w);
    auto profile = Page<PlayerInfoView>(WindowID::PLAYER_INFO_VIEW_DIALOG);
    ASSERT_NE(profile, nullptr);
    w.Click(profile->Title_changename_btn.Get().get());
}

// Another player's profile, from a row of the player search.
void OpenOtherProfile(ScreenWalk& w)
{
    w.TapHud("OnSettings");
    ASSERT_TRUE(w.Until([] { return ScreenWalk::Showing(WindowID::SETTTINGS_DIALOG); })) << "the settings";
    SearchPlayers(w);
    auto window = ScreenWalk::Window(WindowID::SETTTINGS_DIALOG);
    auto page = window ? window->getCurrentContent() : nullptr;
    auto cell = page ? page->Object()->GetComponentInChildren<SettingsSearchPlayerListItem>() : nullptr;
    ASSERT_NE(cell, nullptr) << "no player found";
    w.Click(cell->Object()->Find("tap").get());
}

std::vector<screens::Page> SettingsPages()
{
    constexpr auto settings = WindowID::SETTTINGS_DIALOG;
    constexpr auto hub = ContentID::SETTINGS_CONTENT;
    constexpr auto account = ContentID::SETTINGS_ACCOUNT;
    return {
        { std::string(ContentID::SETTINGS_OPTIONS_CONTENT), From(settings, hub, "OnClickOptions") },
        { std::string(ContentID::SETTINGS_SEARCH_CONTENT), SearchPlayers },
        { std::string(ContentID::SETTINGS_SEARCH_CONTENT), Tab(settings, 1) },
        { std::string(ContentID::SETTINGS_RANK), From(settings, hub, "OnClickLeaderboard") },
        { std::string(ContentID::SETTINGS_BLOCKED_USERS), From(settings, hub, "OnClickBlockedUsers") },
        { std::string(ContentID::SETTINGS_NOTIFICATIONS), From(settings, hub, "OnClickNotifications") },
        { std::string(ContentID::SETTINGS_LANGUAGE), From(settings, hub, "OnClickLanguage") },
        { std::string(account), From(settings, hub, "OnClickAccount") },
        { std::string(ContentID::SETTINGS_ACCOUNT_SWITCH), From(settings, account, "OnClickSwitchAccount") },
        { std::string(ContentID::SETTINGS_ACCOUNT_BIND), From(settings, account, "OnClickBindAccount") },
    };
}

std::vector<screens::Page> ProfilePages()
{
    constexpr auto profile = WindowID::PLAYER_INFO_VIEW_DIALOG;
    return {
        { std::string(ContentID::PLAYER_INFO_VIEW), TapChangeAvatar },
        { std::string(ContentID::SKILL_NAVIGATION_CONTENT),
            [=](ScreenWalk& w) {
                CloseChangeAvatar(w);
                w.TapIn(profile, "onClickSkills");
            } },
        { std::string(ContentID::SKILL_NAVIGATION_CONTENT), Tab(profile, 1) },
    };
}

// The attack-monster dialog's research button and the monster towers' go button open
// these trees from the city, once it has moved to the college.
Step OpenTree(std::string_view window, std::string_view content)
{
    return [=](ScreenWalk&) { ScreenWalk::OpenWith(window, content, {}, WindowStyle::POP_WINDOW); };
}

const bool added = screens::Add(
    {
        { "player", WindowID::SETTTINGS_DIALOG, Opening([](ScreenWalk& w) { w.TapHud("OnSettings"); }), SettingsPages() },
        { "player", WindowID::PLAYER_INFO_VIEW_DIALOG, Opening(OpenProfile), ProfilePages() },
        { "player", WindowID::PLAYER_INFO_VIEW_DIALOG, Opening(OpenOtherProfile) },
        { "player", WindowID::QUICK_WINDOW, Opening(OpenRename) },
        { "player", WindowID::TOP_WINDOW, Opening(OpenSkillInfo) },
        { "player", WindowID::RESEARCHBOARDVIEW_DIALOG, Opening(OpenResearchBoard), BoardPages() },
        { "player", WindowID::RESEARCHABILITIESVIEW_DIALOG, Opening(OpenTree(WindowID::RESEARCHABILITIESVIEW_DIALOG, ContentID::RESEARCHABILITIESVIEW_CONTENT)),
            { ResearchPage(WindowID::RESEARCHABILITIESVIEW_DIALOG) } },
        { "player", WindowID::RESEARCHMAPFOGVIEW_DIALOG, Opening(OpenTree(WindowID::RESEARCHMAPFOGVIEW_DIALOG, ContentID::RESEARCHFOGVIEW_CONTENT)),
            { ResearchPage(WindowID::RESEARCHMAPFOGVIEW_DIALOG) } },
    },
    {},
    {
        { WindowID::PLAYER_CHANGENAME_DIALOG, "no caller opens it: the rename page shows in the quick window (walked there)" },
        { WindowID::PLAYER_CHANGEAVATAR_DIALOG, "no caller opens it and its page has no template: the portrait picker is part of the profile" },
        { WindowID::PLAYERLEVELUPVIEW_DIALOG, "no caller opens it: the HUD shows a level-up panel of its own" },
        { WindowID::SKILLTREEVIEWDEVELOP_DIALOG, "no caller opens it: the tree is a tab of the skill page (walked there)" },
        { WindowID::SKILLTREEVIEWMONSTER_DIALOG, "no caller opens it: the tree is a tab of the skill page (walked there)" },
        { WindowID::SKILL_NAVIGATION_DIALOG, "no caller opens it: the skill page shows in the profile's window (walked there)" },
        { WindowID::SKILLINFO_WINDOW_DIALOG, "no caller opens it: a skill's page shows in the top window (walked there)" },
        { WindowID::SKILL_RESET_SKILLPOINT_DIALOG, "no caller opens it and its page has no template: the reset uses the item window" },
        { WindowID::RESEARCHRESVIEW_DIALOG, "no caller opens it: the tree shows in the research board's window (walked there)" },
        { WindowID::RESEARCHCITYDEVVIEW_DIALOG, "no caller opens it: the tree shows in the research board's window (walked there)" },
        { WindowID::RESEARCHMILITARYVIEW_DIALOG, "no caller opens it: the tree shows in the research board's window (walked there)" },
        { WindowID::RESEARCHCRAFTVIEW_DIALOG, "no caller opens it: the tree shows in the research board's window (walked there)" },
        { WindowID::RESEARCHINFOVIEW_DIALOG, "no caller opens it: a research's page shows in the window of its tree (walked there)" },
    });

}
