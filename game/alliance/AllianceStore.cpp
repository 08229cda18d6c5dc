/*
 * Runs the front page of the alliance store, which shows the player's loyalty and leads on to
 * other pages. The view knows nothing of navigation: its button methods call handlers that the
 * mediator sets in OnRegister and clears in OnRemove. Each handler ends in Open, which asks the
 * window holding the page to show other content.
 */
#include "game/alliance/AllianceStore.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceStoreBanner.h"
#include "game/player/PlayerProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRWindow.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceStore, AllianceStoreMediator>();

// The handlers are empty before OnRegister and after OnRemove, and calling an empty std::function
// throws, so a click at such a time is dropped here.
void Call(const std::function<void()>& action)
{
    if (action)
        action();
}

}

const engine::MethodTable& AllianceStore::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceStore>(ZRContent::Methods(), {
        { "OnStoreList", &AllianceStore::OnStoreList },
        { "OnCataLogList", &AllianceStore::OnCataLogList },
        { "OnStoreHistory", &AllianceStore::OnStoreHistory },
        { "OnClickHelp", &AllianceStore::OnClickHelp },
    });
    return t;
}

void AllianceStore::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblStore, ZR::Translate("store.item.title"));
    ViewEvents::SetText(lblCatalog, ZR::Translate("common.catalog"));
    ViewEvents::SetText(lblHistory, ZR::Translate("common.storehistory"));
    if (auto* o = Object())
        UIHelpContent::CopyUnder(*o, helpContent, { 300, -190, 0 });
    UIHelpContent::SetTexts(helpContent, lblHelp, ZR::Translate("dialogs.alliancestore.title"), ZR::Translate("alliance.store.main.helpcontent"));
}

void AllianceStore::SetData(int64_t loyalty)
{
    // Side 0 picks the loyalty line of the banner; side 1 would show the alliance funds.
    if (auto b = banner.Get())
        b->SetData(0, loyalty);
}

void AllianceStore::OnStoreList() { Call(OnStoreHandler); }
void AllianceStore::OnCataLogList() { Call(OnCataLogHandler); }
void AllianceStore::OnStoreHistory() { Call(OnStoreHistoryHandler); }
void AllianceStore::OnClickHelp() { UIHelpContent::Open(helpContent, lblHelp); }

void AllianceStoreMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = View()) {
        // Store and catalogue are the same content and differ by the number passed, 0 or 1. It is
        // stored as an int, and any_cast needs that exact type to read it back.
        view->OnStoreHandler = [this] { Open(ContentID::ALLIANCE_STORE_LIST_CONTENT, std::any(0)); };
        view->OnCataLogHandler = [this] { Open(ContentID::ALLIANCE_STORE_LIST_CONTENT, std::any(1)); };
        view->OnStoreHistoryHandler = [this] { Open(ContentID::ALLIANCE_STORE_HISTORY_CONTENT, std::any()); };
    }
}

void AllianceStoreMediator::OnRemove()
{
    // The handlers capture the bare this, so they are emptied before the mediator goes.
    if (auto view = View())
        view->OnStoreHandler = view->OnCataLogHandler = view->OnStoreHistoryHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceStoreMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialogs.alliancestore.title"));
    auto player = PlayerProxy::Instance();
    // Loyalty is read once, as the page is created, and shows as 0 when there is no player proxy.
    if (auto view = View())
        view->SetData(player ? player->Loyalty() : 0);
}

void AllianceStoreMediator::Open(std::string_view contentId, std::any data)
{
    // Without a view or a window the request is dropped.
    if (auto view = View())
        if (auto frame = view->window.Get())
            frame->ShowContent(std::string(contentId), data);
}
