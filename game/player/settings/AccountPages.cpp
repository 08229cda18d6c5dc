/*
 * Small helpers with which the account pages draw rows, show toasts and check a sign-in. They keep
 * no state of their own, and object references are resolved at the call and skipped when empty.
 */
#include "game/player/settings/AccountPages.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/ui/UISprite.h"
#include "net/transport/NetIndicatorManager.h"
#include "core/logging/ZRLog.h"
#include "ui/toast/ToasterProxy.h"
#include <memory>

namespace AccountPages {

void Toast(std::string_view key, std::string_view icon)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(ZR::Translate(key), std::string(icon), 0);
}

bool SignedIn(bool success, AccountProxy::AccountType type, std::string_view icon)
{
    // Success alone is not enough: a reported success with an empty id is logged, toasted and
    // turned into false, while a plain failure is toasted without a log line.
    if (success && !AccountProxy::Get3rdPartyID(type).empty())
        return true;
    if (success)
        ZRLog::PrintfWarning("sign-in with " + std::string(AccountProxy::AccountKey(type)) + " reported success without an id; nothing sent");
    Toast("toaster.account.login.failed", icon);
    return false;
}

void ShowIndicator(std::string_view name, const engine::Weak<engine::SceneObject>& anchor) { NetIndicatorManager::Instance().ShowOver(std::string(name), anchor); }

void HideIndicator(std::string_view name) { NetIndicatorManager::Instance().HideIndicator(std::string(name)); }

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

void SetRow(const engine::Weak<engine::UIButton>& bind, const engine::Weak<engine::SceneObject>& tick, const engine::Weak<engine::SceneObject>& unbind,
    bool bound)
{
    // The three parts are handled separately, so a missing bind button still leaves the tick and
    // the unbind button updated.
    if (auto button = bind.Get()) {
        if (bound)
            Utils::disabledButton(button.get());
        else
            Utils::enabledButton(button.get());
    }
    SetActive(tick, bound);
    SetActive(unbind, bound);
}

void DressGoogleButton(const engine::Weak<engine::UIButton>& button)
{
    auto b = button.Get();
    auto* object = b ? b->Object() : nullptr;
    auto gc = object ? object->Find("gc") : nullptr;
    auto sprite = gc ? gc->GetComponent<engine::UISprite>() : nullptr;
    // A gap anywhere in the chain, from button to object to child to sprite, leaves the button as
    // it was.
    if (!sprite)
        return;
    sprite->SetSpriteName(std::string(GOOGLE_ICON));
    sprite->SetDimensions(55, 40);
}

void HideRowOf(const engine::Weak<engine::SceneObject>& member)
{
    auto o = member.Get();
    // Switches off the parent, so everything else under it disappears along with the member.
    if (auto* row = o ? o->Parent() : nullptr)
        row->SetActive(false);
}

}
