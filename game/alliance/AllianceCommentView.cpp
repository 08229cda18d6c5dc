/*
 * Runs the comment board: the view holds the loaded comments and feeds them to the list as rows,
 * and the mediator joins it to the network and the notifications. Requests leave the view through
 * handler slots that the mediator fills, and answers come back as notifications that update the
 * comments and reload the list. isFirstMsg links the two directions: it is set when a request is
 * made and tells updateComment whether to replace the board or append to it. Rows share the
 * comment objects with the view, so a changed comment shows after a reload.
 */
#include "game/alliance/AllianceCommentView.h"
#include "content/LanguageManager.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceCommentNotification.h"
#include "game/alliance/AllianceCommentViewCell.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/social/chat/BlackListNotification.h"
#include "game/social/chat/BlockListProxy.h"
#include "game/social/chat/ChatNotification.h"
#include "game/social/mail/SendMessageVO.h"
#include "game/alliance/AllianceBlock.h"
#include "net/records/BlockListRecords.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/TopWindow.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <limits>

namespace {
// Initialising this constant does the registration that pairs the view with its mediator; its
// value matters to nobody.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceCommentView, AllianceCommentViewMediator>();

// Without a toaster the message is dropped silently.
void Toast(const std::string& text)
{
    if (auto toaster = ToasterProxy::Instance())
        toaster->ShowToaster(text, std::string(AllianceCommentViewMediator::TOAST_ICON), 0);
}
}

// View.

const engine::MethodTable& AllianceCommentView::Methods() const
{
    using V = AllianceCommentView;
    // Clicks and messages find these methods by their strings; the post button, for one, is wired
    // to "postMsg". Rename an entry together with the places that use it.
    static const engine::MethodTable table = engine::MethodTable::Of<V>(ZRContent::Methods(),
        { { "postMsg", &V::postMsg }, { "HideAllEdit", &V::HideAllEdit }, { "OnBlockUser", &V::OnBlockUser },
            { "ClickTranslation", &V::ClickTranslation } });
    return table;
}

void AllianceCommentView::Awake()
{
    (void)registered;
    ShowEmpty(false);
    auto list = listView.Get();
    if (!list)
        return;
    list->Init();
    // The list keeps the callbacks that use this pointer. Held weakly, the view can still be
    // destroyed, and the height callback then answers 0.
    std::weak_ptr<AllianceCommentView> self = std::static_pointer_cast<AllianceCommentView>(shared_from_this());
    list->AskRowsAndHeightsOf(self, ROW_HEIGHT);
    list->GetTotalHeight = [self] {
        auto me = self.lock();
        return me ? static_cast<float>(me->CommentList.size()) * ROW_HEIGHT + MORE_HEIGHT : 0.0f;
    };
}

void AllianceCommentView::ClearList()
{
    CommentList.clear();
    Reload();
    // With the flag up, the next page to arrive replaces the board instead of being appended.
    isFirstMsg = true;
}

void AllianceCommentView::initData(int64_t allianceId) { AllianceID = allianceId; }

void AllianceCommentView::ShowEmpty(bool show) { ViewEvents::SetActive(empty, show); }

void AllianceCommentView::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void AllianceCommentView::updateComment(const std::vector<ZRClient::AllianceCommentPtr>& list, int32_t total)
{
    CommentTotal = total;
    // The flag was set when the page was asked for, as the reply itself does not say which page it
    // is.
    if (isFirstMsg) {
        CommentList = list;
        if (auto l = listView.Get())
            l->ResetPosition();
    } else {
        CommentList.insert(CommentList.end(), list.begin(), list.end());
    }
    // A page of nulls is no comment.
    std::erase(CommentList, nullptr);
    // Reloads after the nulls are gone, because row counts, row contents and the translation
    // search all use the entries without a null test.
    Reload();
    ShowEmpty(CommentList.empty());
}

// Adds one row for "load more" while comments are still to come. With 10 of 25 loaded the answer
// is 11, and with all 25 loaded it is 25. Nothing loaded gives 0 even when the total is higher, so
// a load-more row never stands alone.
int AllianceCommentView::GetTotalNum(ZRListView&)
{
    const auto loaded = static_cast<int>(CommentList.size());
    if (loaded >= CommentTotal)
        return loaded;
    return loaded == 0 ? 0 : loaded + 1;
}

// The index just past the last comment is the load-more row, which has its own height.
float AllianceCommentView::GetHeight(int index) const { return index < static_cast<int>(CommentList.size()) ? ROW_HEIGHT : MORE_HEIGHT; }

// Gives the list a filled row for an index: a comment row below the number of loaded comments, the
// load-more row from there on. A row the list can spare is reused before a new one is made, and
// null is returned when the template is missing or the index is negative.
std::shared_ptr<IListItem> AllianceCommentView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    if (static_cast<size_t>(index) < CommentList.size()) {
        auto tmpl = alianceCommentCell.Get();
        if (!tmpl)
            return nullptr;
        auto row = std::dynamic_pointer_cast<AllianceCommentViewCell>(list.DequeueReusableItem(std::string(AllianceCommentViewCell::TYPE_NAME)));
        if (!row)
            row = list.CreateNewItem(tmpl);
        // A reused row still shows its former comment, so the data is set on new and old rows
        // alike. The row gets the shared pointer, not a copy of the comment.
        if (row)
            row->SetData(std::any(CommentList[static_cast<size_t>(index)]));
        return row;
    }
    auto tmpl = itemMoreTemplate.Get();
    auto* tmplObject = tmpl ? tmpl->Object() : nullptr;
    if (!tmplObject)
        return nullptr;
    // The template rests inactive. It is switched on for the moment so that a row made from it
    // starts active, and switched off below.
    tmplObject->SetActive(true);
    auto more = std::dynamic_pointer_cast<ListViewItemMore>(list.DequeueReusableItem(std::string(ListViewItemMore::TYPE_NAME)));
    if (!more) {
        more = list.CreateNewItem(tmpl);
        // The handler is attached just once, when the row is made; a reused row still has it. It
        // holds the view weakly, so a late tap on a vanished board does nothing.
        if (more) {
            std::weak_ptr<AllianceCommentView> self = std::static_pointer_cast<AllianceCommentView>(shared_from_this());
            more->clickItemHandler = [self](const std::shared_ptr<ViewListItem>& sender, const auto&) {
                if (auto me = self.lock())
                    me->OnClickLoadMoreHandler(std::dynamic_pointer_cast<ListViewItemMore>(sender));
            };
        }
    }
    // A reused row may still be in the state its last tap left it in.
    if (more)
        more->setState(ListViewItemMore::State::Normal);
    tmplObject->SetActive(false);
    return more;
}

// Whole pages loaded so far, which is also the zero-based number of the next page. Were Limit 20,
// 40 loaded comments would give 2, the third page. The cap keeps the result within int32.
int32_t AllianceCommentView::getPage() const
{
    // Pages are counted from the newest: the next one starts after those loaded.
    return static_cast<int32_t>(std::min<size_t>(CommentList.size() / Limit, std::numeric_limits<int32_t>::max()));
}

void AllianceCommentView::OnClickLoadMoreHandler(const std::shared_ptr<ListViewItemMore>& row)
{
    // Everything is loaded already, so there is nothing left to ask for.
    if (static_cast<int64_t>(CommentList.size()) >= CommentTotal)
        return;
    const int32_t page = getPage();
    ShowEmpty(false);
    // With fewer than Limit comments loaded the page comes out as 0 again. Appending that answer
    // would show the loaded comments twice.
    isFirstMsg = page == 0; // a first page replaces the board
    if (OnGetCommentListHandler)
        OnGetCommentListHandler(AllianceID, page, row && row->Object() ? row->ObjectPtr() : nullptr);
}

// Opens the message window and gives it a callback that passes the text to the handler. The
// callback holds the board weakly, since the window may still be open when the board is gone.
void AllianceCommentView::postMsg()
{
    auto top = TopWindow::instance.Get();
    if (!top)
        return;
    std::weak_ptr<AllianceCommentView> self = std::static_pointer_cast<AllianceCommentView>(shared_from_this());
    auto send = [self](const std::string& text) {
        auto me = self.lock();
        if (!me)
            return;
        // The board stays until the reply's first page replaces it: a refused post keeps it.
        if (me->OnAddCommentHandler)
            me->OnAddCommentHandler(me->AllianceID, text);
    };
    // The same limit goes into the hint text and into the window's own setting, so the two agree.
    top->Show(std::string(ContentID::SEND_MESSAGE),
        std::any(ZRView::SendMessageVO(ZR::Translate("alliance.comment.msg"), std::move(send),
            ZR::Translate("common.characterlimit", { { "num", std::to_string(CHARACTER_LIMIT) } }), {}, CHARACTER_LIMIT)));
}

void AllianceCommentView::RefreshCommentList(const ZRServer::ApiAddOrDeleteBlackResponse& reply)
{
    // An answer for another channel or another alliance's board marks nothing here.
    if (reply.channel == BlockListProxy::ALLIANCE_CHANNEL && reply.uid == AllianceID) {
        const bool alliance = reply.subchannel == static_cast<int32_t>(BLACK_LIST_SUBCHANNEL::ALLIANCE_ALL);
        const bool player = reply.subchannel == static_cast<int32_t>(BLACK_LIST_SUBCHANNEL::ALLIANCE_PLAYER);
        ZRClient::AllianceCommentPtr first;
        for (const auto& c : CommentList) {
            // A block on an alliance hits all loaded comments sent from it. A block on a player
            // hits just those written without an alliance, so the same player's comments under an
            // alliance stay unmarked.
            const bool hit = (alliance && c->from_allianceid == reply.blockid) || (player && c->playerid == reply.blockid && c->from_allianceid == 0);
            if (!hit)
                continue;
            c->IsInBlackList = true;
            // One block can mark many comments, yet a single toast is shown, named after the first
            // one hit.
            if (!first)
                first = c;
        }
        // The kind stays untranslated, as the board always showed it.
        if (first)
            Toast(ZR::Translate("toaster.blacklist.lock", { { "0", alliance ? "Alliance" : "Player" }, { "1", first->GetName() } }));
    }
    Reload();
}

// Finds the comment by its id in decimal, so the tag "42" belongs to comment 42. A tag that
// matches no loaded comment is ignored.
void AllianceCommentView::UpdateTranslation(const std::string& msg, const std::string& tag)
{
    auto it = std::find_if(CommentList.begin(), CommentList.end(), [&](const auto& c) { return c->md5Key() == tag; });
    if (it == CommentList.end())
        return;
    (*it)->translation_msg(msg);
    Reload();
}

// Closes the menus through the rows the list has in view, as the board keeps no row pointers of
// its own.
void AllianceCommentView::HideAllEdit()
{
    ForEachVisible<AllianceCommentViewCell>(listView, [](const auto& row) { row->HideEdit(); });
}

// The pair holds the id to block first and the subchannel second.
void AllianceCommentView::OnBlockUser(std::pair<int64_t, int64_t> block)
{
    if (OnBlockUserHandler)
        OnBlockUserHandler(block.first, block.second);
}

// The texts come in a fixed order: message, tag, source language. A shorter list is dropped, which
// keeps the indexing below in range.
void AllianceCommentView::ClickTranslation(std::vector<std::string> texts)
{
    if (texts.size() >= 3 && OnClickTranslaiton)
        OnClickTranslaiton(texts[0], texts[1], texts[2]);
}

// Mediator.

void AllianceCommentViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // These handlers capture the mediator as a bare pointer, so OnRemove has to clear them before
    // the mediator goes.
    view->OnDelCommentHandler = [this] { OnDelComment(); };
    view->OnBlockUserHandler = [this](int64_t id, int64_t sub) { OnBlockUser(id, sub); };
    view->OnGetCommentListHandler = [this](int64_t id, int32_t page, const std::shared_ptr<engine::SceneObject>& more) { OnGetCommentList(id, page, more); };
    view->OnAddCommentHandler = [this](int64_t id, const std::string& text) { OnAddComment(id, text); };
    view->OnClickTranslaiton = [this](const std::string& msg, const std::string& tag, const std::string& from) { OnClickTranslation(msg, tag, from); };
}

void AllianceCommentViewMediator::OnRemove()
{
    // The view is fetched and its handlers cleared before the base class does its own removal,
    // while the page can still be reached.
    if (auto view = View()) {
        view->OnDelCommentHandler = nullptr;
        view->OnBlockUserHandler = nullptr;
        view->OnGetCommentListHandler = nullptr;
        view->OnAddCommentHandler = nullptr;
        view->OnClickTranslaiton = nullptr;
    }
    ZRContentMediator::OnRemove();
}

// Opens the board for the alliance whose id comes in as data, then asks for page 0. Clearing comes
// before the request, so old comments are gone and the answer replaces the board.
void AllianceCommentViewMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    int64_t id = 0;
    // any_cast needs the exact type, so a 32-bit id has to be tried separately. Data of another
    // type leaves the id at 0.
    if (const auto* id64 = std::any_cast<int64_t>(&data))
        id = *id64;
    else if (const auto* id32 = std::any_cast<int32_t>(&data))
        id = *id32;
    auto view = View();
    if (!view)
        return;
    view->ClearList();
    view->initData(id);
    SetTitle(ZR::Translate("alliance.comment"));
    view->ShowEmpty(false);
    OnGetCommentList(id, 0, nullptr);
}

// Asks the network for one page and ties a busy indicator to the list. The post button and, when
// given, the tapped load-more row go into its mutex list. The answer comes back later as a
// notification.
void AllianceCommentViewMediator::OnGetCommentList(int64_t allianceId, int32_t page, const std::shared_ptr<engine::SceneObject>& moreRow)
{
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto list = view->listView.Get())
        busy->trigger = list->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    if (auto post = view->postButton.Get())
        busy->mutexArray.push_back(post);
    if (moreRow)
        busy->mutexArray.push_back(moreRow);
    net->OnGetAllianceCommentList(allianceId, page, busy);
}

void AllianceCommentViewMediator::OnAddComment(int64_t allianceId, const std::string& text)
{
    auto view = View();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    // Set before sending, because the answer to a post brings the first page, which must replace
    // the board.
    view->isFirstMsg = true;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = view->postButton.Get();
    busy->POS = INDICATOR_POS::BUTTON;
    net->OnAddAllianceComment(allianceId, text, [] { Toast(ZR::Translate("toaster.alliancecomment.send")); }, busy);
}

void AllianceCommentViewMediator::OnBlockUser(int64_t blockId, int64_t subchannel)
{
    auto proxy = BlockListProxy::Instance();
    auto player = PlayerProxy::Instance();
    // The alliance id is read from the player below, so a player without loaded data stops here.
    if (!proxy || !player || !player->playerVO)
        return;
    proxy->OnAddBlackList(blockId, BlockListProxy::ALLIANCE_CHANNEL, static_cast<int32_t>(subchannel), player->allianceID(), nullptr, "");
}

void AllianceCommentViewMediator::OnClickTranslation(const std::string& msg, const std::string& tag, const std::string& fromLang)
{
    if (auto net = NetProxy::Instance())
        net->OnTranslation(msg, LanguageManager::GetGameLangISOCode(), fromLang, tag, 1);
}

// Joins three notifications to the view: a page of comments, a changed block list and a finished
// translation. The casts give null for a notification of another type, and such a one is ignored,
// as is one that arrives when there is no view.
ZR::MVC::NotificationInterests AllianceCommentViewMediator::ListNotificationInterests()
{
    const auto list = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<AllianceCommentNotification>(n);
        if (auto view = View(); view && note)
            view->updateComment(note->comment_list, note->commentTotal);
    };
    const auto blocked = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<BlackListNotification>(n);
        if (auto view = View(); view && note)
            view->RefreshCommentList(note->BlackInfo);
    };
    const auto translated = [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<ChatNotification>(n);
        if (auto view = View(); view && note)
            view->UpdateTranslation(note->msg, note->tag);
    };
    return { { AllianceCommentNotification::ALLIANCE_COMMENT_LIST, list }, { BlackListNotification::REFRESH_ALLIANCE_BLACK_LIST, blocked },
        { ChatNotification::UPDATE_TRANSLATION_MSG, translated } };
}
