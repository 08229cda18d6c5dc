/*
 * Runs the player search from the typed name to the rows on the page. The view passes the text to
 * its mediator through the OnClickSearch handler; the mediator cleans and checks it, then asks
 * NetProxy for a page. The reply comes back as a SearchPlayerResultNotification, which the
 * mediator turns into list rows. Loading more repeats the request with the remembered name, so the
 * name has to be stored before the next page is asked for.
 */
#include "game/player/settings/SettingsSearchPlayerView.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "game/catalogue/NetProxy.h"
#include "game/player/ChangePlayerNameWindow.h"
#include "game/player/PlayerProxy.h"
#include "game/player/settings/SearchPlayerResultNotification.h"
#include "ui/alert/ZRAlert.h"
#include "ui/list/ZRListView.h"
#include "engine/ui/UIScrollView.h"

namespace {

// The pairing of view and mediator is registered as a side effect of initializing this constant.
const bool registered = ZR::MVC::RegisterAttribute::Register<SettingsSearchPlayerView, SettingsSearchPlayerViewMediator>();

constexpr int NUM_COLUMNS = 2;

}

const engine::MethodTable& SettingsSearchPlayerView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<SettingsSearchPlayerView>(SimpleListView::Methods(),
        { { "onClickSearch", &SettingsSearchPlayerView::onClickSearch } });
    return t;
}

void SettingsSearchPlayerView::Start()
{
    (void)registered;
    SimpleListView::Start();
    if (auto list = listView.Get())
        if (auto drag = list->dragPanel.Get())
            drag->DisableDragIfFits = false;
    Refresh(false);
    if (auto input = InputLabel.Get())
        input->SetDefaultText(ZR::Translate(PLACEHOLDER));
    if (auto label = lblSearch.Get())
        label->SetText(ZR::Translate("common.search"));
    // BuildSearchPlayer sets the same count and puts two cells in its row, so the three have to
    // change together.
    NumColumns = NUM_COLUMNS;
}

void SettingsSearchPlayerView::onClickSearch()
{
    auto input = InputLabel.Get();
    if (!input)
        return;
    auto label = input->Label.Get();
    // The test compares shown texts, so typing the placeholder's exact words counts as no input
    // too.
    if (label && label->Text() == input->DefaultText())
        return;
    if (OnClickSearch)
        OnClickSearch(input->Value());
}

void SettingsSearchPlayerViewMediator::OnRegister()
{
    SimpleListViewMediator::OnRegister();
    // The handler captures this mediator as a raw pointer, so it must not outlive it; OnRemove
    // clears it.
    if (auto view = std::dynamic_pointer_cast<SettingsSearchPlayerView>(Page()))
        view->OnClickSearch = [this](const std::string& name) { OnClickSearch(name); };
}

void SettingsSearchPlayerViewMediator::OnRemove()
{
    if (auto view = std::dynamic_pointer_cast<SettingsSearchPlayerView>(Page()))
        view->OnClickSearch = nullptr;
    SimpleListViewMediator::OnRemove();
}

ZR::MVC::NotificationInterests SettingsSearchPlayerViewMediator::ListNotificationInterests()
{
    return { { SearchPlayerResultNotification::NOTE_NAME, [this](const ZR::MVC::NotificationPtr& n) { OnSearchResultReceived(n); } } };
}

// The name is checked after cleaning, and the cleaned form is the one sent. A name that fails the
// check sends no request and leaves the remembered name as it was.
void SettingsSearchPlayerViewMediator::OnClickSearch(const std::string& playerName)
{
    const std::string name = ChangePlayerNameWindow::CleanName(playerName);
    if (!PlayerProxy::VerifyPlayerName(name))
        return;
    SearchPlayer(name, 0);
}

void SettingsSearchPlayerViewMediator::SearchPlayer(const std::string& playerName, int32_t page)
{
    currentSearchPlayerName = playerName;
    const int32_t number = page + 1;
    auto net = NetProxy::Instance();
    if (!net)
        return;
    // The callback captures only the page number, not the mediator, so a late reply does not touch
    // a mediator that is gone. Page 0 is asked for as 1 and marked as a new search; page 2 is
    // asked for as 3 and marked as loading more.
    net->SearchPlayer(playerName, number, [number](const NetProxy::PlayerList& players, int32_t total) {
        ZR::MVC::Facade::Instance().SendNotification(std::make_shared<SearchPlayerResultNotification>(players, total, number > 1));
    });
}

// The count of loaded pages is also the zero-based index of the next one: after 1 page this passes
// 1, and the request asks for number 2.
void SettingsSearchPlayerViewMediator::OnLoadMore(int numLoadedPages) { SearchPlayer(currentSearchPlayerName, numLoadedPages); }

void SettingsSearchPlayerViewMediator::OnClickListItem(const std::any& itemData)
{
    const auto* player = std::any_cast<std::shared_ptr<ZRClient::PlayerVO>>(&itemData);
    // The data may be of another type or hold a null record; both are ignored.
    if (!player || !*player)
        return;
    if (auto net = NetProxy::Instance())
        net->OnGetOtherPlayerInfo((*player)->id, [] { });
}

void SettingsSearchPlayerViewMediator::OnSearchResultReceived(const ZR::MVC::NotificationPtr& note)
{
    auto result = std::dynamic_pointer_cast<SearchPlayerResultNotification>(note);
    auto view = ListView();
    if (!result || !view)
        return;
    // An empty result shows a notice and returns before the list is cleared, so rows from an
    // earlier search stay.
    if (result->NumSearchTotalResult == 0) {
        ZRAlert::Show(ZR::Translate("alert.notice.search.nothing"), ZR::Translate("common.notice"), ZRClient::ALERT_LEVEL::NOTICE, 2, "", {}, {}, "",
            ZRAlert::ALIGN_CENTER);
        return;
    }
    if (!result->isLoadMoare)
        view->ClearList();
    // Each player pointer is wrapped in an any. The casts in the cell's Player and in
    // OnClickListItem need exactly a shared_ptr to PlayerVO, so the element type must not change
    // on one side only.
    std::vector<std::any> items(result->Players.begin(), result->Players.end());
    view->AddItemsPage(items, result->NumSearchTotalResult);
}
