/*
 * Shows the seven-day login dialog: a row of day cells, a claim button and a help panel. The
 * mediator hands the view a record, taken from the opening data or from the list notification, and
 * Refresh redraws the cells and button from it. A claim goes from the button through
 * OnClaimHandler to the mediator and the server; the reply starts the reward flight and then
 * advances the record. The record's day counts claimed rewards, so it is also the zero-based index
 * of the next cell, while cell tags start at 1.
 */
#include "game/events/sevendays/SevenDaysLoginView.h"
#include "content/LanguageManager.h"
#include "core/mvc/Facade.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/catalogue/NetProxy.h"
#include "game/dragon/DragonTooltip.h"
#include "game/hud/OpenRewardsEffectNotication.h"
#include "game/items/GameRewardsProxy.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "net/records/RewardRecords.h"
#include "net/transport/NetIndicatorManager.h"
#include "ui/widgets/ImageEffect.h"
#include "ui/widgets/UIHelpContent.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {
// Runs during static initialisation and pairs the view with its mediator; Methods() mentions the
// constant so that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<SevenDaysLoginView, SevenDaysLoginViewMediator>();
}

// ---- a day ----

const engine::MethodTable& SevenDaysLoginViewCell::Methods() const
{
    // The name must match the string the template binds to the cell's tap area.
    static const engine::MethodTable t = engine::MethodTable::Of<SevenDaysLoginViewCell>(Component::Methods(), { { "OnClick", &SevenDaysLoginViewCell::OnClick } });
    return t;
}

void SevenDaysLoginViewCell::Awake() { ViewEvents::SetText(lblClaim, ZR::Translate("common.claimed")); }

void SevenDaysLoginViewCell::SetData(const ZRClient::SevenDayItemVO& entry, int32_t day)
{
    vo = std::make_shared<ZRClient::SevenDayItemVO>(entry);
    // Parsed entries carry tag 0. The cell's own number goes into the copy, so that OnClickCell
    // can find its way back from the entry to this cell.
    vo->tag = tag;
    auto items = ItemProxy::Instance();
    // An item the table does not know has nothing to show.
    const auto item = items && ItemProxy::getItemGDS(vo->item_id) ? items->getGdsItemRecord(vo->item_id) : nullptr;
    // The old picture goes first, so the cell does not show a former item while the new icon loads
    // or when the item is unknown.
    if (auto picture = ico.Get())
        picture->SetMainTexture(nullptr);
    if (item && items) {
        // The load may finish after the cell is gone, so the callback holds the picture weakly.
        const engine::Weak<engine::UITexture> picture = ico;
        items->loadItemIconTexture2D(item->getIcoPath(), [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        }, this);
    }
    const bool framed = item && (item->IsMaterial() || item->IsGem());
    ViewEvents::SetActive(quality, framed);
    if (auto frame = quality.Get(); frame && framed) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
        frame->SetColor(Utils::getQualityColor(item->quality()));
    }
    if (LanguageManager::isGameLangRTL()) {
        if (auto p = ico.Get(); p && p->Object())
            p->Object()->SetLocalScale({ -1, 1, 1 });
        // The x is set to a fixed place rather than shifted, so repeated calls leave the label
        // where it is.
        if (auto count = lblCount.Get(); count && count->Object()) {
            const auto at = count->Object()->LocalPosition();
            count->Object()->SetLocalPosition({ RTL_COUNT_X, at.y, at.z });
        }
    }
    // With day 2, the cells tagged 1 and 2 are grey and stamped, and those from tag 3 on stay
    // normal.
    isClaimed = day >= tag;
    if (isClaimed)
        ImageEffect::TurnGray(ico.Get().get());
    else
        ImageEffect::TurnNormal(ico.Get().get());
    ViewEvents::SetActive(ClaimTag, isClaimed);
    // The glow is cleared on each fill; Refresh lights the one waiting cell afterwards.
    ViewEvents::SetActive(effect, false);
    ViewEvents::SetText(lblDays, ZR::Translate("dialog.sevendaylogin.day", { { "Day", std::to_string(tag) } }));
    ViewEvents::SetText(lblCount, item ? std::to_string(vo->item_count) : "");
}

void SevenDaysLoginViewCell::OnClick()
{
    if (vo && Object())
        Object()->SendMessageUpwards("OnClickCell", vo);
}

// ---- the view ----

const engine::MethodTable& SevenDaysLoginView::Methods() const
{
    (void)registered;
    // OnClickCell is reached by name from a cell's upward message, the other two from the
    // template's buttons.
    static const engine::MethodTable t = engine::MethodTable::Of<SevenDaysLoginView>(ZRContent::Methods(),
        { { "OnClaim", &SevenDaysLoginView::OnClaim }, { "OnClickCell", &SevenDaysLoginView::OnClickCell }, { "OnClickHelp", &SevenDaysLoginView::OnClickHelp } });
    return t;
}

void SevenDaysLoginView::Awake()
{
    ViewEvents::SetText(lblClaim, ZR::Translate("common.claim"));
    // Tags must be set before the first SetData, which compares them with the record's day and
    // prints them on the cell.
    for (size_t i = 0; i < cells.size(); ++i)
        if (auto cell = cells[i].Get())
            cell->tag = static_cast<int32_t>(i) + 1;
    if (auto* o = Object()) {
        UIHelpContent::CopyUnder(*o, helpContent, { 250, -165, 0 });
        UIHelpContent::SetTexts(helpContent, btnHelp, ZR::Translate("dialog.sevendaylogin.title"), ZR::Translate("dialog.sevendaylogin.desc"), true);
    }
}

std::shared_ptr<SevenDaysLoginViewCell> SevenDaysLoginView::Cell(int32_t index) const
{
    return index >= 0 && static_cast<size_t>(index) < cells.size() ? cells[static_cast<size_t>(index)].Get() : nullptr;
}

void SevenDaysLoginView::SetRecord(const std::shared_ptr<ZRClient::SevenDaysViewVO>& record)
{
    sevenVO = record;
    Refresh();
}

void SevenDaysLoginView::Refresh()
{
    if (!sevenVO)
        return;
    // Entries past the template's cells are not shown.
    for (size_t i = 0; i < sevenVO->list.size(); ++i)
        if (auto cell = Cell(static_cast<int32_t>(i)))
            cell->SetData(sevenVO->list[i], sevenVO->day);
    // This follows the loop because SetData turns the glow off. With day 2 and a reward waiting,
    // the cell at index 2, tagged 3, lights up.
    if (sevenVO->canClaim()) {
        Utils::enabledButton(btnClaim.Get().get());
        // Past the last day nothing glows.
        if (auto cell = Cell(sevenVO->day))
            ViewEvents::SetActive(cell->effect, true);
        ViewEvents::SetText(lblClaim, ZR::Translate("common.claim"));
    } else {
        Utils::disabledButton(btnClaim.Get().get());
        ViewEvents::SetText(lblClaim, ZR::Translate("common.claimed"));
    }
    ViewEvents::SetText(lblTips, ZR::Translate("dialog.sevendaylogin.tips", { { "Day", std::to_string(sevenVO->day) } }));
}

void SevenDaysLoginView::OnClaim()
{
    if (sevenVO && OnClaimHandler)
        OnClaimHandler(sevenVO->day);
}

void SevenDaysLoginView::Claimed()
{
    if (!sevenVO)
        return;
    // Advances the shared record locally, without asking the server for a new list, and the redraw
    // then stamps the day just taken.
    sevenVO->OnClaim();
    Refresh();
}

engine::Vector3 SevenDaysLoginView::GetFlyPos() const
{
    auto cell = sevenVO ? Cell(sevenVO->day) : nullptr;
    // With seven cells and day 7 the index is out of range, so the last cell serves as the start.
    if (!cell && !cells.empty())
        cell = cells.back().Get();
    auto icon = cell ? cell->ico.Get() : nullptr;
    return icon && icon->Object() ? icon->Object()->Position() : engine::Vector3 {};
}

void SevenDaysLoginView::OnClickCell(const std::shared_ptr<ZRClient::SevenDayItemVO>& item)
{
    if (!item)
        return;
    // Tags count from 1 and cells from 0, so tag 3 leads to index 2.
    auto cell = Cell(item->tag - 1);
    auto items = ItemProxy::Instance();
    auto record = items && ItemProxy::getItemGDS(item->item_id) ? items->getGdsItemRecord(item->item_id) : nullptr;
    if (!cell || !record)
        return;
    DragonTooltip::ShowAbove(cell->ico.Get().get(), record->name(), record->desc());
}

void SevenDaysLoginView::OnClickHelp() { UIHelpContent::Open(helpContent, btnHelp); }

// ---- the mediator ----

std::shared_ptr<SevenDaysLoginView> SevenDaysLoginViewMediator::Live() const
{
    auto view = m_view.lock();
    return view && !view->IsDestroyed() && view->Object() ? view : nullptr;
}

void SevenDaysLoginViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The handler captures the mediator by bare pointer, which is why OnRemove has to clear it.
    if (auto view = m_view.lock())
        view->OnClaimHandler = [this](int32_t day) { OnClaim(day); };
}

void SevenDaysLoginViewMediator::OnRemove()
{
    // Without this a view that outlives the mediator would call into a destroyed object on the
    // next tap.
    if (auto view = m_view.lock())
        view->OnClaimHandler = {};
    ZRContentMediator::OnRemove();
}

ZR::MVC::NotificationInterests SevenDaysLoginViewMediator::ListNotificationInterests()
{
    auto interests = ZRContentMediator::ListNotificationInterests();
    interests.emplace_back(SevenDaysNotification::UPDATE_SEVEN_DAY_LIST, [this](const ZR::MVC::NotificationPtr& n) {
        auto note = std::dynamic_pointer_cast<SevenDaysNotification>(n);
        if (auto view = Live(); view && note && note->sevenVO)
            view->SetRecord(note->sevenVO);
    });
    return interests;
}

void SevenDaysLoginViewMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("dialog.sevendaylogin.title"));
    auto view = Live();
    if (!view)
        return;
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. A record handed in is shown at once and spares the request.
    if (const auto* record = std::any_cast<std::shared_ptr<ZRClient::SevenDaysViewVO>>(&data); record && *record) {
        view->SetRecord(*record);
        return;
    }
    auto net = NetProxy::Instance();
    if (!net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    busy->Mask = true;
    busy->trigger = view->ObjectPtr();
    busy->POS = INDICATOR_POS::DIALOG;
    if (auto button = view->btnClaim.Get(); button && button->Object())
        busy->mutexArray.push_back(button->ObjectPtr());
    // The dialog stays unfilled until UPDATE_SEVEN_DAY_LIST brings a record to SetRecord.
    net->OnGetSevenDaysList(busy);
}

void SevenDaysLoginViewMediator::OnClaim(int32_t day)
{
    auto view = Live();
    auto net = NetProxy::Instance();
    if (!view || !net)
        return;
    auto busy = std::make_shared<NetIndicatorVO>();
    if (auto button = view->btnClaim.Get(); button && button->Object())
        busy->trigger = button->ObjectPtr();
    busy->POS = INDICATOR_POS::BUTTON;
    // The dialog may be closed before the reply arrives, so the callback must not keep the view
    // alive or assume that it exists.
    const engine::Weak<SevenDaysLoginView> weak(view);
    net->OnClaimSevenDaysItem(
        day,
        [weak](const ZRServer::ApiReceiveRewardsVO& rewards) {
            auto v = weak.Get();
            if (!v || !v->Object())
                return;
            auto gains = GameRewardsProxy::Instance() ? GameRewardsProxy::Instance()->GetChangeRewards(rewards) : GameRewardsProxy::Counts {};
            // Read before Claimed() raises the day; afterwards the position would be that of the
            // next day's cell.
            const auto at = v->GetFlyPos();
            ZR::MVC::Facade::Instance().SendNotification(std::make_shared<OpenRewardsEffectNotication>(at.x, at.y, at.z, rewards, std::move(gains)));
            v->Claimed();
        },
        busy);
}
