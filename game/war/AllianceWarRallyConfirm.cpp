/*
 * Lets the player choose how long a rally gathers, then hands that time on to troop selection. The
 * view keeps one choice, currentMin, which ReadChoice rebuilds from the toggles after Awake and
 * SetData change them. OnClickSet passes it with the target cell to OnSetHandler. The mediator
 * installs that handler in OnRegister, and it opens the troop window with a new rally march before
 * hiding this one.
 */
#include "game/war/AllianceWarRallyConfirm.h"
#include "content/tables/BuildingConstants.h"
#include "content/tables/PropertyConstants.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "core/utils/TruncateToInt.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "game/alliance/AllianceVO.h"
#include "game/city/CityProxy.h"
#include "game/map/MapCellVO.h"
#include "game/march/MarchVO.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {
const bool registered = ZR::MVC::RegisterAttribute::Register<AllianceWarRallyConfirm, AllianceWarRallyConfirmMediator>();
}

const engine::MethodTable& AllianceWarRallyConfirm::Methods() const
{
    // The strings are the names by which the two methods can be reached as text, so they must stay
    // equal to those their callers use.
    static const engine::MethodTable table = engine::MethodTable::Of<AllianceWarRallyConfirm>(
        ZRContent::Methods(), { { "ReadChoice", &AllianceWarRallyConfirm::ReadChoice }, { "OnClickSet", &AllianceWarRallyConfirm::OnClickSet } });
    return table;
}

void AllianceWarRallyConfirm::Awake()
{
    (void)registered;
    ViewEvents::SetText(lblTitle, ZR::Translate("common.war_rally"));
    ViewEvents::SetText(lblDesc, ZR::Translate("march.warrally.desc"));
    ViewEvents::SetText(lblSet, ZR::Translate("common.set"));
    const auto& texts = ZRClient::AllianceVO::rallyTimeMaping();
    for (size_t i = 0; i < values.size(); ++i) {
        const auto text = texts.find(values[i]);
        // Shown as they stand: the times are no translation keys.
        ViewEvents::SetText(optionLabels[i], text != texts.end() ? text->second : std::to_string(values[i]));
        // The first option starts on and the others off, so the choice begins at 5 minutes.
        if (auto toggle = options[i].Get())
            toggle->Set(i == 0, false);
    }
    ReadChoice();
}

void AllianceWarRallyConfirm::ReadChoice()
{
    // Zero stands for no choice, which works because no entry of values is 0. With only the third
    // toggle on, this ends at 30.
    currentMin = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (auto toggle = options[i].Get(); toggle && toggle->Value()) {
            currentMin = values[i];
            break;
        }
    if (auto button = btnSet.Get())
        button->SetIsEnabled(currentMin != 0);
}

void AllianceWarRallyConfirm::SetData(const std::shared_ptr<ZRClient::MapCellVO>& cell)
{
    mapcell = cell;
    // Eight hours only against a city.
    if (auto last = options.back().Get()) {
        // A null cell counts as no city. The toggle is switched off before it is disabled, or 480
        // would remain the choice. If that leaves no option on, ReadChoice sets 0 and disables
        // Set.
        const bool city = cell && cell->isCity();
        if (!city)
            last->Set(false, false);
        last->SetEnabled(city);
    }
    ReadChoice();
}

void AllianceWarRallyConfirm::OnClickSet()
{
    if (currentMin != 0 && OnSetHandler)
        OnSetHandler(currentMin, mapcell);
}

void AllianceWarRallyConfirmMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    auto view = std::dynamic_pointer_cast<AllianceWarRallyConfirm>(Page());
    if (!view)
        return;
    view->OnSetHandler = [](int32_t minutes, const std::shared_ptr<ZRClient::MapCellVO>& cell) {
        ZRFrameManager::Open(WindowID::SELECT_TROOPS, ContentID::SELECT_TROOP_LIST,
            std::any(std::make_shared<ZRView::MarchVO>(MarchSubType::RALLY_STARTUP, cell, RallyCapacity(), minutes, 0)), WindowStyle::POP_BIG_WINDOW);
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(std::string(WindowID::ALLIANCEWARRALLY_CONFIRM));
    };
}

void AllianceWarRallyConfirmMediator::OnRemove()
{
    if (auto view = std::dynamic_pointer_cast<AllianceWarRallyConfirm>(Page()))
        view->OnSetHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void AllianceWarRallyConfirmMediator::OnCreate(const std::any& data)
{
    SetTitle(ZR::Translate("common.war_rally"));
    auto view = std::dynamic_pointer_cast<AllianceWarRallyConfirm>(Page());
    if (!view)
        return;
    // The pointer form of any_cast gives null on another type instead of throwing, so wrong data
    // becomes a null target without the last option.
    const auto* cell = std::any_cast<std::shared_ptr<ZRClient::MapCellVO>>(&data);
    view->SetData(cell ? *cell : nullptr);
}

// Takes the effect of the first hall found as the base, or 0 without a city or hall, lets the
// properties adjust it and cuts off the fraction.
int32_t AllianceWarRallyConfirmMediator::RallyCapacity()
{
    float value = 0;
    if (auto city = CityProxy::Instance()) {
        const auto halls = city->City.FindBuildingsByType(static_cast<int32_t>(BuildingConstants::HALLOFWAR));
        if (!halls.empty() && halls.front())
            value = static_cast<float>(halls.front()->effect(PropertyConstants::ALLIANCE_RALLY_COUNT));
    }
    auto properties = PropertyProxy::Instance();
    return ZR::TruncateToInt(properties ? properties->GetProperty1(PropertyConstants::ALLIANCE_RALLY_COUNT, value) : value);
}
