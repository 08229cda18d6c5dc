/*
 * The three channel pages on top of ChatView, which differ in what they send and what they show
 * when activated. Ordinary lines go out through SendUp, the cross-kingdom ones with the kingdom
 * number added. The kingdom page also has a broadcast mode, which sends through the item window
 * instead and is switched off again afterwards. The alliance page swaps its chat for a tip when
 * the player has no alliance.
 */
#include "game/social/chat/ChatChannelViews.h"
#include "core/records/ZRGameVO.h"
#include "engine/ReferenceMap.h"
#include "game/alliance/AllianceProxy.h"
#include "game/items/GetAndUseItemData.h"
#include "game/items/ItemProxy.h"
#include "game/social/chat/ChatConstants.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include "game/social/chat/Chat.h"
#include <string>

void ChatKingdomView::RemapReferences(const engine::ReferenceMap& map)
{
    ChatView::RemapReferences(map);
    map.Remap(inputBG);
}

const engine::MethodTable& ChatKingdomView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChatKingdomView>(ChatView::Methods(), {
        { "OnSend", &ChatKingdomView::OnSend },
        { "OnSendBroadcast", &ChatKingdomView::OnSendBroadcast },
    });
    return t;
}

void ChatKingdomView::SetBroadcast(bool on)
{
    // The flag decides which way OnSend goes; the background only shows it, so a missing sprite
    // doesn't stop the switch.
    m_broadcast = on;
    if (auto bg = inputBG.Get())
        bg->SetSpriteName(std::string(on ? BROADCAST_BG : NORMAL_BG));
}

void ChatKingdomView::OnSendBroadcast() { SetBroadcast(!m_broadcast); }

void ChatKingdomView::OnSend()
{
    if (!m_broadcast) {
        ChatView::OnSend();
        return;
    }
    std::string text;
    // A refused text ends here with the input and the broadcast mode left as they are.
    if (!PrepareText(text))
        return;
    auto quick = QuickWindow::instance.Get();
    if (!quick)
        return;
    // A broadcast goes out only through a speaker item, so neither the repeat check nor the
    // sending state applies.
    const std::string line = std::string(ChatConstants::PUSH_BROADCAST) + MarkedText();
    // The window keeps the callbacks and may outlive this page, so they hold it weakly and do
    // nothing once it is gone.
    const engine::Weak<ChatKingdomView> self(std::static_pointer_cast<ChatKingdomView>(shared_from_this()));
    // Leaves broadcast mode but keeps the typed text. It is handed over twice below, which does no
    // harm, as a second run sets the same state again.
    auto normal = [self] {
        if (auto me = self.Get())
            me->SetBroadcast(false);
    };
    // Only this callback clears the input, so the text is still there to send again if the item
    // isn't used.
    auto sent = [self] {
        if (auto me = self.Get()) {
            me->OnClear();
            me->SetBroadcast(false);
        }
    };
    quick->TopWindow::Show(std::string(ContentID::GETANDUSE_ITEM_CONTENT),
        std::any(std::make_shared<GetAndUseItemData>(ItemProxy::getSpeakerItem(), std::any(line), std::string(), sent, normal, nullptr)), normal, true);
}

void ChatKingdomView::SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) { SendUp(MarkedText(), trigger); }

void ChatKingdomView::Active()
{
    // Broadcast mode doesn't survive a return to the page, so the next line won't cost a speaker
    // item unless the player switches it on again.
    SetBroadcast(false);
    ReloadList();
}

void ChatKingdomView::OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) { LoadMoreUp(trigger); }

void ChatAllianceView::RemapReferences(const engine::ReferenceMap& map)
{
    ChatView::RemapReferences(map);
    map.Remap(tipGroup);
    map.Remap(chatGroup);
}

const engine::MethodTable& ChatAllianceView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChatAllianceView>(ChatView::Methods(), {
        { "OnJoinAlliance", &ChatAllianceView::OnJoinAlliance },
    });
    return t;
}

void ChatAllianceView::SendMsg(const std::shared_ptr<engine::SceneObject>& trigger) { SendUp(MarkedText(), trigger); }

void ChatAllianceView::Active()
{
    auto alliance = AllianceProxy::Instance();
    // Without the alliance proxy the player counts as having no alliance and sees the tip. Exactly
    // one of the two groups is on after this.
    const bool member = alliance && alliance->HasAlliance();
    if (auto group = chatGroup.Get())
        group->SetActive(member);
    if (auto tip = tipGroup.Get())
        tip->SetActive(!member);
    ReloadList();
}

void ChatAllianceView::OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) { LoadMoreUp(trigger); }

void ChatAllianceView::OnJoinAlliance()
{
    // Sent up the scene tree from this page before the join window opens; a page without a scene
    // object just opens the window.
    if (auto* o = Object())
        o->SendMessageUpwards("OnShowBottomChat");
    ZRFrameManager::Open(WindowID::JOINALLIANCEVIEW_DIALOG, ContentID::JOINALLIANCEVIEW_CONTENT, {}, WindowStyle::POP_BIG_WINDOW);
}

void ChatCrossView::SendMsg(const std::shared_ptr<engine::SceneObject>& trigger)
{
    // The marker and kingdom number come after the marked-up text: for kingdom 12 the line is the
    // text, FORM_SERVER, then 12.
    SendUp(MarkedText() + std::string(ChatConstants::FORM_SERVER) + std::to_string(ZRGameVO::write_kid()), trigger);
}

void ChatCrossView::Active() { ReloadList(); }

void ChatCrossView::OnLoadMore(const std::shared_ptr<engine::SceneObject>& trigger) { LoadMoreUp(trigger); }
