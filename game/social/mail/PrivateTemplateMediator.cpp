/*
 * Links one conversation view to the message store, the block list and the network. Between
 * OnRegister and OnRemove it listens to the view's three events, and notifications bring in mail
 * syncs and translation replies. A translation makes a round trip: TranslationMsg sends the mail
 * id along with the text, and the reply's tag carries it back to UpdateTranslation.
 */
#include "game/social/mail/PrivateTemplateMediator.h"
#include "content/LanguageManager.h"
#include "core/mvc/DefaultNotication.h"
#include "core/utils/IdText.h"
#include "game/catalogue/NetProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/PrivateTemplate.h"

PrivateTemplateMediator::PrivateTemplateMediator(const std::shared_ptr<PrivateTemplate>& view) : Mediator(NAME, view), m_view(view) { }

// A view can be destroyed while something still holds its pointer; such a view counts as gone
// here.
std::shared_ptr<PrivateTemplate> PrivateTemplateMediator::View() const
{
    auto view = m_view.lock();
    return view && !view->IsDestroyed() ? view : nullptr;
}

ZR::MVC::NotificationInterests PrivateTemplateMediator::ListNotificationInterests()
{
    return {
        { DefaultNotication::MESSAGE_DOWNLOAD, [this](const ZR::MVC::NotificationPtr&) { UpdateMessage(); } },
        { ChatNotification::UPDATE_TRANSLATION_MSG,
            [this](const ZR::MVC::NotificationPtr& n) {
                if (auto reply = std::dynamic_pointer_cast<ChatNotification>(n))
                    UpdateTranslation(reply->tag, reply->msg);
            } },
    };
}

void PrivateTemplateMediator::OnRegister()
{
    auto view = View();
    if (!view)
        return;
    // Removed again in OnRemove, so the view never calls a mediator that is gone.
    m_onShowTooltipMenu = view->OnShowTooltipMenu.Add([this](const std::shared_ptr<PrivateMessageTooltipMenu>& menu) { HandleOnShowTooltipMenu(menu); });
    m_onBlockPlayer = view->OnBlockPlayer.Add([this](const std::shared_ptr<ZRClient::PrivateContent>& mail) { OnBlockPlayer(mail); });
    m_onTranslation = view->OnTranslationMsgHandler.Add([this](const std::vector<std::string>& args) { TranslationMsg(args); });
}

void PrivateTemplateMediator::OnRemove()
{
    // Locks m_view directly rather than through View(), so the handlers are also taken off a view
    // that is destroyed but still in memory.
    if (auto view = m_view.lock()) {
        view->OnShowTooltipMenu.Remove(m_onShowTooltipMenu);
        view->OnBlockPlayer.Remove(m_onBlockPlayer);
        view->OnTranslationMsgHandler.Remove(m_onTranslation);
    }
    m_onShowTooltipMenu = m_onBlockPlayer = m_onTranslation = 0;
}

void PrivateTemplateMediator::UpdateMessage()
{
    auto view = View();
    if (!view)
        return;
    // Comes before the store check, so the send button returns even when there is no store.
    view->UpdateSend(false);
    auto store = MessageProxy::Instance();
    if (!store)
        return;
    // The view keeps its type when its conversation has been emptied, so this still asks for the
    // same one.
    auto summary = store->GetGroupedSummaryByType(view->GetMessageType());
    view->Show(summary);
    store->ReadMessages({ summary });
}

void PrivateTemplateMediator::UpdateTranslation(const std::string& tag, const std::string& text)
{
    auto view = View();
    if (!view)
        return;
    // A chat line's tag is no mail id: nothing matches, the list reloads all the same.
    view->UpdateTranslation(ParseIdText<int64_t>(tag).value_or(0), text);
}

void PrivateTemplateMediator::HandleOnShowTooltipMenu(const std::shared_ptr<PrivateMessageTooltipMenu>& menu)
{
    auto blocks = BlockListProxy::Instance();
    if (!menu || !menu->Message())
        return;
    // The answer is written into the menu itself. Without a block list the sender counts as not
    // blocked.
    menu->IsSenderBlocked(blocks && blocks->IsPlayerBlocked(menu->Message()->playerid()));
}

void PrivateTemplateMediator::OnBlockPlayer(const std::shared_ptr<ZRClient::PrivateContent>& mail)
{
    auto blocks = BlockListProxy::Instance();
    if (!blocks || !mail)
        return;
    // One event serves both ways: a blocked player is unblocked, any other is blocked. For an own
    // mail, playerid() is the receiver, so the player never targets himself.
    if (blocks->IsPlayerBlocked(mail->playerid()))
        blocks->UnBlockPlayer(mail->playerid(), mail->playerName().Raw());
    else
        blocks->BlockPlayer(mail->playerid(), mail->playerName().Raw());
}

void PrivateTemplateMediator::TranslationMsg(const std::vector<std::string>& args)
{
    auto net = NetProxy::Instance();
    if (!net || args.size() < 3)
        return;
    // The row's order is text, mail id, language, while the call wants the id after both
    // languages. With the game in "en", {"Hola", "42", "es"} goes out as "Hola", "en", "es", "42".
    net->OnTranslation(args[0], LanguageManager::GetGameLangISOCode(), args[2], args[1], 1);
}
