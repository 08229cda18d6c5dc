/*
 * Connects the chat dialog with the chat model, the block list and the network. Notifications from
 * ChatProxy come in through ListNotificationInterests and go to the page of their channel; events
 * raised by the view are subscribed in OnRegister and go out to the proxies. OnCreate fills the
 * dialog and starts its opening tween. When that ends, the view asks for the lists, and ChatProxy
 * answers with notifications that return here. The view is held weakly, so the handlers look it up
 * on each use.
 */
#include "game/social/chat/ChatNavigationMediator.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigation.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "ui/frame/ZRWindow.h"

namespace {

// Null for a notification of another class, which the handlers then ignore.
std::shared_ptr<ChatNotification> AsChat(const ZR::MVC::NotificationPtr& n) { return std::dynamic_pointer_cast<ChatNotification>(n); }

// Counts as not blocked when there is no block list or no line.
bool SenderBlocked(const std::shared_ptr<ZRView::ChatVO>& line)
{
    auto blocks = BlockListProxy::Instance();
    return blocks && line && blocks->IsPlayerBlocked(line->player_id);
}

}

ChatNavigationMediator::ChatNavigationMediator(const std::shared_ptr<ChatNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

std::shared_ptr<ChatNavigation> ChatNavigationMediator::View() const { return m_view.Get(); }

ZR::MVC::NotificationInterests ChatNavigationMediator::ListNotificationInterests()
{
    // Each handler looks its page up again: a page may be gone by the time a line comes.
    auto onView = [this](int32_t channel, const ZR::MVC::NotificationPtr& n, auto&& act) {
        auto view = View();
        auto page = view ? view->ViewOf(channel) : nullptr;
        if (auto chat = AsChat(n); page && chat)
            act(*page, *chat);
    };
    // The handlers copy onView, because the local is gone by the time a notification arrives.
    return {
        { ChatNotification::ADD_CHAT_MSG, [this](const ZR::MVC::NotificationPtr& n) {
             auto chat = AsChat(n);
             auto view = View();
             if (!chat || !chat->vo || !view)
                 return;
             // The mark does not depend on the page. With channel 1 open, a line of channel 2
             // marks the alliance tab and is also added to the alliance page; a line of channel 1
             // is just added.
             view->AddMsgNotify(chat->vo->chatType);
             if (auto page = view->ViewOf(chat->vo->chatType))
                 page->AddChatMsg(chat->vo);
         } },
        { ChatNotification::UPDATE_CHAT_KINGDOM,
            [onView](const ZR::MVC::NotificationPtr& n) { onView(1, n, [](ChatView& v, ChatNotification& c) { v.OnUpdate(c.chatList, c.maxCount); }); } },
        { ChatNotification::UPDATE_CHAT_ALLIANCE,
            [onView](const ZR::MVC::NotificationPtr& n) { onView(2, n, [](ChatView& v, ChatNotification& c) { v.OnUpdate(c.chatList, c.maxCount); }); } },
        { ChatNotification::UPDATE_CHAT_CROSS,
            [onView](const ZR::MVC::NotificationPtr& n) { onView(6, n, [](ChatView& v, ChatNotification& c) { v.OnUpdate(c.chatList, c.maxCount); }); } },
        { ChatNotification::UPDATE_TRANSLATION_MSG, [onView](const ZR::MVC::NotificationPtr& n) {
             auto chat = AsChat(n);
             // The type names the channel whose page asked, and the tag lets that page find the
             // line. Other types have no page in this dialog.
             if (chat && (chat->type == 1 || chat->type == 2 || chat->type == 6))
                 onView(chat->type, n, [](ChatView& v, ChatNotification& c) { v.Translation(c.tag, c.msg); });
         } },
        { BlackListNotification::REFRESH_MESSAGE_BLACK_LIST, [this](const ZR::MVC::NotificationPtr&) {
             // A blocked player may have lines in several channels, so each existing page is
             // refreshed, not just the open one.
             if (auto view = View())
                 for (int32_t channel : { 2, 1, 6 })
                     if (auto page = view->ViewOf(channel))
                         page->RefreshView();
         } },
    };
}

void ChatNavigationMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The braces are evaluated from left to right, so each token's place follows this order.
    // OnRemove depends on it: a new subscription needs its own index there and a change to the
    // count of 7.
    m_tokens = {
        view->OnSendMsg.Add([this](int32_t code, const std::string& text, const std::shared_ptr<engine::SceneObject>& trigger) { SendMsg(code, text, trigger); }),
        view->OnLoadMoreChatList.Add(
            [this](int32_t channel, int32_t page, const std::shared_ptr<engine::SceneObject>& trigger) { LoadMoreChatListByPage(channel, page, trigger); }),
        view->OnNoticeBottom.Add([this] { OnNoticeBottom(); }),
        view->OnGetChatList.Add([this] { OnGetChatList(); }),
        view->OnBlockPlayer.Add([this](const std::shared_ptr<ZRView::ChatVO>& record) { OnBlockPlayer(record); }),
        view->OnShowTooltipMenu.Add([this](const std::shared_ptr<PrivateMessageTooltipMenu>& menu) { HandleOnShowTooltipMenu(menu); }),
        view->OnTranslation.Add([this](const std::vector<std::string>& data) { TranslationMsg(data); }),
    };
}

void ChatNavigationMediator::OnRemove()
{
    // The handlers capture this, so they must come off the view before the mediator goes. The
    // count check also covers an OnRegister that found no view, where indexing the empty vector
    // would be out of range.
    if (auto view = View(); view && m_tokens.size() == 7) {
        view->OnSendMsg.Remove(m_tokens[0]);
        view->OnLoadMoreChatList.Remove(m_tokens[1]);
        view->OnNoticeBottom.Remove(m_tokens[2]);
        view->OnGetChatList.Remove(m_tokens[3]);
        view->OnBlockPlayer.Remove(m_tokens[4]);
        view->OnShowTooltipMenu.Remove(m_tokens[5]);
        view->OnTranslation.Remove(m_tokens[6]);
        if (auto w = view->window.Get())
            w->OnCustomCloseHandler = nullptr;
    }
    m_tokens.clear();
    ZRContentMediator::OnRemove();
}

// data may hold a std::string, the draft for the input; with anything else the input starts empty.
// The dialog opens on the channel ChatProxy remembers, or on 1 without the proxy.
void ChatNavigationMediator::OnCreate(const std::any& data)
{
    auto view = View();
    if (!view)
        return;
    // Closing goes through the view's OnClose, which plays the tweens back before the window
    // really closes. The window keeps this handler, so the view is captured weakly.
    if (auto w = view->window.Get()) {
        const engine::Weak<ChatNavigation> weak(view);
        w->OnCustomCloseHandler = [weak] {
            if (auto me = weak.Get())
                me->OnClose();
        };
    }
    HideHeader();
    const auto* text = std::any_cast<std::string>(&data);
    auto chat = ChatProxy::Instance();
    view->initData(chat ? static_cast<int32_t>(chat->currentChatType) : 1, text ? *text : std::string());
    // Follows initData, since the end of this tween asks for the lists and the pages must be there
    // to take them.
    view->HandleAnimation();
}

void ChatNavigationMediator::SendMsg(int32_t code, const std::string& text, const std::shared_ptr<engine::SceneObject>&)
{
    // A refused line must not leave its page sending: the page that sent it takes the failure.
    const engine::Weak<ChatNavigation> weak = m_view;
    // The code is what ties a failure to its page: the one whose SendCode equals it is told. The
    // weak view is captured rather than this, as the failure may come after the mediator is gone.
    auto failed = [weak, code] {
        auto view = weak.Get();
        for (int32_t channel : { 1, 2, 6 })
            if (auto page = view ? view->ViewOf(channel) : nullptr; page && page->SendCode() == code)
                page->SendFailed();
    };
    if (auto net = NetProxy::Instance())
        net->OnSendChatMessage(code, text, {}, {}, failed);
}

void ChatNavigationMediator::LoadMoreChatListByPage(int32_t channel, int32_t page, const std::shared_ptr<engine::SceneObject>&)
{
    if (auto net = NetProxy::Instance())
        net->OnGetChatList(channel, page);
}

void ChatNavigationMediator::TranslationMsg(const std::vector<std::string>& data)
{
    // The size is tested first, so data[1] is not read from a short list. A type that is not a
    // number gives nullopt and ends in the same warning.
    const auto type = data.size() >= 4 ? ParseIntText<int32_t>(data[1]) : std::nullopt;
    if (!type) {
        ZRLog::PrintfWarning("ChatNavigationMediator: a translation needs the text, a type, a tag and a language");
        return;
    }
    // The order differs from that of data: { "hi", "2", "17", "en" } sends the text "hi", the
    // game's language, then "en", the tag "17" and the type 2.
    if (auto net = NetProxy::Instance())
        net->OnTranslation(data[0], LanguageManager::GetGameLangISOCode(), data[3], data[2], *type);
}

// A toggle: a sender already blocked is unblocked, another one is blocked.
void ChatNavigationMediator::OnBlockPlayer(const std::shared_ptr<ZRView::ChatVO>& record)
{
    auto blocks = BlockListProxy::Instance();
    if (!blocks || !record)
        return;
    if (SenderBlocked(record))
        blocks->UnBlockPlayer(record->player_id, record->player_name.Raw());
    else
        blocks->BlockPlayer(record->player_id, record->player_name.Raw());
}

// Uses the same test as OnBlockPlayer, so the state the menu is given agrees with what its block
// action will do.
void ChatNavigationMediator::HandleOnShowTooltipMenu(const std::shared_ptr<PrivateMessageTooltipMenu>& menu)
{
    if (menu)
        menu->IsSenderBlocked(SenderBlocked(menu->ChatMessage()));
}

// The lists are not returned here; they arrive as notifications for the pages. The cross channel
// is left out when it has no page, which also spares a request to the server.
void ChatNavigationMediator::OnGetChatList()
{
    auto chat = ChatProxy::Instance();
    auto view = View();
    if (!chat || !view)
        return;
    chat->GetChatCacheList(CHAT_TYPE::KINGDOM);
    chat->GetChatCacheList(CHAT_TYPE::ALLIANCE);
    if (view->crossView.Get())
        chat->GetChatCacheList(CHAT_TYPE::CROSS);
}

// Runs when the dialog closes or gives way to another window. The cached lines are reset before
// the notification, so its receivers find them already reset.
void ChatNavigationMediator::OnNoticeBottom()
{
    if (auto chat = ChatProxy::Instance())
        chat->ResetPartionData();
    DefaultNotication::Send(DefaultNotication::SHOW_HIDE_BOTTOM_CHAT);
}
