/*
 * Fills one research cell from a record and from the proxy's live numbers, then shows it in one of
 * three states: maximum level, researching or collecting points. setData stores the record and
 * runs the setters in order, and setStatus picks the state from the level that setLevel has just
 * stored. While researching, a repeating call made by name refreshes the bar and the time left
 * from the city's worker; the other two states cancel it. A tap sends the record up the scene tree
 * to whichever parent handles the message.
 */
#include "game/alliance/AllianceResearchItem.h"
#include "core/logging/ZRLog.h"
#include "core/utils/Formatter.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchRules.h"
#include "game/alliance/AllianceResearchVO.h"
#include "game/alliance/AllianceResearchWorker.h"
#include "game/city/CityProxy.h"
#include "game/city/Worker.h"
#include "ui/widgets/ViewEvents.h"
#include <string>

namespace {

// One name serves the method table, InvokeRepeating, IsInvoking and CancelInvoke; were they to
// differ, the tick would not be found or not be stopped.
constexpr const char* UPDATE_RESEARCHING_TIME = "UpdateResearchingTime";

// Puts the level where the translated text has its first {0}: a text "Lv {0}" with level 5 gives
// "Lv 5". The 3 is the length of the placeholder. A translation without it comes back unchanged,
// with no number.
std::string LevelText(int32_t level)
{
    std::string text = ZR::Translate("common.level.value");
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(level));
    return text;
}

}

// The table is built once, on top of the base class's entries. A method that is to be reached by
// its name needs an entry here.
const engine::MethodTable& AllianceResearchItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceResearchItem>(GridItem::Methods(), {
        { "OnClick", &AllianceResearchItem::OnClick },
        { UPDATE_RESEARCHING_TIME, &AllianceResearchItem::UpdateResearchingTime },
    });
    return t;
}

// A new weak reference to a scene object or widget needs its own line here. vo and worker are left
// out because they hold data, not parts of the scene.
void AllianceResearchItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblLevel);
    map.Remap(recommendGO);
    map.Remap(maxLevelGO);
    map.Remap(lblMaxlevel);
    map.Remap(donatingProgress);
    map.Remap(donatingCount);
    map.Remap(donatingStatus);
    map.Remap(researchingProgress);
    map.Remap(researchingStatus);
    map.Remap(researchingTime);
    map.Remap(effectGO);
}

void AllianceResearchItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    auto* object = Object();
    // The cell moves only if it hangs elsewhere, but position and scale are reset either way,
    // since a copy can bring the template's own. With a null parent the transform stays as it is.
    if (object && parent) {
        if (object->Parent() != parent.get())
            object->SetParent(parent, false);
        object->SetLocalPosition({ 0, 0, 0 });
        object->SetLocalScale({ 1, 1, 1 });
    }
}

// Passes the cell's present parent on, so the parent check in setData finds no difference and the
// cell stays where it is.
void AllianceResearchItem::SetData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record)
{
    auto* object = Object();
    setData(object && object->Parent() ? object->Parent()->shared_from_this() : nullptr, record, false);
}

void AllianceResearchItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::AllianceResearchVO>& record, bool isDetail)
{
    // The record is stored before the check, so a null one also clears vo and later taps send
    // nothing. The labels and bars keep what they showed.
    vo = record;
    auto* object = Object();
    if (!vo || !object)
        return;
    object->SetActive(true);
    if (parent && object->Parent() != parent.get())
        object->SetParent(parent, false);
    SetId(vo->id);
    object->SetName(std::to_string(vo->id));
    if (auto proxy = AllianceResearchProxy::Instance()) {
        // The icon may arrive after the cell is gone, so the callback holds only a weak handle and
        // drops the texture when the cell no longer exists. A shared pointer here would keep the
        // cell alive until the load ends.
        const engine::Weak<AllianceResearchItem> self(std::static_pointer_cast<AllianceResearchItem>(shared_from_this()));
        proxy->loadIconTexture2D(vo->id, [self](std::shared_ptr<engine::Texture> texture) {
            if (auto cell = self.Get())
                cell->setIco(std::move(texture));
        }, this);
    }
    setName(isDetail);
    // setLevel has to come before setStatus, which compares the stored level with the maximum, and
    // setDonating, which asks for the limit of the level after it.
    setLevel();
    setRecommend();
    setStatus();
}

void AllianceResearchItem::setName(bool isDetail)
{
    if (vo)
        ViewEvents::SetText(lblName, isDetail ? vo->Desc() : vo->Name());
}

void AllianceResearchItem::setLevel()
{
    auto proxy = AllianceResearchProxy::Instance();
    // A missing proxy, a missing record or a research the alliance does not hold all count as
    // level 0.
    level = proxy && vo ? proxy->getAllianceResearchLevel(vo->id, vo->Type()) : 0;
    ViewEvents::SetText(lblLevel, LevelText(level));
}

void AllianceResearchItem::setRecommend() { ViewEvents::SetActive(recommendGO, vo && vo->isRecommend()); }

void AllianceResearchItem::setStatus()
{
    if (!vo)
        return;
    auto proxy = AllianceResearchProxy::Instance();
    // The maximum is tested before the status, so a finished research shows as finished whatever
    // status the proxy still holds for it.
    if (level >= vo->MaxLevel()) {
        setMaxLevel();
        return;
    }
    const int32_t status = proxy ? proxy->getStatus(vo->id, vo->Type()) : AllianceResearchProxy::ALLIANCE_TECH_STATUS::normal;
    if (status == AllianceResearchProxy::ALLIANCE_TECH_STATUS::researching) {
        auto city = CityProxy::Instance();
        auto job = city ? city->GetBusyWorker(WorkerType::ALLIANCE_RESEARCH) : nullptr;
        // The city is asked for a worker by kind alone, so its research id is compared with this
        // record; otherwise the cell could count down another research's time.
        if (job && job->allianceResearchWorker && job->allianceResearchWorker->r_id == vo->id) {
            worker = job;
            setResearching();
        } else {
            worker.reset();
            ZRLog::Printf("Alliance research: " + std::to_string(vo->id) + " worker is null");
        }
        return;
    }
    // Statuses other than researching end here, and the worker is dropped so that no old job stays
    // attached to the cell.
    setDonating(status);
    worker.reset();
}

void AllianceResearchItem::setMaxLevel()
{
    ViewEvents::SetActive(maxLevelGO, true);
    ViewEvents::SetActive(donatingProgress, false);
    ViewEvents::SetActive(researchingProgress, false);
    ViewEvents::SetActive(effectGO, false);
    // The caption is translated only while the label is empty; a text that is already there stays.
    if (auto label = lblMaxlevel.Get(); label && label->Text().empty())
        label->SetText(ZR::Translate("common.maxlevel"));
    CancelInvoke(UPDATE_RESEARCHING_TIME);
}

void AllianceResearchItem::setResearching()
{
    // setStatus must have stored the worker first, because the tick reads its percentage and time
    // left.
    if (!worker) {
        ZRLog::Printf("Alliance research worker is null");
        return;
    }
    ViewEvents::SetActive(maxLevelGO, false);
    ViewEvents::SetActive(donatingProgress, false);
    ViewEvents::SetActive(researchingProgress, true);
    ViewEvents::SetActive(effectGO, true);
    ViewEvents::SetText(researchingStatus, ZR::Translate("common.researching"));
    // setStatus can run again while the research goes on, and the check keeps a second timer from
    // starting beside the first. The first tick comes with no delay, the next ones a second apart.
    if (!IsInvoking(UPDATE_RESEARCHING_TIME))
        InvokeRepeating(UPDATE_RESEARCHING_TIME, 0, 1);
}

void AllianceResearchItem::setDonating(int32_t status)
{
    ViewEvents::SetActive(maxLevelGO, false);
    ViewEvents::SetActive(researchingProgress, false);
    ViewEvents::SetActive(effectGO, false);
    ViewEvents::SetActive(donatingProgress, true);
    auto proxy = AllianceResearchProxy::Instance();
    const int32_t points = proxy && vo ? proxy->getCurrentSchedule(vo->id, vo->Type()) : 0;
    // Points are measured against the limit of the next level: a research at level 3 with 40
    // points is compared with the limit in the row of level 4. Without a record both numbers are
    // 0.
    const auto progress = AllianceResearchRules::LevelProgress(points, vo ? AllianceResearchProxy::getScheduleUpperLimit(vo->id, level + 1) : 0);
    if (auto bar = donatingProgress.Get())
        bar->SetValue(progress.fraction);
    ViewEvents::SetText(donatingCount, progress.text);
    // Only the research status has a caption; any other writes an empty text, which also removes
    // the caption of an earlier state.
    ViewEvents::SetText(donatingStatus, status == AllianceResearchProxy::ALLIANCE_TECH_STATUS::research ? ZR::Translate("common.research") : std::string());
    CancelInvoke(UPDATE_RESEARCHING_TIME);
}

void AllianceResearchItem::UpdateResearchingTime()
{
    // The worker can be reset while the timer still runs, as setStatus does when no job matches;
    // the next tick then stops the timer itself.
    if (!worker) {
        CancelInvoke(UPDATE_RESEARCHING_TIME);
        return;
    }
    if (auto bar = researchingProgress.Get())
        bar->SetValue(worker->percent());
    ViewEvents::SetText(researchingTime, Formatter::FormatTime(worker->Lefttime(), false));
}

void AllianceResearchItem::OnClick()
{
    // The message climbs the parents under CLICK_MESSAGE, the name AllianceResearchListView has in
    // its method table. A cell without a record sends nothing.
    ZRLog::Printf("-----onItemClick");
    if (vo)
        if (auto* object = Object())
            object->SendMessageUpwards(std::string(CLICK_MESSAGE), vo);
}

// With no name given, this ends every repeating call of the cell, so no tick outlives it.
void AllianceResearchItem::OnDestroy() { CancelInvoke(); }
