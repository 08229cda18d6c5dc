/*
 * Builds the chat dialog's tab pages once, switches between them, keeps their unread marks and
 * plays the opening and closing tweens. initData comes first and opens a tab, then HandleAnimation
 * starts the tweens. The end of the opening raises OnGetChatList, which fills the pages; after
 * OnClose has played the tweens back, the next end closes the window. Taps on the tab bar and the
 * first opening both go through onTabPage. The current channel and the channel with unread lines
 * are kept in ChatProxy, so they outlive the dialog. Messages from pages and rows are passed on as
 * events.
 */
#include "game/social/chat/ChatNavigation.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/services/IContentLayout.h"
#include "core/utils/Translate.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "game/alliance/AllianceProxy.h"
#include "game/social/chat/ChatChannelViews.h"
#include "game/social/chat/ChatNavigationMediator.h"
#include "game/social/chat/ChatProxy.h"
#include "game/social/chat/ChatSendRecords.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/war/CrossKVKProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"

namespace {

// Here, beside the view, so that a build linking the view links its controller too.
const bool registered = ZR::MVC::RegisterAttribute::Register<ChatNavigation, ChatNavigationMediator>();

// The tabs in their order, with their channels.
struct TabRow {
    // The page id in the tab panel, also the key by which SetMark finds the tab's button.
    std::string_view id;
    // A translation key, not the text shown.
    std::string_view title;
    // The number of the CHAT_TYPE, as cast to and from ChatProxy's fields.
    int32_t channel;
};
// initData takes titles by position: rows 0 and 1 for the kingdom and alliance pages, row 2 for
// the cross page. Moving a row without changing initData would pair a page with another tab's
// title.
constexpr TabRow TABS[] = {
    { ChatNavigation::TAB_KINGDOM, "chat.tab.kingdom", 1 },
    { ChatNavigation::TAB_ALLIANCE, "chat.tab.alliance", 2 },
    { ChatNavigation::TAB_CROSS, "chat.tab.kvk", 6 },
};

// Null for a channel without a tab, such as 3; the callers then leave the tabs alone.
const TabRow* TabOf(int32_t channel)
{
    for (const auto& row : TABS)
        if (row.channel == channel)
            return &row;
    return nullptr;
}

// The way back from a page id to its row; an empty id or an unknown one gives null.
const TabRow* TabNamed(const TabPanel::PageId& id)
{
    if (!id)
        return nullptr;
    for (const auto& row : TABS)
        if (row.id == *id)
            return &row;
    return nullptr;
}

std::shared_ptr<ChatProxy> Model() { return ChatProxy::Instance(); }

}

// The tweens sit on the window's object rather than on this content's, so that the whole frame
// moves.
std::shared_ptr<engine::SceneObject> ChatNavigation::WindowObject() const
{
    auto w = window.Get();
    return w ? w->ObjectPtr() : nullptr;
}

// Channel 6 gives the page made by initData, not its template, so it is null while the contest is
// not shown.
std::shared_ptr<ChatView> ChatNavigation::ViewOf(int32_t channel) const
{
    switch (channel) {
    case 1:
        return kingdomView.Get();
    case 2:
        return allianceView.Get();
    case 6:
        return crossView.Get();
    default:
        return nullptr;
    }
}

// May be called again on a built dialog: the pages stay, while the draft, the tab and the marks
// are handled each time.
void ChatNavigation::initData(int32_t Tab, const std::string& defaultMessage)
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel) {
        ZRLog::PrintfError("ChatNavigation: no tab panel");
        return;
    }
    // A second pass would add the same pages and subscribe to the bar again.
    if (!m_built) {
        m_built = true;
        Utils::HideWindowPaper(window.Get().get());
        auto bar = panel->tab.Get();
        if (bar) {
            bar->isOverlay = false;
            bar->isScale = true;
            bar->isCenter = true;
            bar->isColor = true;
            bar->colorType = TAB_COLOR_TYPE;
            if (auto layout = Object() ? Object()->GetComponent<IContentLayout>() : nullptr)
                bar->Width = layout->LayoutWidth();
        }
        // In the order of the first two TABS rows, which the loop reads with the same index.
        const std::shared_ptr<ChatView> fixed[] = { kingdomView.Get(), allianceView.Get() };
        for (size_t i = 0; i < 2; ++i) {
            if (!fixed[i] || !fixed[i]->Object())
                continue;
            fixed[i]->Object()->SetActive(false);
            panel->AddPage(std::string(TABS[i].id), ZR::Translate(TABS[i].title), fixed[i]->ObjectPtr());
        }
        // The cross page is cloned from its template only while the contest is shown. It goes
        // beside the kingdom page, or under this object if that page has no parent to offer.
        auto cross = CrossKVKProxy::Instance();
        auto tmpl = crossViewTemplate.Get();
        if (cross && cross->isKvKshowingUp() && tmpl && tmpl->Object()) {
            auto parent = kingdomView.Get() && kingdomView.Get()->Object() ? kingdomView.Get()->Object()->ParentPtr() : nullptr;
            auto object = engine::SceneObject::Instantiate(*tmpl->Object(), parent ? parent : ObjectPtr());
            object->SetName(std::string(TAB_CROSS));
            panel->AddPage(std::string(TAB_CROSS), ZR::Translate(TABS[2].title), object);
            object->ResetTransform();
            object->SetActive(false);
            // Besides serving ViewOf(6), this tells the mediator whether to ask for the cross
            // channel's lines.
            crossView = object->GetComponent<ChatCrossView>();
        }
        if (auto label = lblJoinAllianceTips.Get())
            label->SetText(ZR::Translate("chat.bottom.defaultAlliance"));
        if (auto label = lblJoin.Get())
            label->SetText(ZR::Translate("common.join"));
        if (bar) {
            bar->setColorButtonColor(0);
            // The panel's own handler is taken off and onTabPage put in its place. A tap must pass
            // the alliance check and carry the draft over before a page opens.
            bar->ToggleSelected.Remove(panel->ToggleSelectedToken());
            // The bar's handler holds the dialog weakly, so the subscription does not keep it
            // alive.
            const engine::Weak<ChatNavigation> self(std::static_pointer_cast<ChatNavigation>(shared_from_this()));
            m_toggleToken = bar->ToggleSelected.Add([self](int index, const TabPanel::PageId& id) {
                if (auto me = self.Get())
                    me->onTabPage(index, id);
            });
        }
        panel->DrawLayout();
        if (auto w = window.Get(); w && Object())
            ZRWindow::UpdateWindowDepth(*Object(), *w);
    }
    // Set before the tab opens: on the first opening no view is current yet, so onTabPage leaves
    // this text as it is and OpenChannel puts it into the page's input.
    defaultDraftInputMessaage = defaultMessage;
    // The contest may have ended while channel 6 stayed the current one: its page is gone,
    // so the kingdom's opens.
    if (Tab == 6 && !crossView.Get())
        Tab = 1;
    // Tab 2, for example, finds the alliance row, and the panel is asked for the index of that
    // page. A channel without a row opens nothing.
    if (const TabRow* row = TabOf(Tab))
        onTabPage(panel->GetPageIndex(std::string(row->id)), std::string(row->id));
    // Comes after the tab has opened, since opening clears the remembered channel if it is the one
    // now read; otherwise its mark would show on the open tab.
    RefreshMsgNofity();
}

// Scale and position run together for TWEEN_TIME. The finish handler is on the scale tween alone,
// so OnFinish runs once for the pair.
void ChatNavigation::HandleAnimation()
{
    auto o = WindowObject();
    if (!o)
        return;
    auto scale = engine::UITweener::Begin<engine::TweenScale>(o, TWEEN_TIME);
    scale->From = { 0.55f, 0.1f, 1 };
    scale->To = { 1, 1, 1 };
    scale->AddOnFinished([self = engine::Weak<ChatNavigation>(std::static_pointer_cast<ChatNavigation>(shared_from_this()))] {
        if (auto me = self.Get())
            me->OnFinish();
    });
    // Puts the window in its starting pose at once, so that it is not seen at full size before the
    // tween's first step.
    scale->Sample(0, false);
    auto move = engine::UITweener::Begin<engine::TweenPosition>(o, TWEEN_TIME);
    move->From = { 0, -320, 1 };
    move->To = { 0, 0, 1 };
    move->Sample(0, false);
}

void ChatNavigation::RemoveTweens()
{
    auto o = WindowObject();
    if (!o)
        return;
    if (auto scale = o->GetComponent<engine::TweenScale>())
        engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(scale));
    if (auto move = o->GetComponent<engine::TweenPosition>())
        engine::SceneObject::Destroy(std::static_pointer_cast<engine::Component>(move));
}

// Serves both directions, told apart by isReverse. The first end finds false, sets true and asks
// for the chat lists; the end after OnClose finds true, removes the tweens, sets false and closes
// the window.
void ChatNavigation::OnFinish()
{
    if (!isReverse) {
        isReverse = true;
        OnGetChatList();
        return;
    }
    RemoveTweens();
    isReverse = false;
    if (auto w = window.Get())
        w->CloseWindow();
    OnNoticeBottom();
}

// Has no effect until the opening has finished, as isReverse is set there. It does not close the
// window itself: that waits in OnFinish for the scale tween to have run back.
void ChatNavigation::OnClose()
{
    if (!isReverse)
        return;
    if (auto view = kingdomView.Get())
        view->OnRemoveNative();
    if (auto view = allianceView.Get())
        view->OnRemoveNative();
    auto o = WindowObject();
    if (!o)
        return;
    if (auto scale = o->GetComponent<engine::TweenScale>())
        scale->PlayReverse();
    if (auto move = o->GetComponent<engine::TweenPosition>())
        move->PlayReverse();
}

// A missing page or an index outside the panel leaves the current view and channel as they were.
void ChatNavigation::OpenChannel(int index, int32_t channel, const std::shared_ptr<ChatView>& view)
{
    auto panel = tabPage.Get();
    if (!panel || !view || index < 0 || index >= panel->NumPages())
        return;
    panel->OpenPageAt(index, {});
    view->Active();
    currentChatView = view;
    // The draft moves with the user: text typed on the kingdom page and not sent is found in the
    // alliance page's input after the switch.
    view->SetInputText(defaultDraftInputMessaage);
    // Read by AddMsgNotify, which marks no tab for this channel, and by the mediator, which opens
    // the next dialog on it.
    if (auto chat = Model())
        chat->currentChatType = static_cast<CHAT_TYPE>(channel);
}

void ChatNavigation::HideWindow()
{
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::CHAT_NAVIGATION_DIALOG));
}

// currentIndex starts at -1, so the first valid index passes the check, while a repeated tap on
// the open tab does nothing.
void ChatNavigation::onTabPage(int index, const TabPanel::PageId& tabName)
{
    if (index == currentIndex)
        return;
    currentIndex = index;
    // Taken from the page being left, before OpenChannel replaces currentChatView.
    if (auto open = currentChatView.Get())
        defaultDraftInputMessaage = open->InputText();
    const TabRow* row = TabNamed(tabName);
    if (!row)
        return;
    // Without an alliance the tab leads to the tutorial window instead of a page. The channel is
    // set back to the kingdom's so that the next opening does not land on the alliance tab and
    // leave again.
    if (row->channel == 2) {
        auto alliance = AllianceProxy::Instance();
        if (!alliance || !alliance->HasAlliance()) {
            if (auto chat = Model())
                chat->currentChatType = CHAT_TYPE::KINGDOM;
            HideWindow();
            OnNoticeBottom();
            ZRFrameManager::Open(WindowID::ALLIANCE_TUTORIAL_DIALOG, ContentID::ALLIANCE_TUTORIAL_CONTENT, {}, WindowStyle::POP_ALLIANCE_WINDOW);
            return;
        }
    }
    OpenChannel(index, row->channel, ViewOf(row->channel));
    // Opening the channel that ChatProxy remembers as unread takes off its mark and forgets it.
    auto chat = Model();
    if (chat && static_cast<int32_t>(chat->notifyChatType) == row->channel) {
        chat->notifyChatType = CHAT_TYPE::NONE;
        SetMark(row->id, false);
    }
}

// A tab that was not built, such as the cross tab outside the contest, has no button, and the call
// does nothing.
void ChatNavigation::SetMark(std::string_view tab, bool shown)
{
    auto panel = tabPage.Get();
    auto bar = panel ? panel->tab.Get() : nullptr;
    auto button = bar ? bar->GetTabById(std::string(tab)) : nullptr;
    auto mark = button ? button->warning.Get() : nullptr;
    if (mark && mark->Object())
        mark->Object()->SetActive(shown);
}

// The mark is part of the view but its channel is kept in ChatProxy, so a newly built dialog can
// show it again.
void ChatNavigation::RefreshMsgNofity()
{
    auto chat = Model();
    if (!chat)
        return;
    if (const TabRow* row = TabOf(static_cast<int32_t>(chat->notifyChatType)))
        SetMark(row->id, true);
}

// A line of the channel being read needs no mark, and a channel without a tab is not remembered.
void ChatNavigation::AddMsgNotify(int32_t channel)
{
    auto chat = Model();
    if (!chat || channel == static_cast<int32_t>(chat->currentChatType))
        return;
    const TabRow* row = TabOf(channel);
    if (!row)
        return;
    SetMark(row->id, true);
    chat->notifyChatType = static_cast<CHAT_TYPE>(channel);
}

void ChatNavigation::SendChatMsg(const std::shared_ptr<_chatSendVO>& vo)
{
    if (vo)
        OnSendMsg(vo->CMD, vo->chatMSG, vo->target);
}

void ChatNavigation::LoadMoreChatList(const std::shared_ptr<_chatLoadMoreVO>& vo)
{
    if (vo)
        OnLoadMoreChatList(vo->ChatType, vo->Page, vo->target);
}

void ChatNavigation::ClickTranslation(const std::vector<std::string>& args) { OnTranslation(args); }

void ChatNavigation::OnShowBottomChat()
{
    HideWindow();
    OnNoticeBottom();
}

void ChatNavigation::ChatCellBlockMessage(const std::shared_ptr<ZRView::ChatVO>& vo)
{
    if (vo)
        OnBlockPlayer(vo);
}

void ChatNavigation::ShowChatCellTooltipMenuMessage(const std::any& menu)
{
    // The cast wants exactly a shared_ptr to PrivateMessageTooltipMenu. Being the pointer form, it
    // gives null for anything else, so a wrong argument is dropped without an exception.
    if (const auto* shown = std::any_cast<std::shared_ptr<PrivateMessageTooltipMenu>>(&menu); shown && *shown)
        OnShowTooltipMenu(*shown);
}

// Token 0 means that initData never subscribed. The cross page was cloned here and may sit under
// another parent, so it is destroyed explicitly.
void ChatNavigation::OnDestroy()
{
    if (auto panel = tabPage.Get(); panel && m_toggleToken)
        if (auto bar = panel->tab.Get())
            bar->ToggleSelected.Remove(m_toggleToken);
    m_toggleToken = 0;
    if (auto cross = crossView.Get(); cross && cross->Object())
        engine::SceneObject::Destroy(cross->ObjectPtr());
}

const engine::MethodTable& ChatNavigation::Methods() const
{
    // Pages and rows reach these methods by the names in quotes; renaming one means changing its
    // senders too.
    static const engine::MethodTable t = engine::MethodTable::Of<ChatNavigation>(ZRContent::Methods(), {
        { "SendChatMsg", &ChatNavigation::SendChatMsg },
        { "LoadMoreChatList", &ChatNavigation::LoadMoreChatList },
        { "ClickTranslation", &ChatNavigation::ClickTranslation },
        { "OnShowBottomChat", &ChatNavigation::OnShowBottomChat },
        { "ChatCellBlockMessage", &ChatNavigation::ChatCellBlockMessage },
        { "ShowChatCellTooltipMenuMessage", &ChatNavigation::ShowChatCellTooltipMenuMessage },
        { "OnFinish", &ChatNavigation::OnFinish },
    });
    return t;
}
