/*
 * Shows one conversation as a list that pulls its rows, and sends replies to the other party. Show
 * loads the first page into privateList and resets the paging; the list then asks GetTotalNum,
 * GetHeight and ItemForRowAtIndexPath, which all read that vector, and ListEndHandler appends
 * older pages. OnSend starts two repeating calls, one animating the button's label and one
 * counting down, and UpdateSend(false) ends the wait from the mediator or from the countdown.
 * Events from the rows are raised to listeners, apart from a click on a head, which goes straight
 * to the network proxy.
 */
#include "game/social/mail/PrivateTemplate.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/ChatText.h"
#include "core/text/TextChecks.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/DoingText.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/PrivateMessageTooltipMenu.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/PrivateContent.h"
#include "game/social/mail/PrivateTemplateMediator.h"
#include "platform/native/IosNativeInput.h"
#include "platform/native/TextField.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"

namespace {

// Runs during static initialisation, which pairs this view type with its mediator type.
const bool registered = ZR::MVC::RegisterAttribute::Register<PrivateTemplate, PrivateTemplateMediator>();

// A bubble as tall as the measuring row makes it; this for a row it cannot measure.
constexpr float FALLBACK_ROW_HEIGHT = 100;

}

const engine::MethodTable& PrivateTemplate::Methods() const
{
    using Me = PrivateTemplate;
    // The repeating calls and the controls built in PrivateTemplates name their methods by string,
    // so a renamed key must change there too. The static table is built once, on the first call.
    static const engine::MethodTable t = engine::MethodTable::Of<Me>(BaseMessageContentTemplate::Methods(), {
        { "OnSend", &Me::OnSend },
        { "OnClear", &Me::OnClear },
        { "DisplayEmojiPanel", &Me::DisplayEmojiPanel },
        { "HideEmojiPanel", &Me::HideEmojiPanel },
        { "ClickEmoji", &Me::ClickEmoji },
        { "InitIOSInput", &Me::InitIOSInput },
        { "ShowPrivateMessageTooltipMenuMessage", &Me::ShowPrivateMessageTooltipMenuMessage },
        { "PrivateMessageBlockMessage", &Me::PrivateMessageBlockMessage },
        { "ClickChatMsgHead", &Me::ClickChatMsgHead },
        { "ClickTranslation", &Me::ClickTranslation },
        { "UpdateMessageHeight", &Me::UpdateMessageHeight },
        { "ListEndHandler", &Me::ListEndHandler },
        { "UpdateSearching", &Me::UpdateSearching },
        { "UpdateTime", &Me::UpdateTime },
    });
    return t;
}

// Covers the weak component references the class declares; one added to the header needs its line
// here as well.
void PrivateTemplate::RemapReferences(const engine::ReferenceMap& map)
{
    BaseMessageContentTemplate::RemapReferences(map);
    map.Remap(leftItemTemplate);
    map.Remap(rightItemTemplate);
    map.Remap(itemMoreTemplate);
    map.Remap(listView);
    map.Remap(txtContent);
    map.Remap(btnSend);
    map.Remap(lblSend);
    map.Remap(emojiPanel);
    map.Remap(iosNativeInput);
    map.Remap(itemTemp);
}

void PrivateTemplate::Awake()
{
    (void)registered;
    auto label = lblSend.Get();
    if (label)
        label->SetText(ZR::Translate("common.send"));
    if (auto input = txtContent.Get())
        input->SetDefaultText(ZR::Translate("common.sendmessage.default"));
    auto self = ObjectPtr();
    auto left = leftItemTemplate.Get();
    if (self && left && left->Object()) {
        // This inactive copy of the left bubble is never a row of the list: GetHeight uses it to
        // measure mails of both sides.
        auto measure = engine::SceneObject::Instantiate(*left->Object(), self);
        measure->SetName("itemTemp");
        measure->SetActive(false);
        itemTemp = measure->GetComponent<ChatMessageListItem>();
    }
    if (label && label->Object())
        resButtonLocalPosX = label->Object()->LocalPosition().x;
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer, so it does not keep this view alive.
        list->AskRowsAndHeightsOf(std::weak_ptr<PrivateTemplate>(std::static_pointer_cast<PrivateTemplate>(shared_from_this())), FALLBACK_ROW_HEIGHT);
    }
    InitIOSInput();
}

// Brings back the window paper that Show hides.
void PrivateTemplate::OnDisable() { Utils::ShowWindowPaper(window.Get().get()); }

// Also runs after each mail sync, through the mediator: older pages loaded so far are dropped and
// the list returns to the top. A null summary leaves the loaded mails and the type as they were.
void PrivateTemplate::Show(const ZRClient::MessageSummaryPtr& summary)
{
    BaseMessageContentTemplate::Show(summary);
    Utils::HideWindowPaper(window.Get().get());
    if (!summary)
        return;
    // A conversation emptied meanwhile (its mails deleted) stays this conversation.
    if (!summary->contentList().empty())
        type = summary->type();
    privateList = summary->contentList();
    currentPage = 1;
    auto store = MessageProxy::Instance();
    // The store's total may exceed the loaded mails, which is what makes HasMore true. Without a
    // store the total equals the loaded count, so no footer row appears.
    totalCount = store ? store->GetMessageCountByType(type) : static_cast<int32_t>(privateList.size());
    if (privateList.empty())
        return;
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
}

// Null for an index outside the loaded mails, the footer's included, and for an entry that is not
// a PrivateContent.
std::shared_ptr<ZRClient::PrivateContent> PrivateTemplate::MailAt(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= privateList.size())
        return nullptr;
    return std::dynamic_pointer_cast<ZRClient::PrivateContent>(privateList[static_cast<size_t>(index)]);
}

// One extra row for the footer while older mails remain: 10 loaded of 23 give 11 rows, with the
// footer at index 10; 23 of 23 give 23 rows.
int PrivateTemplate::GetTotalNum(ZRListView&) const { return static_cast<int>(privateList.size()) + (HasMore() ? 1 : 0); }

float PrivateTemplate::GetHeight(int index) const
{
    // An index past the mails is the footer, whose height must match the one BuildFooter gives it.
    if (index < 0 || static_cast<size_t>(index) >= privateList.size())
        return MORE_HEIGHT;
    auto measure = itemTemp.Get();
    auto mail = MailAt(index);
    return measure && mail ? measure->GetItemHeight(mail) : FALLBACK_ROW_HEIGHT;
}

std::shared_ptr<IListItem> PrivateTemplate::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (static_cast<size_t>(index) < privateList.size()) {
        auto mail = MailAt(index);
        const int side = mail && mail->isSelf() ? 1 : 0;
        // Each side has its own reuse name, ending in 0 for received and 1 for own mails, so a
        // recycled left bubble is not handed out for a right one.
        auto row = std::dynamic_pointer_cast<ChatMessageListItem>(list.DequeueReusableItem(std::string(ROW_TYPE) + std::to_string(side)));
        if (!row) {
            auto tmpl = side == 1 ? rightItemTemplate.Get() : leftItemTemplate.Get();
            row = tmpl ? list.CreateNewItem(tmpl) : nullptr;
            if (!row)
                return nullptr;
            // The row templates are built inactive, so a fresh copy has to be made visible.
            row->SetVisible(true);
        }
        // Done for recycled rows too, which otherwise would still show their previous mail.
        row->SetData(mail);
        return row;
    }
    // The same condition under which GetTotalNum adds its extra row; the two must change together.
    if (static_cast<size_t>(index) != privateList.size() || !HasMore())
        return nullptr;
    // The footer's callback may outlive this view, so it locks a weak pointer before loading.
    std::weak_ptr<PrivateTemplate> weak = std::static_pointer_cast<PrivateTemplate>(shared_from_this());
    return ListViewItemMoreLoading::Take(list, itemMoreTemplate.Get(), MORE_SPINNER_X, [weak](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
        if (auto self = weak.lock())
            self->ListEndHandler();
    });
}

void PrivateTemplate::ListEndHandler()
{
    auto store = MessageProxy::Instance();
    if (!store)
        return;
    ++currentPage;
    // Read again because the store may have changed since the last page; HasMore depends on it.
    totalCount = store->GetMessageCountByType(type);
    const auto page = store->GetGroupedMessageListByType(type, currentPage);
    privateList.insert(privateList.end(), page.begin(), page.end());
    Reload();
}

void PrivateTemplate::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void PrivateTemplate::OnSend()
{
    auto input = txtContent.Get();
    if (!input)
        return;
    if (auto player = PlayerProxy::Instance(); player && player->CheckIsSilence())
        return;
    // The filtered text is written back to the field, so the player sees what would be sent.
    // Trimming serves the empty check alone: spaces around a reply are sent with it.
    const std::string text = Utils::FilterEmoji(input->Value());
    input->SetValue(text);
    if (Utils::Trim(text).empty())
        return;
    // Any mail of the conversation names the other party through playerid(). For player 7, a mail
    // from 7 to 9 gives to_id 9, and one from 9 to 7 gives from_id 9.
    auto newest = MailAt(0);
    if (!newest) {
        // Nobody to send to: the text stays for the player, and the last text sent too.
        ZRLog::PrintfWarning("PrivateTemplate: no mail of conversation " + std::to_string(type) + " loaded, the reply is not sent");
        return;
    }
    if (!Utils::CheckChatFrequency(text)) {
        UpdateSend(true);
        // The countdown of an earlier reply may still be running, because UpdateSend(false) from
        // the mediator does not stop it. Left in place, it would advance sendCount alongside the
        // new one and end the wait early.
        CancelInvoke("UpdateTime");
        sendCount = 0;
        InvokeRepeating("UpdateTime", 0, 1);
        if (auto net = NetProxy::Instance())
            net->OnSendMessage(newest->playerid(), text, false, nullptr);
    }
    OnClear();
}

void PrivateTemplate::OnClear()
{
    if (auto input = txtContent.Get())
        input->SetValue("");
    // While the native field is in use it holds its own copy of the text, so it is emptied and
    // closed as well.
    if (TextField::enable) {
        TextField::setText("");
        if (auto native = iosNativeInput.Get())
            native->CloseNativeInput();
    }
}

// UpdateSend(false) may come with no reply under way, as the mediator calls it at every mail sync;
// it then just restores the button and label.
void PrivateTemplate::UpdateSend(bool sending)
{
    isSending = sending;
    if (sending) {
        Utils::disabledButton(btnSend.Get().get());
        InvokeRepeating("UpdateSearching", 0, 0.5f);
        return;
    }
    CancelInvoke("UpdateSearching");
    Utils::enabledButton(btnSend.Get().get());
    Utils::resetDoingText(lblSend.Get().get(), ZR::Translate("common.send"), resButtonLocalPosX);
}

void PrivateTemplate::UpdateSearching()
{
    if (isSending)
        Utils::updateDoingText(lblSend.Get().get());
}

void PrivateTemplate::UpdateTime()
{
    // Calls 1 to 14 return here; the fifteenth enables the button again even if no sync came.
    if (++sendCount < SEND_TIME_OUT)
        return;
    UpdateSend(false);
    sendCount = 0;
    CancelInvoke("UpdateTime");
}

void PrivateTemplate::UpdateTranslation(int64_t id, const std::string& text)
{
    // Mail ids are positive: no other id names a mail.
    for (const auto& content : privateList) {
        if (id <= 0 || !content || content->id != id)
            continue;
        if (auto mail = std::dynamic_pointer_cast<ZRClient::PrivateContent>(content))
            mail->translation_msg(text);
        break;
    }
    // A translation can change a bubble's height, and reloading makes the list ask for heights
    // again.
    Reload();
}

void PrivateTemplate::ClickTranslation(const std::vector<std::string>& args) { OnTranslationMsgHandler.Raise(args); }

void PrivateTemplate::UpdateMessageHeight() { Reload(); }

void PrivateTemplate::ShowPrivateMessageTooltipMenuMessage(const std::shared_ptr<PrivateMessageTooltipMenu>& menu) { OnShowTooltipMenu.Raise(menu); }

void PrivateTemplate::PrivateMessageBlockMessage(const std::shared_ptr<ZRClient::PrivateContent>& mail) { OnBlockPlayer.Raise(mail); }

void PrivateTemplate::ClickChatMsgHead(int32_t playerId)
{
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(playerId);
}

void PrivateTemplate::DisplayEmojiPanel()
{
    auto panel = emojiPanel.Get();
    if (!panel || !panel->Object())
        return;
    std::weak_ptr<PrivateTemplate> weak = std::static_pointer_cast<PrivateTemplate>(shared_from_this());
    // Weak, because this view and the picker sit under the same root and neither should keep the
    // other alive.
    panel->clickEmoji = [weak](const std::string& code) {
        if (auto self = weak.lock())
            self->ClickEmoji(code);
    };
    panel->Object()->SetActive(true);
    panel->Init();
}

void PrivateTemplate::HideEmojiPanel()
{
    if (auto panel = emojiPanel.Get(); panel && panel->Object())
        panel->Object()->SetActive(false);
}

// The code is added at the end of the text, wherever the cursor is; OnSend later passes it through
// FilterEmoji with the rest.
void PrivateTemplate::ClickEmoji(const std::string& spriteName)
{
    if (auto input = txtContent.Get())
        input->SetValue(input->Value() + spriteName);
}

void PrivateTemplate::InitIOSInput()
{
    auto input = txtContent.Get();
    // An input already bound ends the call, so InitIOSInput can be repeated without replacing
    // handlers.
    if (iosNativeInput.Get() || !input || !input->Object())
        return;
    auto native = input->Object()->GetComponent<IosNativeInput>();
    if (!native)
        return;
    iosNativeInput = native;
    // Handlers that do nothing: the keyboard opening, resizing or closing does not move this view.
    native->mKeyboardWillHideHandler = [] { };
    native->mKeyboardWillShowHandler = [](float) { };
    native->mKeyboardChangeHandler = [](float) { };
}
