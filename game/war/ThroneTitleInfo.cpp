/*
 * Builds and drives the two-tab title dialog. OnCreate reads the opening data and calls InitData,
 * which makes the pages when needed and ends in Tab_ToggleSelected. That switches the page and
 * reports the index to the mediator, whose OnTabSelected fetches the data and hands it back
 * through SetKingData, SetGrantData or SetGiftData. The view's type and currentIndex steer both
 * sides: the type picks which title page exists, the index which read runs. Answers arriving later
 * go through weak references, because the dialog may be gone by then.
 */
#include "game/war/ThroneTitleInfo.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/records/ZRGameVO.h"
#include "core/utils/Translate.h"
#include "game/map/MapProxy.h"
#include "game/player/PlayerVO.h"
#include "game/war/ThroneBattleProxy.h"
#include "game/war/ThroneTitleGrant.h"
#include "game/war/ThroneTitleInfoGift.h"
#include "game/war/ThroneTitleInfoKing.h"
#include "net/transport/NetIndicatorVO.h"
#include "ui/frame/WindowPage.h"
#include "ui/frame/WindowPaper.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/pages/SwapPage.h"
#include "ui/pages/TabNavigation.h"
#include "ui/pages/TabPanel.h"
#include <limits>
#include <map>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<ThroneTitleInfo, ThroneTitleInfoMediator>();

constexpr std::string_view OWNER = "ThroneTitleInfo";

// An int of the dialog's data; 0 for anything else.
int32_t IntOf(const std::map<std::string, std::any>& data, const std::string& key)
{
    // The cast needs the exact stored type, so only int32_t and int64_t count. An int64_t of
    // 3000000000 does not fit and reads 0 rather than being cut down.
    const auto it = data.find(key);
    if (it == data.end())
        return 0;
    if (const auto* v = std::any_cast<int32_t>(&it->second))
        return *v;
    if (const auto* v = std::any_cast<int64_t>(&it->second))
        if (*v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(*v);
    return 0;
}

// The list a page's busy indicator covers, while the page was never filled.
std::shared_ptr<NetIndicatorVO> FirstLoadIndicator(bool filled, const engine::Weak<ZRListView>& list)
{
    // A null indicator is passed for a page already filled, so a repeated read, such as the one
    // after a map update, does not cover rows that can still be used.
    if (filled)
        return nullptr;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto l = list.Get())
        busy->trigger = l->ObjectPtr();
    busy->POS = INDICATOR_POS::LIST;
    busy->Mask = false;
    return busy;
}

}

engine::SceneObject* ThroneTitleInfo::TitlePage() const
{
    // MakePages sets at most one of the two pages, so the order of these checks does not matter.
    if (auto page = kingPage.Get())
        return page->Object();
    if (auto page = grantPage.Get())
        return page->Object();
    return nullptr;
}

bool ThroneTitleInfo::MakePages()
{
    (void)registered;
    auto panel = tabPage.Get();
    if (!panel)
        return false;
    const bool grant = type == TYPE_GRANT;
    // The title page is added before the gift page, which gives them indices 0 and 1. InitData and
    // OnTabSelected rely on that order.
    auto titleObject = AddWindowPage(panel, grant ? grantTemplate : kingTemplate, window, std::string(TITLE_TAB),
        ZR::Translate(grant ? "common.granttitle.tab" : "common.thronetitledetail"), OWNER);
    if (!titleObject)
        return false;
    if (grant)
        grantPage = titleObject->GetComponent<ThroneTitleGrant>();
    else
        kingPage = titleObject->GetComponent<ThroneTitleInfoKing>();
    auto giftObject = AddWindowPage(panel, giftTemplate, window, std::string(GIFT_TAB), ZR::Translate(grant ? "common.grantgift.tab" : "common.thronegift"), OWNER);
    if (!giftObject)
        return false;
    giftPage = giftObject->GetComponent<ThroneTitleInfoGift>();
    // Its placement was reset once the panel took it: out of sight until its tab opens.
    SwapPage::SetContentVisible(giftObject, false);
    // The page members are weak, so a template without the expected component shows up here as an
    // empty reference.
    if (!TitlePage() || !giftPage.Get()) {
        ZRLog::PrintfError(std::string(OWNER) + ": a page template lacks its page");
        return false;
    }
    return true;
}

void ThroneTitleInfo::InitData(int32_t index, int32_t mode)
{
    auto panel = tabPage.Get();
    if (!panel)
        return;
    // Shown again in the other mode: that mode's pages replace these.
    if (TitlePage() && mode != type)
        DropPages(true);
    // With pages already made for this mode they are kept, and only the tab choice below is
    // applied.
    if (!TitlePage()) {
        type = mode;
        if (!MakePages())
            return;
        if (auto bar = panel->tab.Get())
            bar->setColorButtonColor(0);
        panel->DrawLayout();
        // The token is kept so that DropPages can end this route before the pages go.
        m_toggleToken = panel->RouteToggleTo(std::static_pointer_cast<ThroneTitleInfo>(shared_from_this()));
        // No page counts as shown yet, so the selection below passes the check for an unchanged
        // index.
        currentIndex = -1;
    }
    // Any index but 0 means the gifts: 5 or -1 also opens page 1.
    const int page = index != 0 ? 1 : 0;
    Tab_ToggleSelected(page, page == 0 ? std::string(TITLE_TAB) : std::string(GIFT_TAB));
}

void ThroneTitleInfo::Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId&)
{
    auto panel = tabPage.Get();
    if (!panel || index == currentIndex || index < 0 || index >= panel->NumPages())
        return;
    // Stored before the page opens, so a toggle coming back for the same index ends at the check
    // above, and the handler already sees the new index.
    currentIndex = index;
    panel->OpenPageAt(index, {});
    // The swap page only moves a page that is no content of its own out of sight: the page
    // not shown is put away too, so that none of it takes taps there.
    for (int i = 0; i < panel->NumPages(); ++i)
        if (auto content = panel->GetPageAt(i)->content.Get())
            content->SetActive(i == index);
    // Called last, when the chosen page is active and ready to be filled.
    if (onTabSelectHandler)
        onTabSelectHandler(index);
}

void ThroneTitleInfo::SetKingData(const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& titles)
{
    // The page is looked up again on each call: an answer that comes after a switch to grant mode
    // finds no king page and is dropped.
    if (auto page = kingPage.Get())
        page->SetData(titles);
}

void ThroneTitleInfo::SetGrantData(const std::shared_ptr<ZRClient::PlayerVO>& player, const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& titles)
{
    if (auto page = grantPage.Get())
        page->SetData(player, titles);
}

void ThroneTitleInfo::SetGiftData(int32_t playerId, const std::vector<ZRClient::ThroneGiftVO>& gifts)
{
    if (auto page = giftPage.Get())
        page->SetData(playerId, gifts);
}

void ThroneTitleInfo::OnDisable()
{
    // Counterpart of setHNavigationWindowPaper in OnCreate.
    if (auto w = window.Get())
        Utils::resumeHNavigationWindowPaper(w.get());
}

void ThroneTitleInfo::DropPages(bool fromPanel)
{
    auto panel = tabPage.Get();
    if (panel) {
        // The route ends first, so removing pages cannot send a toggle into this half-emptied
        // dialog.
        panel->DropRoute(m_toggleToken);
        // Removal runs from the last page down, so the index stays valid as the count shrinks. On
        // destruction the panel's own list is left alone.
        while (fromPanel && panel->NumPages() > 0)
            panel->RemovePageAt(panel->NumPages() - 1);
    }
    m_toggleToken = 0;
    // Strong references keep the components alive through the loop; objects already destroyed are
    // passed over.
    const std::shared_ptr<engine::Component> pages[] { kingPage.Get(), grantPage.Get(), giftPage.Get() };
    for (const auto& page : pages)
        if (page && page->Object() && !page->Object()->IsDestroyed())
            engine::SceneObject::Destroy(page->ObjectPtr());
    kingPage = {};
    grantPage = {};
    giftPage = {};
    currentIndex = -1;
}

void ThroneTitleInfo::OnDestroy()
{
    onTabSelectHandler = nullptr;
    // The panel goes with this content.
    DropPages(false);
    ZRContent::OnDestroy();
}

ThroneTitleInfoMediator::OpenData ThroneTitleInfoMediator::ReadData(const std::any& data)
{
    OpenData read;
    // The pointer form of any_cast yields null on another type instead of throwing, so empty or
    // unknown data falls through to detail mode with index 0.
    if (const auto* dictionary = std::any_cast<std::map<std::string, std::any>>(&data)) {
        // Any dictionary counts as a grant for the window title and the player, while the pages
        // made follow its "type" entry.
        read.isGrant = true;
        read.index = IntOf(*dictionary, "index");
        read.type = IntOf(*dictionary, "type");
        if (const auto it = dictionary->find("playerId"); it != dictionary->end())
            if (const auto* target = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&it->second))
                read.player = *target;
        return read;
    }
    if (const auto* mode = std::any_cast<int32_t>(&data))
        read.type = *mode;
    return read;
}

ZR::MVC::NotificationInterests ThroneTitleInfoMediator::ListNotificationInterests()
{
    return { { MapProxy::UPDATE_MAP_DATA, [this](const ZR::MVC::NotificationPtr&) {
                  // Before a first page is chosen the index is -1 and the update is ignored;
                  // afterwards only the page shown is read again.
                  if (auto view = m_view.Get(); view && view->currentIndex >= 0)
                      OnTabSelected(view->currentIndex);
              } } };
}

void ThroneTitleInfoMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The handler captures a bare this, so OnRemove has to clear it before the mediator goes.
    if (auto view = m_view.Get())
        view->onTabSelectHandler = [this](int index) { OnTabSelected(index); };
}

void ThroneTitleInfoMediator::OnRemove()
{
    if (auto view = m_view.Get())
        view->onTabSelectHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void ThroneTitleInfoMediator::OnCreate(const std::any& data)
{
    auto view = m_view.Get();
    if (!view || view->IsDestroyed())
        return;
    if (auto w = view->window.Get())
        Utils::setHNavigationWindowPaper(w.get());
    const OpenData read = ReadData(data);
    SetTitle(ZR::Translate(read.isGrant ? "common.grant.title" : "common.thronetitledetail"));
    // Set before InitData, which selects a tab and so runs OnTabSelected, where the player is
    // already used.
    if (read.isGrant)
        player = read.player;
    view->InitData(read.index, read.type);
}

void ThroneTitleInfoMediator::OnTabSelected(int index)
{
    auto view = m_view.Get();
    auto throne = ThroneBattleProxy::Instance();
    if (!view || !throne)
        return;
    // The callbacks hold the view weakly, so a pending request does not keep a closed dialog
    // alive.
    const engine::Weak<ThroneTitleInfo> weak(view);
    if (index == 0 && view->type == ThroneTitleInfo::TYPE_GRANT) {
        // The opener has just read the titles.
        view->SetGrantData(player, throne->GetThroneInfoByKid(ZRGameVO::CurrentKid).titles);
    } else if (index == 0) {
        auto page = view->kingPage.Get();
        throne->GetThroneTitles(
            [weak] {
                auto shown = weak.Get();
                auto proxy = ThroneBattleProxy::Instance();
                if (shown && !shown->IsDestroyed() && proxy)
                    shown->SetKingData(proxy->GetThroneInfoByKid(ZRGameVO::CurrentKid).titles);
            },
            page ? FirstLoadIndicator(page->isInit, page->listView) : nullptr);
    } else if (index == 1) {
        auto page = view->giftPage.Get();
        // Captured by value, so the gifts are shown for the player they were requested for.
        // Without a player it is 0, and the chests appear without grant buttons.
        const int32_t playerId = player ? player->id : 0;
        throne->GetThroneGift(
            playerId,
            [weak, playerId] {
                auto shown = weak.Get();
                auto proxy = ThroneBattleProxy::Instance();
                if (shown && !shown->IsDestroyed() && proxy)
                    shown->SetGiftData(playerId, proxy->GetThroneInfoByKid(ZRGameVO::CurrentKid).gifts);
            },
            page ? FirstLoadIndicator(page->isInit, page->listView) : nullptr);
    }
}
