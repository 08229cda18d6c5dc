/*
 * Fills and refreshes the badges, captions and effects of one HUD corner, and turns its button
 * taps into opened windows or a notification. The update methods are pushed from outside: each
 * reads its proxy or its argument and shows or hides the matching object, so calling one again is
 * harmless. A missing proxy counts as nothing to show. The alliance help count also drives a
 * repeating poll, which starts with the first positive count and ends when the count falls below
 * one or the tip proxy is gone.
 */
#include "game/hud/BottomRight.h"
#include "ui/widgets/ViewEvents.h"
#include "core/mvc/DefaultNotication.h"
#include "core/reward/AllianceButton.h"
#include "core/scene/SceneState.h"
#include "core/utils/NumberText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/TweenColor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/AllianceTipProxy.h"
#include "game/events/smallgame/SmallGameProxy.h"
#include "game/items/ItemProxy.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include <string>

namespace {

// InvokeRepeating, IsInvoking and CancelInvoke find the poll by this text, and Methods() binds the
// same text to updatetip, so the constant keeps the two in step.
constexpr char UPDATE_TIP[] = "updatetip";
constexpr char SMALL_GAME_FTE[] = "goto_smallgame_position_fte";

// Counts above 99 as "99+".
std::string Badge(int32_t n) { return n > 99 ? Utils::OverString() : std::to_string(n); }

}

void BottomRight::Awake()
{
    const std::pair<engine::Weak<engine::UILabel>*, const char*> captions[] = {
        { &lblMail, "common.mail" }, { &lblAlliance, "common.alliance" }, { &lblItem, "common.items" } };
    for (const auto& [label, key] : captions)
        if (auto l = label->Get())
            l->SetText(ZR::Translate(key));
    // The badges start hidden and stay so until an update brings something to show.
    ViewEvents::SetActive(mailTipIco, false);
    ViewEvents::SetActive(allianceTipIco, false);
    ViewEvents::SetActive(itemTipIco, false);
}

const engine::MethodTable& BottomRight::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<BottomRight>(Component::Methods(),
        { { UPDATE_TIP, &BottomRight::updatetip }, { "OnAlliance", &BottomRight::OnAlliance }, { "OnMail", &BottomRight::OnMail },
            { "OnStoreItems", &BottomRight::OnStoreItems }, { "OnAllianceHelpClick", &BottomRight::OnAllianceHelpClick },
            { "OnSmallGame", &BottomRight::OnSmallGame } });
    return t;
}

void BottomRight::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(mailTipIco);
    map.Remap(allianceTipIco);
    map.Remap(itemTipIco);
    map.Remap(lblMail);
    map.Remap(lblAlliance);
    map.Remap(lblItem);
    map.Remap(allianceWarEffect);
    map.Remap(btnAllianceHelp);
    map.Remap(lblAllianceHelpNumber);
    map.Remap(lblAllianceHelpNumberBG);
    map.Remap(btnSmallGame);
}

void BottomRight::UpdateMailTips(int32_t unread)
{
    // Holding the badge in a local keeps the sprite alive for both uses below.
    auto badge = mailTipIco.Get();
    if (!badge)
        return;
    // The text is set before the badge is shown or hidden, so a badge that appears already carries
    // the new number: 99 reads "99", 100 reads "99+", and 0 hides it.
    if (auto* o = badge->Object())
        if (auto label = o->GetComponentInChildren<engine::UILabel>(true))
            label->SetText(Badge(unread));
    ViewEvents::SetActive(badge->Object(), unread > 0);
}

void BottomRight::UpdateItemPoint()
{
    auto items = ItemProxy::Instance();
    ViewEvents::SetActive(itemTipIco, items && items->isShowItemPoint());
}

void BottomRight::UpdateAllianceWar()
{
    auto alliance = AllianceProxy::Instance();
    const bool war = alliance && alliance->isWarHappen();
    ViewEvents::SetActive(allianceWarEffect, war);
    auto label = lblAlliance.Get();
    // The icon to tint is a sibling of the caption, so it is reached through the caption's parent;
    // a missing link on the way only skips the tint.
    auto* parent = label && label->Object() ? label->Object()->Parent() : nullptr;
    auto ico = parent ? parent->Find("ico") : nullptr;
    if (auto tween = ico ? ico->GetComponent<engine::TweenColor>() : nullptr) {
        // The style is set before the tween is played: PingPong swings back and forth for as long
        // as the war lasts, Once makes a single run.
        tween->TweenStyle = war ? engine::UITweener::Style::PingPong : engine::UITweener::Style::Once;
        tween->PlayForward();
    }
}

void BottomRight::SetAllianceHelpNumber(int32_t count)
{
    ViewEvents::SetActive(btnAllianceHelp, count > 0);
    if (auto label = lblAllianceHelpNumber.Get()) {
        label->SetText(Badge(count));
        // The background is sized after the new text is set, since its width follows the label's:
        // a label 24 wide gives 34.
        if (auto bg = lblAllianceHelpNumberBG.Get())
            bg->SetWidth(label->Width() + HELP_BG_PAD);
    }
    // The count shown comes from an answer just read: the poll asks again a period on.
    if (count >= 1 && !IsInvoking(UPDATE_TIP))
        InvokeRepeating(UPDATE_TIP, TIP_PERIOD, TIP_PERIOD);
    else if (count < 1 && IsInvoking(UPDATE_TIP))
        CancelInvoke(UPDATE_TIP);
}

void BottomRight::updatetip()
{
    auto tips = AllianceTipProxy::Instance();
    if (!tips) {
        // Without the proxy nobody can answer, so the poll stops itself instead of firing every
        // period for nothing.
        CancelInvoke(UPDATE_TIP);
        return;
    }
    tips->GetTipList();
}

void BottomRight::CheckSmallGame()
{
    auto game = SmallGameProxy::Instance();
    // All four conditions must hold, the current scene among them, so the button's state is only
    // as fresh as the last call of this method.
    ViewEvents::SetActive(btnSmallGame, game && game->isFree() && PlayerProxy::FTEComplete() && CurrentScene::state == SceneState::CITY);
}

void BottomRight::OnAlliance() { Utils::PressAllianceButton(true); }

void BottomRight::OnMail() { ZRFrameManager::Open(WindowID::MESSAGE_DIALOG, ContentID::MESSAGE_LIST); }

void BottomRight::OnStoreItems() { ZRFrameManager::Open(WindowID::ITEM_NAVIGATION_DIALOG, ContentID::ITEM_NAVIGATION, {}, WindowStyle::BIG_TAB_WINDOW); }

void BottomRight::OnAllianceHelpClick() { ZRFrameManager::Open(WindowID::ALLIANCE_HELP_LIST, ContentID::ALLIANCE_HELP_CONTENT); }

void BottomRight::OnSmallGame() { DefaultNotication::Send(SMALL_GAME_FTE); }
