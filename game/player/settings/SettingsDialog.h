#pragma once
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The settings hub ("settings_content" in "settings_dialog"): the entries to the account,
// options, search, blocked players, leaderboard, push switches, language, achievements
// and the support contacts, with the user id and the server clock.
class SettingsDialog final : public engine::Cloneable<SettingsDialog, ZRContent> {
public:
    std::function<void()> OnClickAccountHandler, OnClickOptionsHandler, OnClickSearchHandler, OnClickBlockedUsersHandler, OnClickHowToPlayHandler,
        OnClickLeaderboardHandler, OnClickNotificationsHandler, OnClickLanguageHandler, OnClickAchievementHandler;
    engine::Weak<engine::UILabel> lblAccount, lblOption, lblSearch, lblBlockUser, lblHowtoPlay, lblLeaderBoard, lblNotifications, lblLanguage,
        lblAchievement, lblUserID, lblServerTime, lblSupportEmail;
    engine::Weak<engine::UISprite> language_icon;
    // The achievement entry's background.
    engine::Weak<engine::UISprite> achievementBg;
    // The server-time label's format, "{0}" the time.
    std::string serverTime;

    void OnClickAccount();
    void OnClickOptions();
    void OnClickSearch();
    void OnClickBlockedUsers();
    void OnClickHowToPlay();
    void OnClickLeaderboard();
    void OnClickNotifications();
    void OnClickLanguage();
    void OnClickAchievement();
    void OnClickSupportEmail();

    // The server clock refreshed at once and every second, unless it runs already.
    void initData();
    void updateServerTime();

    void Start() override;
    void OnDestroy() override;
    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "SettingsDialog"; }
    bool WantsUpdate() const override { return false; }

private:
    // With the partner SDK the achievement and language entries open its pages instead.
    void ShowPartnerEntries();
};

class SettingsDialogMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "SettingsDialogMediator";
    explicit SettingsDialogMediator(const std::shared_ptr<SettingsDialog>& view) : ZRContentMediator(NAME, view) { }

    std::shared_ptr<SettingsDialog> View() const;
    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;

    void ClickAccount();
    void ClickOptions();
    void ClickSearch();
    void ClickBlockedUsers();
    void ClickHowToPlay();
    void ClickLeaderboard();
    void ClickNotifications();
    void ClickLanguage();
    void ClickAchievement();

private:
    void Show(std::string_view contentId) const;
};
