/*
 * Fills one cell from a trap record and the current trap job, and keeps its look in step with
 * them. SetData stores both first, because checkLock, PlayEffect and the render callback read them
 * from the members. checkLock writes the lock state into the trap record itself, so other holders
 * of that record see it too.
 */
#include "game/troops/TrapCellItem.h"
#include "content/resources/ResourceManager.h"
#include "content/tables/TroopTables.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/city/WorkerCircle.h"
#include "game/property/ResearchProxy.h"
#include "game/troops/TroopWorker.h"
#include <string>

const engine::MethodTable& TrapCellItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<TrapCellItem>(Component::Methods(), { { "onClickTrap", &TrapCellItem::onClickTrap } });
    return table;
}

void TrapCellItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(workerCircle);
    map.Remap(lblTrapName);
    map.Remap(lblTrapCount);
    map.Remap(lblLevel);
    map.Remap(icon);
    map.Remap(bg);
}

void TrapCellItem::SetData(const ZRClient::WorkerPtr& job, const ZRClient::TroopPtr& data)
{
    worker = job;
    _trapVO = data;
    if (!data)
        return;
    if (auto l = lblTrapCount.Get())
        l->SetText(ExtraMethods::FormatWithComma(data->count));
    auto picture = icon.Get();
    if (picture)
        picture->SetMainTexture(engine::Resources::Load<engine::Texture2D>(ResourceManager::Instance().GetTrapIcon(data->type_id)));
    if (auto l = lblTrapName.Get())
        l->SetText(data->name());
    if (auto l = lblLevel.Get())
        l->SetText(Utils::getTroopLevel(data->Level()));
    // Comes before the render callback is set, which reads the CanTrain worked out here.
    checkLock();
    if (picture) {
        // The callback is stored in the picture, so it holds the cell weakly and does nothing once
        // the cell is released or destroyed.
        const std::weak_ptr<TrapCellItem> self = std::static_pointer_cast<TrapCellItem>(shared_from_this());
        picture->OnRender = [self](const std::shared_ptr<engine::Material>& mat) {
            if (auto cell = self.lock(); cell && !cell->IsDestroyed())
                cell->HandleOnRenderCallback(mat);
        };
    }
    // A refilled cell may still show the timer of its former trap, so it is switched off whenever
    // the job is absent or builds another type.
    if (job && job->troopWorker && job->troopWorker->t_type == data->type_id)
        PlayEffect();
    else
        HideEffect();
}

void TrapCellItem::checkLock()
{
    if (!_trapVO)
        return;
    auto row = _trapVO->unitGDS();
    auto research = ResearchProxy::Instance();
    // A missing table row or research proxy counts as level 0 and locks the trap; level 1 is
    // enough to open it.
    const int32_t level = row && research ? research->getCityDefResearchLevel(std::to_string(row->REQ_SCIENCE)) : 0;
    _trapVO->CanTrain = level >= 1;
    if (auto sprite = bg.Get())
        sprite->SetSpriteName(std::string(_trapVO->CanTrain ? BG_OPEN : BG_LOCKED));
}

void TrapCellItem::PlayEffect()
{
    auto circle = workerCircle.Get();
    if (!circle || !circle->Object())
        return;
    circle->Object()->SetActive(true);
    circle->SetWorker(worker);
}

void TrapCellItem::HideEffect()
{
    if (auto circle = workerCircle.Get(); circle && circle->Object())
        circle->Object()->SetActive(false);
}

void TrapCellItem::HandleOnRenderCallback(const std::shared_ptr<engine::Material>& mat)
{
    if (mat && _trapVO && mat->HasProperty("_isGray"))
        mat->SetInt("_isGray", _trapVO->CanTrain ? 1 : 0);
}

void TrapCellItem::onClickTrap()
{
    // The payload is a TroopPtr inside std::any, so a receiver has to cast to exactly that type.
    if (auto* o = Object())
        o->SendMessageUpwards("ClickTrap", std::any(_trapVO));
}
