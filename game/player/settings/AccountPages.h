#pragma once
#include "engine/SceneObject.h"
#include "game/player/AccountProxy.h"
#include "engine/ui/UIButton.h"
#include <string>
#include <string_view>

// What the account pages share: the services' toast icons, toasts, busy indicators and
// the three-state row of a bound service.
namespace AccountPages {

inline constexpr std::string_view FACEBOOK_ICON = "facebook_logo";
inline constexpr std::string_view GOOGLE_ICON = "google_games_controller";
inline constexpr std::string_view WECHAT_ICON = "wechat_logo";

// A toast of the translated key with the icon, at once.
void Toast(std::string_view key, std::string_view icon);
// True when the service's sign-in succeeded and gave its user's id; else the failure is
// toasted and logged: a bind or look-up with an empty id would reach no account.
bool SignedIn(bool success, AccountProxy::AccountType type, std::string_view icon);
// The page's own busy indicator on its anchor: CUSTOM, no delay.
void ShowIndicator(std::string_view name, const engine::Weak<engine::SceneObject>& anchor);
void HideIndicator(std::string_view name);
// Bound: the bind button greyed and disabled, tick and unbind button shown; else the
// other way round.
void SetRow(const engine::Weak<engine::UIButton>& bind, const engine::Weak<engine::SceneObject>& tick,
    const engine::Weak<engine::SceneObject>& unbind, bool bound);
// The Google button's "gc" child shows the controller at 55 by 40.
void DressGoogleButton(const engine::Weak<engine::UIButton>& button);
// The row's parent hidden (the Game Center row).
void HideRowOf(const engine::Weak<engine::SceneObject>& member);
void SetActive(const engine::Weak<engine::SceneObject>& object, bool on);

}
