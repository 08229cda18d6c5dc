/*
 * Searches players by name and lets the user invite them. The view keeps the results gathered so
 * far and serves the list as its source of rows, while the mediator sends the requests and brings
 * the replies back. A search empties the results and starts at page 1, and the extra last row asks
 * for the next page; both go out through OnSearchHandler and return through SetData. There
 * currentPage decides whether a reply replaces or extends the results. An invitation's reply marks
 * the player or just redraws the rows.
 */
#include "game/alliance/AllianceInvites.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/text/TextChecks.h"
#include "core/text/Trim.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceInvitesItem.h"
#include "game/alliance/AllianceProxy.h"
#include "game/alliance/DoubleListItem.h"
#include "game/alliance/LoadMoreRow.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/PlayerProxy.h"
#include "game/player/PlayerVO.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ListViewItemMore.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/ViewEvents.h"

namespace {
// The initializer of this constant registers the view together with its mediator, so no function
// has to do it.
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceInvites, AllianceInvitesMediator>();

// The view while its widgets are there.
std::shared_ptr<AllianceInvites> Alive(const std::weak_ptr<AllianceInvites>& weak)
{
    // A successful lock is not enough: a pointer held elsewhere can keep the view alive after its
    // scene object is destroyed. Replies go through this test before they touch a widget.
    auto view = weak.lock();
    return view && view->Object() && !view->Object()->IsDestroyed() ? view : nullptr;
}
}

const engine::MethodTable& AllianceInvites::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<AllianceInvites>(ZRContent::Methods(), { { "OnClickSearch", &AllianceInvites::OnClickSearch } });
    return table;
}

void AllianceInvites::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblSearch, ZR::Translate("common.search"));
    if (auto field = input.Get())
        field->SetDefaultText(ZR::Translate("alliance.invites.tip"));
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer and so does not keep its own view alive. It is initialised
        // first, then told whom to ask for rows.
        list->AskRowsOf(std::weak_ptr<AllianceInvites>(std::static_pointer_cast<AllianceInvites>(shared_from_this())));
    }
}

void AllianceInvites::Reload()
{
    if (auto list = listView.Get())
        list->ReloadData();
}

void AllianceInvites::OnClickSearch()
{
    auto field = input.Get();
    if (!field)
        return;
    const std::string name = Utils::FilterEmoji(Utils::Trim(field->Value()));
    // A refused name returns before anything is cleared, so the earlier results stay on screen.
    if (!PlayerProxy::VerifyPlayerName(name))
        return;
    // The old rows go before the request is sent. The empty marker is hidden as well, because
    // whether there are results is known only once SetData gets the reply.
    playerList.clear();
    totalCount = 0;
    currentPage = 1;
    Reload();
    ViewEvents::SetActive(emptyMarker, false);
    if (OnSearchHandler)
        OnSearchHandler(name, 1);
}

void AllianceInvites::LoadMore()
{
    auto field = input.Get();
    ++currentPage;
    if (OnSearchHandler)
        OnSearchHandler(field ? field->Value() : std::string(), currentPage);
}

void AllianceInvites::SetData(const PlayerList& players, int32_t count)
{
    // LoadMore raises currentPage before it asks, so the reply to a further page finds a number
    // above 1 and is appended.
    if (currentPage == 1)
        playerList = players;
    else
        playerList.insert(playerList.end(), players.begin(), players.end());
    totalCount = count;
    ViewEvents::SetActive(emptyMarker, playerList.empty());
    Reload();
}

void AllianceInvites::MarkInvited(int32_t playerId)
{
    // The rows share these player objects, so the flag set here reaches the row's button when
    // Reload fills it again.
    for (const auto& player : playerList)
        if (player && player->id == playerId) {
            player->haveInvite = true;
            break;
        }
    Reload();
}

int AllianceInvites::GetTotalNum(ZRListView&)
{
    // Five results of a total of 12 make three rows plus the row that loads more, so 4. Five of
    // five make 3. The size is cast to a signed type so that the comparison with totalCount is not
    // made unsigned.
    const bool more = static_cast<int64_t>(playerList.size()) < totalCount;
    return static_cast<int>(ResultRows()) + (more ? 1 : 0);
}

std::shared_ptr<IListItem> AllianceInvites::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    if (index < 0)
        return nullptr;
    std::weak_ptr<AllianceInvites> self = std::static_pointer_cast<AllianceInvites>(shared_from_this());
    // An index past the result rows is the extra row: with five results that is index 3. It holds
    // the view weakly, so a press after the view is gone does nothing.
    if (static_cast<size_t>(index) >= ResultRows())
        return LoadMoreRow(list, moreTemplate, [self] {
            if (auto me = self.lock())
                me->LoadMore();
        });
    auto tmpl = rowTemplate.Get();
    if (!tmpl)
        return nullptr;
    // A reused row still has the handlers from its creation, so they are set only on a new one.
    auto row = std::dynamic_pointer_cast<AllianceInvitesDoubleItem>(list.DequeueReusableItem(tmpl->Type()));
    if (!row) {
        row = list.CreateNewItem(tmpl);
        if (!row)
            return nullptr;
        for (const auto& half : { row->left.Get(), row->right.Get() })
            if (auto item = std::dynamic_pointer_cast<AllianceInvitesItem>(half)) {
                // The view's handler is looked up at the moment of the press, not copied. A
                // handler that is set or cleared later therefore takes effect on existing rows
                // too.
                item->OnInviteHandler = [self](int32_t id) {
                    if (auto me = self.lock(); me && me->OnInvitePlayerHandler)
                        me->OnInvitePlayerHandler(id);
                };
                item->OnCheckPlayerInfoHandler = [self](int32_t id) {
                    if (auto me = self.lock(); me && me->OnCheckPlayerInfoHandler)
                        me->OnCheckPlayerInfoHandler(id);
                };
            }
    }
    // Row 2 of five results starts at 4 and has no partner at 5, so the pair holds one player. The
    // test against ResultRows() above ensures that the first index exists.
    const size_t first = static_cast<size_t>(index) * 2;
    std::vector<std::any> pair { std::any(playerList[first]) };
    if (first + 1 < playerList.size())
        pair.emplace_back(playerList[first + 1]);
    row->SetRow(pair, 0);
    return row;
}

void AllianceInvitesMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = View();
    if (!view)
        return;
    // The search and invite handlers hold a plain pointer to this mediator, which is why OnRemove
    // has to clear them.
    view->OnSearchHandler = [this](const std::string& name, int32_t page) { OnSearchHandler(name, page); };
    view->OnInvitePlayerHandler = [this](int32_t id) { OnInvitePlayerHandler(id); };
    view->OnCheckPlayerInfoHandler = [](int32_t id) { OnCheckPlayerInfoHandler(id); };
}

void AllianceInvitesMediator::OnRemove()
{
    // The view may outlive the mediator, so its handlers are emptied here; the view tests each one
    // before calling it.
    if (auto view = View()) {
        view->OnSearchHandler = nullptr;
        view->OnInvitePlayerHandler = nullptr;
        view->OnCheckPlayerInfoHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void AllianceInvitesMediator::OnCreate(const std::any& data)
{
    ZRContentMediator::OnCreate(data);
    SetTitle(ZR::Translate("dialogs.allianceinvites.title"));
}

void AllianceInvitesMediator::OnSearchHandler(const std::string& name, int32_t page)
{
    auto view = View();
    auto alliances = AllianceProxy::Instance();
    if (!view || !alliances)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto list = view->listView.Get())
        busy->trigger = list->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = true;
    std::weak_ptr<AllianceInvites> weak = view;
    alliances->SearchPlayer(
        name, page,
        [weak, page](const AllianceInvites::PlayerList& players, int32_t count) {
            // A reply for a closed page ends here, before the alert, so no message appears over
            // another page.
            auto shown = Alive(weak);
            if (!shown)
                return;
            // The alert belongs to a first page with a count of zero. SetData still runs after it,
            // which shows the empty marker.
            if (count == 0 && page == 1)
                ZRAlert::Show(ZR::Translate("alert.notice.search.nothing"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE,
                    ZRClient::AlertVO::CONFIRM_BIT, "", nullptr, nullptr, "", ZRAlert::ALIGN_CENTER);
            shown->SetData(players, count);
        },
        std::move(busy));
}

void AllianceInvitesMediator::OnInvitePlayerHandler(int32_t playerId)
{
    auto alliances = AllianceProxy::Instance();
    if (!alliances)
        return;
    // If the view is already gone this pointer is empty: the invitation is still sent and its
    // replies do nothing.
    std::weak_ptr<AllianceInvites> weak = View();
    alliances->InvitesPlayer(
        playerId,
        [weak, playerId] {
            if (auto shown = Alive(weak))
                shown->MarkInvited(playerId);
        },
        [weak] {
            // Not invited: the rows are filled again, so its button may be pressed again.
            if (auto shown = Alive(weak))
                shown->Reload();
        });
}

void AllianceInvitesMediator::OnCheckPlayerInfoHandler(int32_t playerId)
{
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo(playerId);
}
