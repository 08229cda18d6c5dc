/*
 * Fills the fog tower build page from one tower record and passes its clicks on. SetData stores
 * the record, writes the labels, hands the same record to the info panel and refreshes the cost.
 * Clicks arrive by method name through the table in Methods and leave through two handler fields,
 * which get the stored record as their argument.
 */
#include "game/march/BuildFogTower.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/city/BuildCost.h"
#include "game/city/BuildInfoEffect.h"
#include "game/map/MapTowerVO.h"
#include "game/march/BuildFogTowerMediator.h"
#include "game/march/MarchProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <string>
#include <vector>

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<BuildFogTower, BuildFogTowerMediator>();

}

const engine::MethodTable& BuildFogTower::Methods() const
{
    (void)registered;
    static const engine::MethodTable t = engine::MethodTable::Of<BuildFogTower>(ZRContent::Methods(),
        { { "OnTowerList", &BuildFogTower::OnTowerList }, { "OnMarch", &BuildFogTower::OnMarch } });
    return t;
}

// A null record is stored too: the labels keep their old text and later clicks pass null to the
// handlers.
void BuildFogTower::SetData(const std::shared_ptr<ZRClient::MapTowerVO>& record)
{
    towerVO = record;
    if (!towerVO)
        return;
    InitUI();
    if (auto panel = towerInfo.Get())
        panel->SetData(towerVO);
    UpdateCost();
}

void BuildFogTower::InitUI()
{
    if (!towerVO)
        return;
    const int32_t count = towerVO->count();
    const int32_t max = towerVO->maxCount;
    // With 2 of 3 towers the march can be started; with 3 of 3 the test 3 < 3 fails and the button
    // is off.
    if (auto button = btnMarch.Get())
        button->SetIsEnabled(count < max);
    if (count >= max)
        ViewEvents::SetText(lblMax, "");
    ViewEvents::SetText(lblCount, ZR::Translate("common.youown") + ": " + std::to_string(count) + "/" + std::to_string(max));
    ViewEvents::SetText(lblTime, Formatter::FormatTime(MarchProxy::GetBuildFogMarchTime(towerVO->pos[0], towerVO->pos[1]), false));
    ViewEvents::SetText(lblTowerList, ZR::Translate("common.towerlist"));
    ViewEvents::SetText(lblMarch, ZR::Translate("common.march"));
}

void BuildFogTower::UpdateCost()
{
    // Also called on its own when resources change, which can happen before a record is set, hence
    // the test of towerVO.
    if (auto widget = cost.Get(); widget && towerVO)
        widget->SetData(towerVO->cost, std::vector<int32_t> {}, false);
}

void BuildFogTower::OnTowerList()
{
    if (OnOpenTowerListHandler)
        OnOpenTowerListHandler(towerVO);
}

void BuildFogTower::OnMarch()
{
    if (OnMarchHandler)
        OnMarchHandler(towerVO);
}
