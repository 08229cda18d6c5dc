/*
 * Shows how full a reinforcement target is and, on confirmation, opens the troop selection for it.
 * OnCreate hands the capacity record to SetData, which keeps it for the later click. The view's
 * click methods only call handlers, which the mediator sets in OnRegister and clears in OnRemove.
 * The reinforce handler turns the record into a map cell and a march, opens the next window and
 * closes this one.
 */
#include "game/alliance/ReinforceConfirm.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/ui/UILabel.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {
// Runs during static initialization, so the view and its mediator are paired without a call from
// elsewhere.
const bool registered = ZR::MVC::RegisterAttribute::Register<ReinforceConfirm, ReinforceConfirmMediator>();

}

const engine::MethodTable& ReinforceConfirm::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<ReinforceConfirm>(
        ZRContent::Methods(), { { "OnCancel", &ReinforceConfirm::OnCancel }, { "OnReinforce", &ReinforceConfirm::OnReinforce } });
    return table;
}

void ReinforceConfirm::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblCapacityTitle, ZR::Translate("effect.reinforce_total"));
    ViewEvents::SetText(lblCancel, ZR::Translate("common.cancel"));
    ViewEvents::SetText(lblReinforce, ZR::Translate("common.reinforce"));
}

void ReinforceConfirm::SetData(std::shared_ptr<ZRView::EmbassyCapacityVO> vo)
{
    capacity = std::move(vo);
    // A null record is still stored: the old texts stay, and the reinforce handler then does
    // nothing.
    if (!capacity)
        return;
    ViewEvents::SetText(lblDesc, ZR::Translate("march.reinforce.desc", { { "typename", capacity->TypeName() } }));
    // Used room comes first, then the total.
    ViewEvents::SetText(lblCapacity, ExtraMethods::FormatWithComma(capacity->usedCapacity) + "/" + ExtraMethods::FormatWithComma(capacity->totalCapacity));
}

void ReinforceConfirm::OnCancel()
{
    if (OnCancelHandler)
        OnCancelHandler();
}

void ReinforceConfirm::OnReinforce()
{
    if (OnReinforceHandler)
        OnReinforceHandler();
}

void ReinforceConfirmMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = std::dynamic_pointer_cast<ReinforceConfirm>(Page());
    if (!view)
        return;
    // Captures nothing, so both handlers can hold a copy without tying themselves to the view or
    // the mediator.
    const auto close = [] {
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::REINFORCE_CONFIRM));
    };
    view->OnCancelHandler = close;
    // The view owns the handler, so a shared pointer captured in it would be a cycle that keeps
    // the view alive.
    std::weak_ptr<ReinforceConfirm> weak = view;
    view->OnReinforceHandler = [weak, close] {
        auto page = weak.lock();
        if (!page || !page->capacity)
            return;
        const auto& c = *page->capacity;
        // Only the position and the object's type and id are filled in; the other fields of the
        // cell keep their defaults.
        auto cell = std::make_shared<ZRClient::MapCellVO>();
        cell->localX = c.x;
        cell->localY = c.y;
        cell->obj_type = c.objType;
        cell->obj_id = c.objid;
        // The march is given the room left, not the total, as its capacity.
        ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST,
            std::any(std::make_shared<ZRView::MarchVO>(MarchSubType::REINFORCE, cell, c.leftCapacity(), 0, 0)), WindowStyle::POP_BIG_WINDOW);
        close();
    };
}

void ReinforceConfirmMediator::OnRemove()
{
    if (auto view = std::dynamic_pointer_cast<ReinforceConfirm>(Page())) {
        view->OnCancelHandler = nullptr;
        view->OnReinforceHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void ReinforceConfirmMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.reinforce"));
    auto view = std::dynamic_pointer_cast<ReinforceConfirm>(Page());
    // The pointer form of any_cast gives null for another type instead of throwing. The data must
    // hold exactly this shared pointer type; otherwise only the title is set.
    const auto* vo = std::any_cast<std::shared_ptr<ZRView::EmbassyCapacityVO>>(&data);
    if (view && vo)
        view->SetData(*vo);
}
