/*
 * Shows the troop figures and a list filtered by a status popup. The mediator calls initData,
 * which sets the captions, fills the popup once and writes the figures through setOverview. The
 * list has its own path: a status change or an UPDATE_TROOPS notice runs setDatas, which picks the
 * source for the chosen status, copies it into datas and reloads. Rows are then filled on request,
 * and their dismiss message opens the quick window.
 */
#include "game/troops/CityTroopInfoView.h"
#include "ui/widgets/ViewEvents.h"
#include "core/mvc/DefaultNotication.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "engine/input/Collider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPopupList.h"
#include "engine/ui/UISprite.h"
#include "game/city/CityProxy.h"
#include "game/troops/CityTroopInfoItem.h"
#include "game/troops/DefenceText.h"
#include "game/troops/HospitalProxy.h"
#include "game/troops/TroopProxy.h"
#include "ui/frame/ContentID.h"
#include "ui/list/ZRListView.h"
#include "ui/popup/QuickWindow.h"
#include <fmt/format.h>
#include <string>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<CityTroopInfoView, CityTroopInfoViewMediator>();

using ViewEvents::SetText;

}

const engine::MethodTable& CityTroopInfoView::Methods() const
{
    // These names are looked up as strings: by Invoke for the collider and by the row's message
    // for the dismissal. A renamed method needs its string changed at the caller too.
    static const engine::MethodTable table = engine::MethodTable::Of<CityTroopInfoView>(ZRContent::Methods(),
        { { "setPopuplistCollider", &CityTroopInfoView::setPopuplistCollider }, { "onTroopStatusChanged", &CityTroopInfoView::onTroopStatusChanged },
            { "clickTroopDismiss", &CityTroopInfoView::clickTroopDismiss } });
    return table;
}

void CityTroopInfoView::Awake()
{
    (void)registered;
    BaseListView::Awake();
    datas.clear();
    SetText(lblEmptyWarning, "");
}

void CityTroopInfoView::initData()
{
    initUI();
    // Guards more than captions: running initPopuplist again would add the three statuses to the
    // popup a second time.
    if (!isInitUI) {
        isInitUI = true;
        SetText(overviewLabel, ZR::Translate("common.overview"));
        SetText(totalTroopsLabel, ZR::Translate("common.totaltroops"));
        SetText(maxMarchesLabel, ZR::Translate("common.total.marching"));
        SetText(maxTroopsPermarchLabel, ZR::Translate("effect.march_capacity"));
        SetText(totalUpkeepLabel, ZR::Translate("common.total.upkeep"));
        SetText(woundedLabel, ZR::Translate("common.wounded"));
        SetText(woundedCapacityLabel, ZR::Translate("effect.hospital_volume"));
        initPopuplist();
    }
    setOverview();
}

void CityTroopInfoView::setOverview()
{
    auto city = CityProxy::Instance();
    if (!city)
        return;
    // The cast widens the first operand, so the sum is made in 64 bits and not in a narrower type.
    SetText(total_troops, ExtraMethods::FormatWithComma(static_cast<int64_t>(city->getTotalCityTroop()) + city->getTotalMarchTroop()));
    int64_t marches = 0;
    // A busy worker adds 1; a null entry or an idle worker adds 0.
    for (const auto& job : city->GetMarchWorkers())
        marches += job && job->isBusy();
    const float slots = city->getMarchSlotBase();
    const float slotBonus = CityProxy::getMarchSlotBuff(slots);
    // With 2 busy marches, 3 base slots and a bonus of 1 the label reads 2/3 followed by +1.
    // Without a bonus the last part is dropped, so no "+0" appears.
    SetText(max_marches, slotBonus > 0 ? fmt::format("[242217]{0}/{1}[2A5E2F] +{2}", ExtraMethods::FormatWithComma(marches), ZR::FloatText(slots), ZR::FloatText(slotBonus))
                                       : fmt::format("[242217]{0}/{1}", ExtraMethods::FormatWithComma(marches), ZR::FloatText(slots)));
    const float perMarch = city->getMaxTroopsPerMarchBase();
    const float perMarchBonus = CityProxy::getMaxTroopsPerMarchBuff(perMarch);
    // The base amount is rounded to a whole number and grouped with commas in the branch without a
    // bonus; beside a bonus both numbers go through FloatText.
    SetText(maxtroops_permarch, perMarchBonus > 0 ? fmt::format("[242217]{0}[2A5E2F] +{1}", ZR::FloatText(perMarch), ZR::FloatText(perMarchBonus))
                                                  : "[242217]" + ExtraMethods::FormatWithComma(ZR::RoundToInt(perMarch)));
    SetText(total_upkeep, ZR::FormatFixed(CityProxy::getTotalUpKeep(), 2) + "/h");
    auto hospital = HospitalProxy::Instance();
    // A missing hospital proxy counts as no wounded, while the capacity below comes from the city.
    SetText(wounded, ExtraMethods::FormatWithComma(hospital ? hospital->getWoundedTroopCount() : 0));
    SetText(wounded_capacity, ExtraMethods::FormatWithComma(city->City.woundedCapacity()));
}

void CityTroopInfoView::WidenSprite()
{
    auto label = troopStatusLabel.Get();
    auto sprite = troopStatusSprite.Get();
    // The text has to be set before the width is read, since the sprite is sized from the label: a
    // label 80 wide gives a sprite of 122.
    if (auto popup = troopStatus.Get(); popup && label)
        label->SetText(popup->Value());
    if (label && sprite)
        sprite->SetWidth(label->Width() + 42);
}

void CityTroopInfoView::initPopuplist()
{
    auto popup = troopStatus.Get();
    if (!popup)
        return;
    // The enum value travels as the item's data, and Status reads it back by that exact type; an
    // item added with a plain int would not be recognised.
    popup->AddItem(ZR::Translate("in.the.city"), std::any(TROOP_STATUS::IN_CITY));
    popup->AddItem(ZR::Translate("common.outside"), std::any(TROOP_STATUS::OUT_CITY));
    popup->AddItem(ZR::Translate("common.wounded"), std::any(TROOP_STATUS::WOUNDED));
    WidenSprite();
    SetText(troopStatusTitleLabel, ZR::Translate("troop.status") + ": ");
    // Runs 0.3 seconds later by name, so the collider is measured from the sprite width at that
    // time.
    Invoke("setPopuplistCollider", 0.3f);
}

void CityTroopInfoView::setPopuplistCollider()
{
    auto popup = troopStatus.Get();
    auto sprite = troopStatusSprite.Get();
    // The lookup tolerates a missing popup, object or collider, and the method then changes
    // nothing.
    auto box = popup && popup->Object() ? popup->Object()->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box || !sprite)
        return;
    const float w = static_cast<float>(sprite->Width()) + 56;
    const auto size = box->Size();
    const auto centre = box->Center();
    box->SetSize({ w, size.y, size.z });
    // The centre is chosen so that the right edge stays at 56 and the left edge lies at minus the
    // sprite's width. A sprite 144 wide gives w = 200 and a centre of -44, so the box runs from
    // -144 to 56.
    box->SetCenter({ -0.5f * w + 56, centre.y, centre.z });
}

void CityTroopInfoView::onTroopStatusChanged()
{
    WidenSprite();
    setDatas();
}

CityTroopInfoView::TROOP_STATUS CityTroopInfoView::Status() const
{
    auto popup = troopStatus.Get();
    const auto data = popup ? popup->Data() : std::any {};
    // The pointer form of any_cast gives null for empty data or another type and does not throw.
    // The -1 returned then matches no status, which setDatas uses to leave the list alone.
    const auto* status = std::any_cast<TROOP_STATUS>(&data);
    return status ? *status : static_cast<TROOP_STATUS>(-1);
}

void CityTroopInfoView::setDatas()
{
    // Gathered in a local list first, so datas is untouched until a valid status is known. A
    // missing city or hospital still counts as valid and yields an empty list.
    std::vector<ZRClient::TroopPtr> troops;
    switch (Status()) {
    case TROOP_STATUS::IN_CITY:
        if (auto city = CityProxy::Instance())
            troops = city->City.FindPlayerTroops();
        break;
    case TROOP_STATUS::OUT_CITY:
        troops = TroopProxy::GetOutSideTroops();
        break;
    case TROOP_STATUS::WOUNDED:
        if (auto hospital = HospitalProxy::Instance())
            troops = hospital->getWoundedTroopVOList();
        break;
    default:
        // Leaves before the assignment, so the rows already shown stay.
        return;
    }
    // Only troop records go in, so the rows read them back as such.
    datas.assign(troops.begin(), troops.end());
    if (auto list = listView.Get()) {
        // The position is reset at each refill, including one caused by an UPDATE_TROOPS notice.
        list->ResetPosition();
        list->ReloadData();
    }
    setEmptyWarning();
}

std::shared_ptr<IListItem> CityTroopInfoView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    auto item = BaseListView::ItemForRowAtIndexPath(list, index);
    auto row = std::dynamic_pointer_cast<CityTroopInfoItem>(item);
    // Troops outside the city get no dismiss button. The status is read again for each row, so it
    // has to agree with the one datas was filled for.
    if (row && index >= 0 && static_cast<size_t>(index) < datas.size())
        row->initData(std::static_pointer_cast<ZRClient::TroopVO>(datas[static_cast<size_t>(index)]), Status() != TROOP_STATUS::OUT_CITY);
    // A row of another type, or an index outside datas, is returned as the base made it.
    return item;
}

void CityTroopInfoView::clickTroopDismiss(const std::any& troop)
{
    // Uses the same content as the trap page; the record inside the payload tells the two apart.
    if (auto quick = QuickWindow::instance.Get())
        quick->Show(std::string(ContentID::DISMISSTROOP_CONTENT), troop);
}

void CityTroopInfoViewMediator::OnCreate(const std::any&)
{
    if (auto view = m_view.lock(); view && !view->IsDestroyed())
        view->initData();
}

ZR::MVC::NotificationInterests CityTroopInfoViewMediator::ListNotificationInterests()
{
    return { { DefaultNotication::UPDATE_TROOPS, [this](const ZR::MVC::NotificationPtr&) {
                  auto view = m_view.lock();
                  // The view may be gone or hidden when the notice comes, so it is locked and
                  // tested at each call.
                  if (!view || view->IsDestroyed() || !view->IsActiveAndEnabled())
                      return;
                  view->setDatas();
                  view->setOverview();
              } } };
}
