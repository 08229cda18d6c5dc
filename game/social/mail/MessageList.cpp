/*
 * Runs the mailbox screen: it pages mail summaries from MessageProxy into messageList and lets the
 * list view draw them through row callbacks. ShowViewTab starts a tab at page 1, and
 * OnListEndHandler asks for the next page when the footer row calls it. Ticked rows live twice, as
 * isCheck on the summary and as an entry in selectIds, and the edit methods keep both in step
 * before they reload the list. Rows read editMode and the select-all box while they are built, so
 * those must be set before ReloadList. Mail bodies are copied from hidden prototypes cached by
 * type in templateDic.
 */
#include "game/social/mail/MessageList.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContent.h"
#include "game/social/mail/MessageContentType.h"
#include "game/social/mail/MessageListItem.h"
#include "game/social/mail/MessageListMediator.h"
#include "game/social/mail/MessageProxy.h"
#include "game/social/mail/SearchPlayer.h"
#include "ui/list/ReusedRow.h"
#include "game/social/mail/SendMessage.h"
#include "ui/alert/ZRAlert.h"
#include "ui/frame/ZRWindow.h"
#include "ui/frame/ZRWindowParts.h"
#include "ui/list/ListViewItemMoreLoading.h"
#include "ui/list/ZRListView.h"
#include <algorithm>

namespace {

constexpr std::string_view PROTOTYPES = "templates";

// A bare call cannot stand at namespace scope, so the result is stored to make the registration
// run during static initialization.
const bool registered = ZR::MVC::RegisterAttribute::Register<MessageList, MessageListMediator>();

void Active(engine::SceneObject* o, bool on)
{
    if (o)
        o->SetActive(on);
}

void Active(const engine::Weak<engine::SceneObject>& o, bool on) { Active(o.Get().get(), on); }

// A Weak to a SceneObject picks the plain overload above, because a non-template wins over an
// equally good template. This one is for components, which reach their scene object through
// Object().
template <typename T>
void Active(const engine::Weak<T>& c, bool on)
{
    if (auto component = c.Get())
        Active(component->Object(), on);
}

void Text(const engine::Weak<engine::UILabel>& label, const std::string& text)
{
    if (auto l = label.Get())
        l->SetText(text);
}

}

// There is no default case, so a compiler that checks switches can point out a tab added to the
// enum without a key.
std::string_view MessageList::TitleKey(MessageViewTab tab)
{
    switch (tab) {
    case MessageViewTab::NEWS: return "dialogs.message.news";
    case MessageViewTab::REPORTS: return "dialogs.message.report";
    case MessageViewTab::MONSTER_REPORT: return "dialogs.message.pve";
    case MessageViewTab::MAILBOX: return "dialogs.message.mailbox";
    case MessageViewTab::NONE: break;
    }
    return {};
}

// The table is built once, on the first call, on top of the base class's entries. The keys are
// plain text, so renaming a method does not change the name it is exposed under.
const engine::MethodTable& MessageList::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<MessageList>(ZRContent::Methods(), {
        { "OnBack", &MessageList::OnBack },
        { "OnListEndHandler", &MessageList::OnListEndHandler },
        { "OnCloseEditGroup", &MessageList::OnCloseEditGroup },
        { "OnSelectAll", &MessageList::OnSelectAll },
        { "OnReadSelect", &MessageList::OnReadSelect },
        { "OnDeleteSelect", &MessageList::OnDeleteSelect },
        { "OnSelectNews", &MessageList::OnSelectNews },
        { "OnSelectReports", &MessageList::OnSelectReports },
        { "OnSelectMonsters", &MessageList::OnSelectMonsters },
        { "OnSelectMail", &MessageList::OnSelectMail },
        { "OnCreateMessage", &MessageList::OnCreateMessage },
    });
    return t;
}

void MessageList::Awake()
{
    (void)registered;
    for (auto [tab, which] : { std::pair { &tabNews, MessageViewTab::NEWS }, std::pair { &tabReports, MessageViewTab::REPORTS },
             std::pair { &tabMonster, MessageViewTab::MONSTER_REPORT }, std::pair { &tabMail, MessageViewTab::MAILBOX } })
        Text(tab->name, ZR::Translate(TitleKey(which)));
    Text(lblAll, ZR::Translate("common.all"));
    Text(lblNew, ZR::Translate("common.new"));
    if (auto list = listView.Get()) {
        list->Init();
        // The callbacks hold this object weakly, so the list view does not keep it alive. Once it
        // is gone, the height callback falls back to ROW_HEIGHT.
        std::weak_ptr<MessageList> weak = std::static_pointer_cast<MessageList>(shared_from_this());
        list->AskRowsOf(weak);
        list->heightForRowAtIndexPath = [weak](ZRListView&, int index) {
            auto self = weak.lock();
            return self ? self->HeightForRow(index) : ROW_HEIGHT;
        };
    }
    // The starting state is the list view with no mail open. Hiding btnBack matters beyond looks,
    // since BackPanelOpen reads that button's active flag.
    Active(listGroup, true);
    Active(content, false);
    Active(btnBack, false);
    Active(btnNew, false);
    Active(searchPlayer, false);
    Active(sendMessage, false);
    editMode = false;
    selectIds.clear();
}

// Dropping the handlers also releases whatever their closures captured, even if something still
// holds a pointer to this object.
void MessageList::OnDestroy()
{
    ClickMessageHandler = nullptr;
    OnCreateMessageHandler = nullptr;
    ZRContent::OnDestroy();
}

void MessageList::ReloadList()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

// A full restart of a tab, also used on the current one after its loaded rows are all deleted. The
// count comes first because the page request takes totalCount as an argument. Without a proxy the
// count is 0 and the list stays empty.
void MessageList::ShowViewTab(MessageViewTab tab)
{
    currentPage = 1;
    auto proxy = MessageProxy::Instance();
    totalCount = proxy ? proxy->GetMessageCountByViewTab(tab) : 0;
    messageList.clear();
    ShowMessageListByTab(tab, 1);
}

// messageList is not cleared here, only in ShowViewTab, so a later page reaches the proxy together
// with the rows already held.
void MessageList::ShowMessageListByTab(MessageViewTab tab, int32_t page)
{
    if (auto proxy = MessageProxy::Instance())
        proxy->GetSummaryListByViewTab(tab, totalCount, page, messageList);
    const bool empty = messageList.empty();
    Active(noMessage, empty);
    Active(listView, !empty);
    // currentTab starts as NONE, so the first real tab counts as a change too. A change scrolls
    // back to the start and drops the selection, whose rows belong to the old tab. Loading another
    // page of the same tab skips this and keeps both.
    if (tab != currentTab) {
        currentTab = tab;
        if (auto list = listView.Get())
            list->ResetPosition();
        CloseEditMessage();
    }
    ReloadList();
}

void MessageList::UpdateTitle(MessageViewTab tab)
{
    auto w = window.Get();
    if (auto head = w ? w->head.Get() : nullptr)
        head->setTitle(ZR::Translate(TitleKey(tab)));
}

void MessageList::UpdateMailCount(int32_t news, int32_t reports, int32_t monster, int32_t mailbox)
{
    for (auto [tab, count] : { std::pair { &tabNews, news }, std::pair { &tabReports, reports }, std::pair { &tabMonster, monster },
             std::pair { &tabMail, mailbox } }) {
        Active(tab->countTip, count > 0);
        if (auto label = tab->count.Get()) {
            label->SetText(std::to_string(count));
            // The width is read after SetText so that it fits the new number: a label 20 wide gets
            // a background of 20 + 26 = 46.
            if (auto bg = tab->countBg.Get())
                bg->SetWidth(label->Width() + BADGE_PADDING);
        }
    }
}

// One extra row is the loading footer, present while the server count exceeds the rows held. With
// 20 rows of 45 this gives 21; with 45 of 45 it gives 45. An empty list gives 0, so a footer never
// stands alone.
int MessageList::GetTotalNum(ZRListView&) const
{
    const int rows = static_cast<int>(messageList.size());
    return rows > 0 && rows < totalCount ? rows + 1 : rows;
}

// Must agree with GetTotalNum and ItemForRowAtIndexPath on which index is the footer: with 20 rows
// loaded, 0 to 19 are mails and 20 gets FOOTER_HEIGHT.
float MessageList::HeightForRow(int index) const { return index >= 0 && static_cast<size_t>(index) < messageList.size() ? ROW_HEIGHT : FOOTER_HEIGHT; }

std::shared_ptr<IListItem> MessageList::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    std::weak_ptr<MessageList> weak = std::static_pointer_cast<MessageList>(shared_from_this());
    if (static_cast<size_t>(index) < messageList.size()) {
        // The handlers capture the mailbox but no summary; the row passes its current one as the
        // argument. They therefore stay right when the same row object is later filled with
        // another mail.
        auto row = ReusedRow(list, itemTemplate, [&](MessageListItem& made) {
            made.SetVisible(true);
            made.messageList = std::static_pointer_cast<MessageList>(shared_from_this());
            made.clickMessageHandler = [weak](const ZRClient::MessageSummaryPtr& r) {
                if (auto self = weak.lock())
                    self->ClickMessage(r);
            };
            made.deleteMessageHandler = [weak](const ZRClient::MessageSummaryPtr& r) {
                if (auto self = weak.lock())
                    self->DeleteMessageHandler(r);
            };
            made.selectMessageHandler = [weak](const ZRClient::MessageSummaryPtr& r) {
                if (auto self = weak.lock())
                    self->SelectMessageHandler(r);
            };
            made.deselectMessageHandler = [weak](const ZRClient::MessageSummaryPtr& r) {
                if (auto self = weak.lock())
                    self->DeSelectMessageHandler(r);
            };
        });
        if (!row)
            return nullptr;
        auto box = cbxEdit.Get();
        // Filled outside the setup lambda, on each request, because a reused row may still show
        // another mail. The select-all state counts as ticked for the row even if its own isCheck
        // is off.
        row->SetData(messageList[static_cast<size_t>(index)], editMode, box && box->Value());
        return row;
    }
    // Past the mails only the index equal to the row count is valid, the footer. Anything higher
    // gets no row.
    if (static_cast<size_t>(index) != messageList.size())
        return nullptr;
    return ListViewItemMoreLoading::Take(list, itemMoreTemplate.Get(), FOOTER_SPINNER_X, [weak](const std::shared_ptr<ViewListItem>&, const std::shared_ptr<ItemEventArgs>&) {
        if (auto self = weak.lock())
            self->OnListEndHandler();
    });
}

void MessageList::OnListEndHandler()
{
    // Stops once everything is loaded, so currentPage does not run past the last page: 45 rows of
    // 45 return here, 40 of 45 go on.
    if (static_cast<int32_t>(messageList.size()) >= totalCount)
        return;
    ++currentPage;
    ShowMessageListByTab(currentTab, currentPage);
    SetSelectAll(false);
}

void MessageList::ClickMessage(const ZRClient::MessageSummaryPtr& row)
{
    // Without a handler nobody would fill the content area, so the list stays in view instead of
    // giving way to an empty panel.
    if (!ClickMessageHandler)
        return;
    Active(listGroup, false);
    Active(content, true);
    ClickMessageHandler(row);
}

void MessageList::SelectMessageHandler(const ZRClient::MessageSummaryPtr& row)
{
    // The search compares pointers, so selecting the same summary twice does not count it twice in
    // the labels.
    if (row && std::find(selectIds.begin(), selectIds.end(), row) == selectIds.end())
        selectIds.push_back(row);
    OpenEditMessage();
}

// Goes through OpenEditMessage as well, which leaves edit mode when the last selected row has been
// removed.
void MessageList::DeSelectMessageHandler(const ZRClient::MessageSummaryPtr& row)
{
    std::erase(selectIds, row);
    OpenEditMessage();
}

// The empty check is needed because all_of is true for an empty range, which would tick select-all
// over no rows. A null entry counts as not ticked.
bool MessageList::AllTicked() const
{
    return !messageList.empty() && std::all_of(messageList.begin(), messageList.end(), [](const ZRClient::MessageSummaryPtr& r) { return r && r->isCheck; });
}

void MessageList::SetSelectAll(bool on)
{
    if (auto box = cbxEdit.Get())
        box->Set(on, false);
}

void MessageList::WriteEditCounts()
{
    const std::string count = "(" + std::to_string(selectIds.size()) + ")";
    Text(lblRead, count);
    Text(lblDelete, count);
}

void MessageList::OpenEditMessage()
{
    if (selectIds.empty()) {
        CloseEditMessage();
        return;
    }
    editMode = true;
    if (auto t = editTween.Get())
        t->PlayForward();
    WriteEditCounts();
    // Comes before the reload, since ItemForRowAtIndexPath hands this box's value to each row.
    // Left on after one of 20 rows was unticked, it would draw all 20 as ticked.
    SetSelectAll(AllTicked());
    ReloadList();
}

// Clears all three places that hold the selection: selectIds, the select-all box and each
// summary's isCheck. The flags must be off before the reload, as rows draw their check boxes from
// them.
void MessageList::CloseEditMessage()
{
    editMode = false;
    selectIds.clear();
    SetSelectAll(false);
    if (auto t = editTween.Get())
        t->PlayReverse();
    for (const auto& row : messageList)
        if (row)
            row->isCheck = false;
    ReloadList();
}

void MessageList::OnSelectAll()
{
    auto box = cbxEdit.Get();
    if (!box || !box->Value()) {
        CloseEditMessage();
        return;
    }
    // Only loaded rows are selected: with 20 of 45 mails in the list, the labels show (20). The
    // search keeps rows that were ticked one by one from being added again.
    for (const auto& row : messageList)
        if (row) {
            row->isCheck = true;
            if (std::find(selectIds.begin(), selectIds.end(), row) == selectIds.end())
                selectIds.push_back(row);
        }
    editMode = !selectIds.empty();
    WriteEditCounts();
    ReloadList();
}

// The proxy call has to come first, because CloseEditMessage empties selectIds.
void MessageList::OnReadSelect()
{
    if (auto proxy = MessageProxy::Instance())
        proxy->ReadMessages(selectIds);
    CloseEditMessage();
}

void MessageList::RemoveRow(const ZRClient::MessageSummaryPtr& row) { std::erase(messageList, row); }

void MessageList::OnDeleteSelect()
{
    std::weak_ptr<MessageList> weak = std::static_pointer_cast<MessageList>(shared_from_this());
    ZRAlert::Show(
        ZR::Translate("alert.notice.message.delete"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 6, ZR::Translate("common.confirm"),
        [weak] {
            // The alert can outlast the mailbox. The lock covers an object already freed, and
            // IsDestroyed one that was destroyed but is still held somewhere.
            auto self = weak.lock();
            if (!self || self->IsDestroyed())
                return;
            // Taken when the player confirms, not when the alert opens. It is a copy, so the loop
            // below walks the same rows even if the proxy call leads back to code that clears
            // selectIds.
            const auto rows = self->selectIds;
            if (auto proxy = MessageProxy::Instance())
                proxy->DeleteMessages(rows);
            for (const auto& row : rows)
                self->RemoveRow(row);
            // Refreshes totalCount before CloseEditMessage reloads the list; GetTotalNum would
            // otherwise decide on the footer from the old count.
            self->UpdateMessageAfterDelete();
            self->CloseEditMessage();
        },
        [] { }, ZR::Translate("common.cancel"), ZRAlert::ALIGN_CENTER);
}

void MessageList::DeleteMessageHandler(const ZRClient::MessageSummaryPtr& row)
{
    if (!row)
        return;
    if (auto proxy = MessageProxy::Instance())
        proxy->DeleteMessages({ row });
    RemoveRow(row);
    UpdateMessageAfterDelete();
    ReloadList();
}

void MessageList::UpdateMessageAfterDelete()
{
    auto proxy = MessageProxy::Instance();
    totalCount = proxy ? proxy->GetMessageCountByViewTab(currentTab) : 0;
    // No loaded rows need not mean an empty tab. If 20 of 45 mails were loaded and all 20 are
    // deleted, page 1 is requested again for the rest, and ShowMessageListByTab then sets both
    // visibilities by what arrives.
    if (messageList.empty()) {
        Active(noMessage, true);
        Active(listView, false);
        ShowViewTab(currentTab);
    } else {
        Active(listView, true);
    }
}

void MessageList::OnSelectTab(const Tab& tab, MessageViewTab which, bool setTitle)
{
    // A toggle that is off loads nothing, so a call for a tab being switched off does not replace
    // the list.
    auto toggle = tab.toggle.Get();
    if (toggle && toggle->Value())
        ShowViewTab(which);
    if (setTitle)
        UpdateTitle(which);
}

void MessageList::OnSelectNews() { OnSelectTab(tabNews, MessageViewTab::NEWS, true); }

void MessageList::OnSelectReports() { OnSelectTab(tabReports, MessageViewTab::REPORTS, init); }

void MessageList::OnSelectMonsters() { OnSelectTab(tabMonster, MessageViewTab::MONSTER_REPORT, init); }

// The old value of init is passed before it turns true. Until this has run once, the reports,
// monster and mailbox tabs leave the window title alone, this first call included; the news tab
// sets it regardless.
void MessageList::OnSelectMail()
{
    OnSelectTab(tabMail, MessageViewTab::MAILBOX, init);
    init = true;
}

// Found by name or created on first use. The root is inactive, so whatever is placed under it
// stays hidden.
std::shared_ptr<engine::SceneObject> MessageList::PrototypeRoot()
{
    auto self = ObjectPtr();
    if (!self)
        return nullptr;
    if (auto found = self->Find(PROTOTYPES))
        return found;
    auto root = engine::SceneObject::Create(std::string(PROTOTYPES), self);
    root->SetActive(false);
    return root;
}

// A null at any step falls through to the one error exit. An object that lacks the component is
// destroyed there, so it does not pile up under the root. Failures are not cached, so the next
// request for the type tries again.
std::shared_ptr<BaseMessageContentTemplate> MessageList::LoadTemplate(int64_t type, const std::string& path)
{
    auto tmpl = engine::Resources::LoadTemplate(std::string(TEMPLATE_ROOT) + path);
    auto root = tmpl ? PrototypeRoot() : nullptr;
    auto object = root ? engine::SceneObject::Instantiate(*tmpl, root) : nullptr;
    auto prototype = object ? object->GetComponent<BaseMessageContentTemplate>() : nullptr;
    if (!prototype) {
        if (object)
            engine::SceneObject::Destroy(object);
        ZRLog::PrintfError("MessageList: no mail template \"" + std::string(TEMPLATE_ROOT) + path + "\" for type " + std::to_string(type));
        return nullptr;
    }
    templateDic[type] = prototype;
    return prototype;
}

std::shared_ptr<BaseMessageContentTemplate> MessageList::GetTemplate(int64_t type)
{
    // The background is hidden for private mails only; OnBack turns it on again.
    Active(bg, type != MessageContentType::PRIVATE);
    auto found = templateDic.find(type);
    std::shared_ptr<BaseMessageContentTemplate> prototype;
    // A cached prototype may have been destroyed meanwhile. It is then loaded anew, and
    // LoadTemplate overwrites the stale entry.
    if (found != templateDic.end() && found->second && !found->second->IsDestroyed())
        prototype = found->second;
    else
        prototype = LoadTemplate(type, std::string(MessageContentType::TemplatePath(type)));
    auto* original = prototype ? prototype->Object() : nullptr;
    if (!original)
        return nullptr;
    // The prototype itself is never handed out, so filling one mail cannot leave data behind for
    // the next. The copy starts under the hidden root and needs another parent to be seen.
    auto copy = engine::SceneObject::Instantiate(*original, PrototypeRoot());
    auto instance = copy ? copy->GetComponent<BaseMessageContentTemplate>() : nullptr;
    if (instance)
        instance->window = window;
    return instance;
}

void MessageList::OnCreateMessage()
{
    if (OnCreateMessageHandler)
        OnCreateMessageHandler();
}

bool MessageList::BackPanelOpen() const
{
    auto b = btnBack.Get();
    return b && b->Object() && b->Object()->ActiveSelf();
}

// Undoes ClickMessage and the background change of GetTemplate. The reload redraws rows whose
// summaries may have changed while the mail was open.
void MessageList::OnBack()
{
    Active(bg, true);
    UpdateTitle(currentTab);
    Active(btnBack, false);
    Active(listGroup, true);
    Active(listView, true);
    Active(content, false);
    ReloadList();
}

// Points a clone's references at its own objects. A new scene reference in the class or in Tab
// needs a line here too.
void MessageList::RemapReferences(const engine::ReferenceMap& map)
{
    for (Tab* tab : { &tabNews, &tabReports, &tabMonster, &tabMail }) {
        map.Remap(tab->toggle);
        map.Remap(tab->name);
        map.Remap(tab->count);
        map.Remap(tab->countBg);
        map.Remap(tab->countTip);
    }
    map.Remap(listView);
    map.Remap(itemTemplate);
    map.Remap(itemMoreTemplate);
    map.Remap(noMessage);
    map.Remap(btnBack);
    map.Remap(listGroup);
    map.Remap(content);
    map.Remap(bg);
    map.Remap(btnNew);
    map.Remap(lblNew);
    map.Remap(searchPlayer);
    map.Remap(sendMessage);
    map.Remap(editGroup);
    map.Remap(editTween);
    map.Remap(lblDelete);
    map.Remap(lblRead);
    map.Remap(cbxEdit);
    map.Remap(lblAll);
}

bool MessageListBackPanel::BackPanelOpen() const
{
    auto v = view.Get();
    return v && v->BackPanelOpen();
}

// Takes the same path as the on-screen back button, so both leave the mailbox in the same state.
void MessageListBackPanel::CloseBackPanel()
{
    if (auto v = view.Get())
        v->OnBack();
}

void MessageListBackPanel::RemapReferences(const engine::ReferenceMap& map) { map.Remap(view); }
