/*
 * Shows one troop record in a row and passes the row's taps on. OnSetItemData keeps the record,
 * writes the widgets and ends in CheckRequirements, which leaves its verdict on the record itself
 * as well as in the icon's tint. Both tap handlers send itemIndex up the hierarchy, so the
 * receiver has to map that index back to a record.
 */
#include "game/troops/TroopListItem.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/city/BuildingVO.h"
#include "game/city/CityProxy.h"
#include "game/city/WorkerCircle.h"
#include "ui/widgets/ImageEffect.h"
#include <string>

const engine::MethodTable& TroopListItem::Methods() const
{
    // TrainRow binds its two buttons by these exact strings; the compiler checks neither side
    // against the other.
    static const engine::MethodTable t = engine::MethodTable::Of<TroopListItem>(BaseListItem::Methods(),
        { { "OnInfo", &TroopListItem::OnInfo }, { "OnTrain", &TroopListItem::OnTrain } });
    return t;
}

void TroopListItem::RemapReferences(const engine::ReferenceMap& map)
{
    BaseListItem::RemapReferences(map);
    // The widget references pass through the map one by one, so a widget field added to the class
    // needs a line here. data is a model record and stays out.
    map.Remap(icon);
    map.Remap(lblName);
    map.Remap(lblCount);
    map.Remap(lblLevel);
    map.Remap(toggle);
    map.Remap(workerCircle);
}

void TroopListItem::OnSetItemData(int index, const std::any& record)
{
    BaseListItem::OnSetItemData(index, record);
    const auto* troop = std::any_cast<ZRClient::TroopPtr>(&record);
    // The cast needs exactly a TroopPtr. Another type or a null pointer leaves data null, and the
    // row returns with its previous texts still in place.
    data = troop ? *troop : nullptr;
    if (!data)
        return;
    if (auto picture = icon.Get())
        picture->SetMainTexture(CityProxy::loadTroopIcoTexture(*data));
    if (auto label = lblName.Get())
        label->SetText(ZR::Translate("troops." + std::to_string(data->type_id) + ".name"));
    if (auto label = lblCount.Get())
        label->SetText(ExtraMethods::FormatWithComma(data->totalCount));
    if (auto label = lblLevel.Get())
        label->SetText(Utils::getTroopLevel(data->Level()));
    CheckRequirements();
}

void TroopListItem::CheckRequirements()
{
    if (!data)
        return;
    // The record outlives a refresh, so an earlier lock and its tip are cleared before the
    // buildings are tested again.
    data->CanTrain = true;
    data->TrainTip.clear();
    auto city = CityProxy::Instance();
    for (const auto& [type, level] : data->require().buildings) {
        // A requirement of level 5 is met by a highest building of level 5 or more. With level 4,
        // no such building or no city, the troop is locked, and the tip names just the first
        // requirement that failed.
        const auto highest = city ? city->City.FindHighLevelBuildingByType(type) : nullptr;
        if (highest && highest->level >= level)
            continue;
        data->CanTrain = false;
        data->TrainTip = ZR::Translate("train.buildingreuire", { { "build", ZR::Translate(ZRClient::BuildingVO::NameKey(type)) }, { "level", std::to_string(level) } });
        break;
    }
    if (data->CanTrain)
        ImageEffect::TurnNormal(icon.Get().get());
    else
        ImageEffect::TurnGray(icon.Get().get());
}

void TroopListItem::PlayEffect(const ZRClient::WorkerPtr& worker)
{
    if (auto circle = workerCircle.Get()) {
        circle->ObjectPtr()->SetActive(true);
        circle->SetWorker(worker);
    }
}

void TroopListItem::StopEffect()
{
    if (auto circle = workerCircle.Get())
        circle->ObjectPtr()->SetActive(false);
}

void TroopListItem::OnInfo()
{
    if (Object())
        Object()->SendMessageUpwards("OnTroopInfoClick", itemIndex);
}

void TroopListItem::OnTrain()
{
    if (Object())
        Object()->SendMessageUpwards("OnClickTroopItem", itemIndex);
}
