/*
 * Runs one chat channel's page: it checks and sends typed text, keeps the received lines newest
 * first, and answers the list when it asks for row counts, rows and heights. OnSend locks the
 * button and starts two repeating calls; the wait ends through doSearching(false), called from
 * AddChatMsg when a line is pushed or from SendFailed on a refusal or time-out. Older pages arrive
 * in OnUpdate and go to the back, pushed lines go to the front. currentCount counts received
 * lines, blocked ones included, while _ChatList holds just those shown, so paging must use the
 * first and row indexes the second.
 */
#include "game/social/chat/ChatView.h"
#include "core/text/ChatText.h"
#include "core/text/TextChecks.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "core/utils/Utf16Length.h"
#include "core/widgets/ButtonState.h"
#include "core/widgets/DoingText.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/purchase/VIPProxy.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/ChatConstants.h"
#include "game/social/chat/ChatEmojiPanel.h"
#include "game/social/chat/ChatMessageListItem.h"
#include "game/social/chat/ChatSendRecords.h"
#include "platform/native/IosNativeInput.h"
#include "platform/native/TextField.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include "ui/toast/ToasterProxy.h"
#include <algorithm>
#include <cstdlib>

namespace {

// Without a block list the lines pass unfiltered.
ZRView::ChatList WithoutBlocked(const ZRView::ChatList& list)
{
    auto blocks = BlockListProxy::Instance();
    return blocks ? blocks->FilterBlockedPlayers(list) : list;
}

bool Blocked(const std::shared_ptr<ZRView::ChatVO>& line)
{
    auto blocks = BlockListProxy::Instance();
    return blocks && line && blocks->IsPlayerBlocked(line->player_id);
}

void Toast(const std::string& text)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(text, std::string(ChatView::TOAST_ICON), 0);
}

}

void ChatView::Awake()
{
    // The callbacks below are stored outside the page, so they hold it weakly and do nothing once
    // it is gone.
    const std::weak_ptr<ChatView> self = std::static_pointer_cast<ChatView>(shared_from_this());
    m_showId = AddOnCreate([self](const std::any& data) {
        if (auto me = self.lock())
            me->OnShow(data);
    });
    // Typed into the toolkit input unless InitIOSInput binds the native field.
    if (auto native = iosNativeInput.Get())
        native->SetEnabled(false);
    auto page = chat.Get();
    if (!page)
        return;
    // The label's resting x is read here, before any waiting text is drawn, because
    // doSearching(false) hands it to resetDoingText.
    if (auto label = page->lblSendText.Get(); label && label->Object())
        resButtonLocalPosX = label->Object()->LocalPosition().x;
    if (auto list = page->listview.Get()) {
        list->AskRowsOf(self);
        list->heightForRowAtIndexPath = [self](ZRListView&, int index) {
            auto me = self.lock();
            return me ? me->GetHeight(index) : LOAD_MORE_HEIGHT;
        };
    }
}

void ChatView::OnDestroy()
{
    RemoveOnCreate(m_showId);
    m_showId = 0;
}

// Each weak reference set on the template needs a line here, or a copied page would go on pointing
// at the template's objects.
void ChatView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(chat);
    map.Remap(iosNativeInput);
    map.Remap(itemTemp);
}

const engine::MethodTable& ChatView::Methods() const
{
    // InvokeRepeating finds its targets by these strings, so "SendTimeOut" and "updateButtonDoing"
    // must stay spelled as in OnSend and doSearching.
    static const engine::MethodTable t = engine::MethodTable::Of<ChatView>(ZRContent::Methods(), {
        { "OnSend", &ChatView::OnSend },
        { "ClickHead", &ChatView::ClickHead },
        { "UpdateMessageHeight", &ChatView::UpdateMessageHeight },
        { "ScrollValueChange", &ChatView::ScrollValueChange },
        { "TweenToOrigin", &ChatView::TweenToOrigin },
        { "DisplayEmojiPanel", &ChatView::DisplayEmojiPanel },
        { "HideEmojiPanel", &ChatView::HideEmojiPanel },
        { "InitIOSInput", &ChatView::InitIOSInput },
        { "updateButtonDoing", &ChatView::updateButtonDoing },
        { "SendTimeOut", &ChatView::SendTimeOut },
    });
    return t;
}

std::string ChatView::InputText() const
{
    auto page = chat.Get();
    auto input = page ? page->inputTxt.Get() : nullptr;
    return input ? input->Value() : std::string();
}

void ChatView::SetInputText(const std::string& text)
{
    auto page = chat.Get();
    if (auto input = page ? page->inputTxt.Get() : nullptr)
        input->SetValue(text);
}

bool ChatView::PrepareText(std::string& text)
{
    auto player = PlayerProxy::Instance();
    if (player && player->CheckIsSilence())
        return false;
    // The filtered text is written back because MarkedText reads the input again and not this
    // string.
    text = Utils::FilterEmoji(InputText());
    SetInputText(text);
    if (Utils::Trim(text).empty())
        return false;
    // The length is in UTF-16 units, so a character outside the basic plane counts as two. 200
    // units pass and 201 are refused, with the text left in the input.
    if (ZR::Utf16Length(text) > MAX_LENGTH) {
        Toast(ZR::Translate(LENGTH_TOAST, { { "num", std::to_string(MAX_LENGTH) } }));
        return false;
    }
    return true;
}

void ChatView::OnSend()
{
    std::string text;
    if (!PrepareText(text))
        return;
    if (!Utils::CheckChatFrequency(text)) {
        // Kept before the input is cleared, so that SendFailed can offer the text again.
        m_pendingText = text;
        doSearching(true);
        m_sendTicks = 0;
        // It ticks once a second, so the count reaches SEND_TIME_OUT after about 15 seconds. It
        // must start after doSearching(true) and is stopped by doSearching(false).
        InvokeRepeating("SendTimeOut", 1, 1);
        auto page = chat.Get();
        auto button = page ? page->sendButton.Get() : nullptr;
        SendMsg(button ? button->ObjectPtr() : nullptr);
    }
    // Clearing comes last: a SendMsg that builds its line with MarkedText still needs the text in
    // the input.
    OnClear();
}

void ChatView::OnClear()
{
    SetInputText(std::string());
    if (TextField::enable) {
        TextField::setText(std::string());
        if (auto native = iosNativeInput.Get())
            native->CloseNativeInput();
    }
}

// Markers are removed from the typed text alone and the flag is put in front afterwards, so a
// marker typed by hand does not travel with the line.
std::string ChatView::MarkedText() const
{
    return (VIPProxy::isVipActive() ? std::string(ChatConstants::CHAT_VIP_FLAG) : std::string()) + ChatConstants::WithoutMarkers(InputText());
}

void ChatView::SendUp(const std::string& text, const std::shared_ptr<engine::SceneObject>& trigger)
{
    auto vo = std::make_shared<_chatSendVO>();
    vo->CMD = SendCode();
    vo->chatMSG = text;
    vo->target = trigger;
    if (auto* o = Object())
        o->SendMessageUpwards("SendChatMsg", vo);
}

void ChatView::LoadMoreUp(const std::shared_ptr<engine::SceneObject>& trigger)
{
    auto vo = std::make_shared<_chatLoadMoreVO>();
    vo->ChatType = Channel();
    vo->Page = GetPage();
    vo->target = trigger;
    if (auto* o = Object())
        o->SendMessageUpwards("LoadMoreChatList", vo);
}

// Whole division: nothing received gives page 0, 20 lines give page 2, and 25 still give page 2.
// Blocked lines count as received, otherwise the pages would drift from the server's.
int32_t ChatView::GetPage() const
{
    // Pages are counted from the newest line: the next one starts after those received.
    return currentCount / Limit;
}

void ChatView::doSearching(bool on)
{
    isButtonDoing = on;
    auto page = chat.Get();
    auto button = page ? page->sendButton.Get() : nullptr;
    auto label = page ? page->lblSendText.Get() : nullptr;
    if (on) {
        Utils::disabledButton(button.get());
        InvokeRepeating("updateButtonDoing", DOING_PERIOD, DOING_PERIOD);
        return;
    }
    // Without a name this stops all the page's repeating calls, the label's animation and the
    // SendTimeOut ticks alike. A repeating call added to this page would end here too.
    CancelInvoke();
    Utils::enabledButton(button.get());
    if (label)
        Utils::resetDoingText(label.get(), ZR::Translate("common.send"), resButtonLocalPosX);
}

void ChatView::SendTimeOut()
{
    // A line never answered may not have gone: its text is offered again as a refused one's.
    if (++m_sendTicks >= SEND_TIME_OUT)
        SendFailed();
}

void ChatView::SendFailed()
{
    // Once the wait is over, a late refusal is ignored, so an old text does not turn up in the
    // input again.
    if (!isButtonDoing)
        return;
    doSearching(false);
    // What the player typed since stays; an empty input gets the text back.
    if (InputText().empty())
        SetInputText(m_pendingText);
}

void ChatView::updateButtonDoing()
{
    auto page = chat.Get();
    if (auto label = page ? page->lblSendText.Get() : nullptr)
        Utils::updateDoingText(label.get());
}

// One row is added for "load more" while the server has older lines. With 30 lines in total, 20
// received and 2 of them blocked, the list has 18 + 1 = 19 rows.
int ChatView::GetTotalNum(ZRListView&) const
{
    return static_cast<int>(_ChatList.size()) + (currentCount < totalCount ? 1 : 0);
}

std::shared_ptr<IListItem> ChatView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto page = chat.Get();
    if (!page || index < 0)
        return nullptr;
    if (static_cast<size_t>(index) < _ChatList.size()) {
        const auto& line = _ChatList[static_cast<size_t>(index)];
        // Own lines use another template. The side is part of the reuse key, so a recycled row is
        // never taken for the other side; a null line counts as someone else's.
        const int side = line && line->isSelf() ? 1 : 0;
        auto tmpl = side == 1 ? page->selfCellPrefabs.Get() : page->cellPrefabs.Get();
        if (!tmpl)
            return nullptr;
        auto row = std::dynamic_pointer_cast<ChatMessageListItem>(list.DequeueReusableItem(std::string(ChatMessageListItem::TYPE_NAME) + std::to_string(side)));
        if (!row)
            row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        row->SetData(std::any(line));
        return row;
    }
    // Just the index right after the last line is the "load more" row, and just while older lines
    // remain. This test must agree with GetTotalNum.
    if (static_cast<size_t>(index) != _ChatList.size() || currentCount >= totalCount)
        return nullptr;
    const std::weak_ptr<ChatView> self = std::static_pointer_cast<ChatView>(shared_from_this());
    return ListViewItemMoreLoading::Take(list, page->itemMoreTemplate.Get(), LOAD_MORE_X, [self](const std::shared_ptr<ViewListItem>& sender, const std::shared_ptr<ItemEventArgs>&) {
        if (auto me = self.lock())
            me->OnLoadMore(sender ? sender->ObjectPtr() : nullptr);
    });
}

float ChatView::GetHeight(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _ChatList.size())
        return LOAD_MORE_HEIGHT;
    // itemTemp serves as a measuring row: it works out a line's height without a row of the list
    // being made. Without it, or for a null line, the "load more" height stands in.
    auto measure = itemTemp.Get();
    const auto& line = _ChatList[static_cast<size_t>(index)];
    return measure && line ? measure->GetItemHeight(line) : LOAD_MORE_HEIGHT;
}

void ChatView::ReloadList()
{
    auto page = chat.Get();
    if (auto list = page ? page->listview.Get() : nullptr)
        list->ReloadData();
}

void ChatView::OnUpdate(const ZRView::ChatList& list, int32_t maxCount)
{
    totalCount = maxCount; // the server's count of the channel's lines
    // The whole page is counted before blocked senders are dropped. Of 10 lines with 3 blocked,
    // currentCount grows by 10 and _ChatList by 7, so GetPage still asks for the right page.
    currentCount += static_cast<int32_t>(list.size());
    for (const auto& line : WithoutBlocked(list))
        _ChatList.push_back(line);
    ReloadList();
}

// The label's visibility stands for "there are unread lines": AddChatMsg shows it when it raises
// the count, and both are reset together here.
void ChatView::HideUnread()
{
    auto page = chat.Get();
    auto label = page ? page->lblMsgCount.Get() : nullptr;
    if (label && label->Object() && label->Object()->ActiveSelf()) {
        label->Object()->SetActive(false);
        unread(0);
    }
}

void ChatView::AddChatMsg(const std::shared_ptr<ZRView::ChatVO>& record)
{
    // Both counts rise even for a null or blocked line, since it is one more on the channel.
    // Rising together, they leave the "load more" row as it was.
    ++totalCount;
    ++currentCount;
    doSearching(false);
    if (!record || Blocked(record))
        return;
    _ChatList.push_front(record);
    auto page = chat.Get();
    auto list = page ? page->listview.Get() : nullptr;
    // Only the new row is measured; the scroll moves below then find the rows in place.
    if (list)
        list->InsertRowsAtFront(1);
    if (record->isSelf() && list)
        list->ResetPosition();
    // While the player reads older lines, the view moves by the new row's height so that the text
    // being read stays put. The line must already be at index 0, as GetHeight(0) measures it.
    if (!isTop) {
        if (auto scroll = list ? list->dragPanel.Get() : nullptr)
            scroll->MoveRelative({ 0, GetHeight(0), 0 });
        unread(unread() + 1);
        if (auto label = page ? page->lblMsgCount.Get() : nullptr) {
            if (auto* o = label->Object())
                o->SetActive(true);
            // The count stops at MAX_UNREAD: 98 unread lines show "98", while 99 or more show
            // "99+".
            label->SetText(std::to_string(unread()) + (unread() >= MAX_UNREAD ? "+" : ""));
        }
    } else {
        HideUnread();
    }
    if (list)
        list->LayOut();
}

void ChatView::ScrollValueChange()
{
    auto page = chat.Get();
    auto bar = page ? page->bar.Get() : nullptr;
    if (!bar)
        return;
    // The bar's value is near 0 at the newest line; the small margin allows for a scroll that does
    // not settle exactly on 0. Until the bar first reports, isTop is false.
    isTop = bar->Value() < 0.01f;
    if (isTop)
        HideUnread();
}

void ChatView::TweenToOrigin()
{
    auto page = chat.Get();
    if (auto list = page ? page->listview.Get() : nullptr)
        list->Focus(0, TWEEN_TO_ORIGIN, false);
}

void ChatView::Translation(const std::string& md5, const std::string& msg)
{
    // Lines are matched by the hash of sender id and time, and the search stops at the first
    // match. Setting the translation also shows it and ends the line's request; the reload then
    // measures the rows afresh.
    auto it = std::find_if(_ChatList.begin(), _ChatList.end(), [&](const auto& line) { return line && line->md5Key() == md5; });
    if (it != _ChatList.end())
        (*it)->translation_msg(msg);
    ReloadList();
}

void ChatView::RefreshView()
{
    // The single-line filter returns true for a line to keep. The counts are left alone, as they
    // follow the server's lines; a line removed here does not return on a later refresh.
    if (auto blocks = BlockListProxy::Instance())
        std::erase_if(_ChatList, [&](const auto& line) { return !blocks->FilterBlockedPlayers(line); });
    ReloadList();
}

void ChatView::UpdateMessageHeight() { ReloadList(); }

void ChatView::ClickHead(int32_t playerId)
{
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(playerId);
}

void ChatView::DisplayEmojiPanel()
{
    auto page = chat.Get();
    auto panel = page ? page->emojiPanel.Get() : nullptr;
    if (!panel || !panel->Object())
        return;
    panel->Object()->SetActive(true);
    panel->Init();
    const std::weak_ptr<ChatView> self = std::static_pointer_cast<ChatView>(shared_from_this());
    // The handler is set at each opening and holds the page weakly, since the panel stores it.
    panel->clickEmoji = [self](const std::string& name) {
        if (auto me = self.lock())
            me->ClickEmoji(name);
    };
}

void ChatView::HideEmojiPanel()
{
    auto page = chat.Get();
    auto panel = page ? page->emojiPanel.Get() : nullptr;
    if (panel && panel->Object())
        panel->Object()->SetActive(false);
}

// The emoji goes to the end of the text as its sprite name, whose letters count towards MAX_LENGTH
// when the text is sent.
void ChatView::ClickEmoji(const std::string& spriteName) { SetInputText(InputText() + spriteName); }

void ChatView::InitIOSInput()
{
    auto native = iosNativeInput.Get();
    if (!native || m_iosBound)
        return;
    // Binding happens once; later calls return above. This also turns on the native field that
    // Awake switched off.
    m_iosBound = true;
    native->SetEnabled(true);
    // The keyboard's moves need nothing of the chat page.
    native->mKeyboardWillHideHandler = [] { };
    native->mKeyboardWillShowHandler = [](float) { };
    native->mKeyboardChangeHandler = [](float) { };
}
