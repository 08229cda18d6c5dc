#pragma once
#include "core/services/IGameSupportManager.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The ways to reach the game's makers: the social page, the support mail and the store's
// rating page, and when to invite the player to rate. One object for the whole run,
// outside the facade, so its count survives soft restarts; it is also the support
// service (Service<IGameSupportManager>) of the layers below.
class GameSupportManager final : public IGameSupportManager {
public:
    // Defaults of the two addresses; the environment (ZR_SOCIAL_PAGE, ZR_SUPPORT_MAIL) or
    // the client configuration ("social_page", "support_mail") set others.
    static constexpr std::string_view SUPPORT_URL = "https://support.zrgame.example/";
    static constexpr std::string_view SUPPORT_MAIL = "support@zrgame.example";
    static constexpr std::string_view RATED_FLAG_PREFIX = "HelpshiftRate_";

    // Made on first use; main thread only.
    static const std::shared_ptr<GameSupportManager>& Instance();

    // The social page in the browser.
    void ContactUs() override;
    // A mail to the support address with the player's name and user id as subject.
    void ContactUsByEmail();
    // Only a store or https address is opened.
    void ShowNativeAppRating();
    void ShowInGameAppRating();
    // The rated flag of this game version.
    bool isCurrentVersionRated() const;
    void setCurrentVersionRated(bool rated) const;
    // The n-th check of a run (n the configured count) marks the version rated and opens
    // the rating dialog; a version already rated, or a count below 1, opens nothing.
    void CheckIfOpenAppRating();

    // Checks of this run.
    int32_t currCount { 0 };

    static std::string RatedFlagKey(std::string_view version) { return std::string(RATED_FLAG_PREFIX) + std::string(version); }
    static std::string SocialPage();
    static std::string SupportMail();
    // "mailto:" address "?subject=" subject "&body=" body, both escaped.
    static std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
    static std::string MailSubject(std::string_view name, int32_t userId);
};
