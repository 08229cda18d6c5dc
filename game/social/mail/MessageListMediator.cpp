/*
 * Connects the mailbox view to the mail store. The view's two handlers lead here while the
 * mediator is registered: a clicked row is shown in the template for its type and then handed to
 * MessageProxy::ReadMessages. When that changes something it sends MESSAGE_READ, which comes back
 * through the notification interests and refreshes the tab badges. The view is looked up anew for
 * each operation, and each one does nothing when the view is gone.
 */
#include "game/social/mail/MessageListMediator.h"
#include "core/mvc/DefaultNotication.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIToggle.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageList.h"
#include "game/social/mail/MessageProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/TopWindow.h"
#include <string>

namespace {

template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    // A component can outlive its scene object, so both are checked before switching.
    if (auto component = c.Get(); component && component->Object())
        component->Object()->SetActive(on);
}

void Active(const engine::Weak<engine::SceneObject>& o, bool on)
{
    if (auto object = o.Get())
        object->SetActive(on);
}

}

MessageListMediator::MessageListMediator(const std::shared_ptr<MessageList>& view) : ZRContentMediator(NAME, view) { }

// Null when the page is gone or is no MessageList, so callers test the result.
std::shared_ptr<MessageList> MessageListMediator::View() const { return std::dynamic_pointer_cast<MessageList>(Page()); }

void MessageListMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // Cleared on removal, so the view never calls a mediator that is gone.
        view->ClickMessageHandler = [this](const ZRClient::MessageSummaryPtr& row) { OnClickMessage(row); };
        view->OnCreateMessageHandler = [this] { OnCreateMessage(); };
    }
}

void MessageListMediator::OnRemove()
{
    if (auto view = View()) {
        // The handlers capture this, so they are emptied before the base class finishes the
        // removal.
        view->ClickMessageHandler = nullptr;
        view->OnCreateMessageHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void MessageListMediator::OnCreate(const std::any&)
{
    if (auto view = View()) {
        // Assigning again replaces the handlers set in OnRegister, so a click still runs one
        // handler.
        view->ClickMessageHandler = [this](const ZRClient::MessageSummaryPtr& row) { OnClickMessage(row); };
        view->OnCreateMessageHandler = [this] { OnCreateMessage(); };
    }
    // The first fetch of the store prepares it.
    (void)MessageProxy::Instance();
    UpdateMailCount();
    // The first opening shows the news tab, as its toggle's first event would.
    auto view = View();
    // A view that already has a tab keeps it; NONE means that no tab was chosen yet.
    if (view && view->currentTab == MessageViewTab::NONE) {
        if (auto toggle = view->tabNews.toggle.Get())
            toggle->Set(true, false);
        view->OnSelectNews();
    }
}

ZR::MVC::NotificationInterests MessageListMediator::ListNotificationInterests()
{
    // A download can bring new rows, so the current tab is drawn again; reading and deleting
    // refresh just the badges here.
    return {
        { DefaultNotication::MESSAGE_DOWNLOAD,
            [this](const ZR::MVC::NotificationPtr&) {
                UpdateMailCount();
                if (auto view = View())
                    view->ShowViewTab(view->currentTab);
            } },
        { DefaultNotication::MESSAGE_READ, [this](const ZR::MVC::NotificationPtr&) { UpdateMailCount(); } },
        { DefaultNotication::MESSAGE_DELETE, [this](const ZR::MVC::NotificationPtr&) { UpdateMailCount(); } },
    };
}

void MessageListMediator::UpdateMailCount()
{
    auto view = View();
    auto proxy = MessageProxy::Instance();
    if (!view || !proxy)
        return;
    view->UpdateMailCount(proxy->GetUnReadMessageCountByViewTab(MessageViewTab::NEWS), proxy->GetUnReadMessageCountByViewTab(MessageViewTab::REPORTS),
        proxy->GetUnReadMessageCountByViewTab(MessageViewTab::MONSTER_REPORT), proxy->GetUnReadMessageCountByViewTab(MessageViewTab::MAILBOX));
}

void MessageListMediator::OnClickMessage(const ZRClient::MessageSummaryPtr& row)
{
    auto view = View();
    if (!view || !row)
        return;
    auto area = view->content.Get();
    if (area)
        area->ClearContent();
    // Private mails carry a relation id as their type, so each type above MIN_PM_RELATION_ID
    // shares the PRIVATE template. A type equal to that bound keeps its own.
    const int64_t type = row->type() > MessageContentType::MIN_PM_RELATION_ID ? MessageContentType::PRIVATE : row->type();
    auto tmpl = view->GetTemplate(type);
    if (!tmpl || !area) {
        // Nothing to show it in: the list stays.
        Active(view->bg, true);
        Active(view->listGroup, true);
        Active(view->content, false);
        return;
    }
    Active(view->listView, false);
    Active(view->content, true);
    Active(view->btnBack, true);
    area->Add(tmpl);
    SetTitle(row->summaryTitle());
    auto proxy = MessageProxy::Instance();
    // A grouped row stands for its whole type, so the template gets the group from the store, or
    // an empty summary when there is no store.
    if (row->IsGrouped()) {
        auto group = proxy ? proxy->GetGroupedSummaryByType(row->type()) : std::make_shared<ZRClient::MessageSummaryVO>();
        tmpl->Show(group);
    } else {
        tmpl->Show(row);
    }
    // Marking follows Show, so the template is filled while the row still has its unread state.
    if (proxy)
        proxy->ReadMessages({ row });
    auto window = view->window.Get();
    if (auto* o = tmpl->Object(); o && window)
        ZRWindow::UpdateWindowDepth(*o, *window);
}

void MessageListMediator::OnCreateMessage()
{
    if (auto top = TopWindow::instance.Get())
        top->Show(std::string(ContentID::SEND_MESSAGE), std::any());
}
