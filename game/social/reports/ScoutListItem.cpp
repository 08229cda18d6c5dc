/*
 * Builds one scout report as a column of sections. SetData fills the header, hides the other
 * sections and, for a successful scout, lets the watchtower level decide which come back. ShowCity
 * and ShowOther place each section below the one before and add its height to itemHeight, so their
 * steps depend on running in this order. The total then sizes the touch box and is raised to the
 * list after a short delay. Sharing is a separate path, from Share through a question to
 * ConfirmShare.
 */
#include "game/social/reports/ScoutListItem.h"
#include "content/LanguageManager.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/input/Collider.h"
#include "engine/ui/UIButton.h"
#include "game/social/reports/BonusReport.h"
#include "game/social/reports/ReportShare.h"
#include "game/social/reports/ScoutContent.h"
#include "game/social/reports/ScoutPlayer.h"
#include "game/social/reports/ScoutReinforce.h"
#include "game/social/reports/ScoutResource.h"
#include "game/social/reports/ScoutTroopSections.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Sets x and z to 0 along with y, so a section cannot keep a sideways offset of its own. Positions
// grow downwards, as negative y.
template <typename C>
void PlaceY(const engine::Weak<C>& c, float y)
{
    if (auto s = c.Get())
        s->ObjectPtr()->SetLocalPosition({ 0, y, 0 });
}

template <typename C>
bool Shown(const engine::Weak<C>& c)
{
    auto s = c.Get();
    return s && s->ObjectPtr()->ActiveSelf();
}

template <typename C>
float HeightOf(const engine::Weak<C>& c)
{
    auto s = c.Get();
    return s ? s->height() : 0.0f;
}

// A troop, reinforcement or trap section: its list from listFrom on, in exact numbers
// below exactBelow; before listFrom its header alone.
template <typename C>
void FillArmy(const engine::Weak<C>& c, const ZRClient::ScoutContent& report, int level, int listFrom, int exactBelow)
{
    auto s = c.Get();
    if (!s)
        return;
    if (level >= listFrom)
        s->SetData(report, level < exactBelow);
    else
        s->ShowHeader(report, true);
}

// "Below X": at X's bottom less the gap.
template <typename C>
float Below(const engine::Weak<C>& c)
{
    auto s = c.Get();
    return s ? s->bottom() - ScoutListItem::GAP : 0.0f;
}

}

// Gives the methods that can be reached by name. SetData schedules updateheight by its string, so
// the entry here and that string must stay the same.
const engine::MethodTable& ScoutListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<ScoutListItem>(
        ViewListItem::Methods(), { { "updateheight", &ScoutListItem::updateheight }, { "Share", &ScoutListItem::Share } });
    return table;
}

// Starts over on each call, so an item can be given another report. A null report only clears the
// content and the height.
void ScoutListItem::SetData(const std::shared_ptr<const ZRClient::ScoutContent>& report)
{
    content = report;
    data = report;
    itemHeight = 0;
    if (!content)
        return;
    if (auto head = player.Get()) {
        head->SetData(*content);
        itemHeight += head->height();
    }
    // Everything is hidden first, because the steps below only switch sections on. Without this a
    // lower level would still show sections of the report before.
    ViewEvents::SetActive(resource, false);
    ViewEvents::SetActive(city, false);
    ViewEvents::SetActive(troop, false);
    ViewEvents::SetActive(reinforce, false);
    ViewEvents::SetActive(trap, false);
    ViewEvents::SetActive(bonus, false);
    ViewEvents::SetActive(lastlogout, false);
    ViewEvents::SetActive(wounded, false);
    ViewEvents::SetActive(rallying, false);
    ViewEvents::SetActive(rallied, false);
    if (content->scoutSuccess())
        ShowContentByWatchTowerLevel();
    if (auto self = ObjectPtr()) {
        auto box = self->GetOrAddComponent<engine::BoxCollider>();
        const auto centre = box->Center();
        const auto size = box->Size();
        // The box hangs down from the item's top edge. With itemHeight 300 the centre is at -200
        // and the size is 400, which covers y from 0 to -400.
        box->SetCenter({ centre.x, -(itemHeight + TOUCH_MARGIN) / 2, centre.z });
        box->SetSize({ size.x, itemHeight + TOUCH_MARGIN, size.z });
    }
    Invoke("updateheight", HEIGHT_DELAY);
}

void ScoutListItem::ShowContentByWatchTowerLevel()
{
    if (!content)
        return;
    const int level = content->watchTowerLevel();
    if (content->isCity())
        ShowCity(level);
    else
        ShowOther(level);
}

// The thresholds follow the level, but the code follows the order on screen. That is why
// reinforcements, from level 8, come before traps, from level 6.
void ScoutListItem::ShowCity(int level)
{
    const auto& report = *content;
    if (level >= 2) {
        ViewEvents::SetActive(resource, true);
        // The first section has none above it, so it is placed by the height so far, which is the
        // header's. The later ones use Below.
        PlaceY(resource, -itemHeight);
        if (auto s = resource.Get())
            s->SetData(report);
        itemHeight += HeightOf(resource) + GAP;
        ViewEvents::SetActive(city, true);
        PlaceY(city, Below(resource));
        if (auto s = city.Get())
            s->SetData(report);
        itemHeight += HeightOf(city) + GAP;
    }
    if (level >= 4) {
        ViewEvents::SetActive(troop, true);
        PlaceY(troop, Below(city));
        FillArmy(troop, report, level, 10, 18);
    }
    if (Shown(troop))
        itemHeight += HeightOf(troop);
    if (level >= 8) {
        ViewEvents::SetActive(reinforce, true);
        PlaceY(reinforce, Below(troop));
        FillArmy(reinforce, report, level, 14, 22);
        itemHeight += HeightOf(reinforce);
    }
    if (level >= 6) {
        ViewEvents::SetActive(trap, true);
        // At levels 6 and 7 the reinforcements are still hidden, and the traps go straight under
        // the troops.
        PlaceY(trap, Shown(reinforce) ? Below(reinforce) : Below(troop));
        FillArmy(trap, report, level, 12, 20);
        itemHeight += HeightOf(trap);
    }
    // Wounded, rallying and rallied in turn, each pushing the bonus panel below itself.
    struct Step {
        const engine::Weak<ScoutWounded>* section;
        const engine::Weak<ScoutWounded>* above;
        int type, header, list, exact;
    };
    // The numbers are type, first level for the header, for the list and for exact counts. The
    // wounded get a header at 31, a rough list at 32 and an exact one at 33. For the other two,
    // list and exact are equal, so their lists are never rough. The header levels rise, so the
    // section named as above is already placed when it is needed.
    const Step steps[] = { { &wounded, nullptr, 0, 31, 32, 33 }, { &rallying, &wounded, 1, 35, 36, 36 }, { &rallied, &rallying, 2, 37, 38, 38 } };
    for (const auto& step : steps) {
        if (level < step.header)
            continue;
        const auto& section = *step.section;
        ViewEvents::SetActive(section, true);
        PlaceY(section, step.above ? Below(*step.above) : Below(trap));
        if (auto s = section.Get()) {
            if (level >= step.list)
                s->SetData(report, level < step.exact, step.type);
            else
                s->ShowHeader(report, step.type == 0, step.type);
        }
        // The last step that runs decides: the bonus panel ends up under the wounded at level 31,
        // under the rallying at 35 and under the rallied at 37.
        PlaceY(bonus, Below(section));
        itemHeight += HeightOf(section);
    }
    if (level < 28)
        return;
    if (auto s = bonus.Get())
        s->SetData(report);
    ViewEvents::SetActive(bonus, true);
    // Up to level 30 no step of the loop has run, so the panel has not been placed yet.
    if (level <= 30)
        PlaceY(bonus, Below(trap));
    itemHeight += HeightOf(bonus);
    if (level < 30)
        return;
    ViewEvents::SetActive(lastlogout, true);
    if (auto s = lastlogout.Get())
        s->SetData(ZR::Translate("dialogs.scout.lastonline.title"), report.lastonline());
    PlaceY(lastlogout, Below(bonus));
    itemHeight += HeightOf(lastlogout);
}

// Targets other than a city show at most troops and, for a throne or an alliance building,
// reinforcements.
void ScoutListItem::ShowOther(int level)
{
    const auto& report = *content;
    if (level >= 4) {
        ViewEvents::SetActive(troop, true);
        FillArmy(troop, report, level, 10, 18);
    }
    // Placed before its height is added, since the troops start where the header ends.
    PlaceY(troop, -itemHeight);
    if (Shown(troop))
        itemHeight += HeightOf(troop) + GAP;
    if (!report.isThrone() && !report.isAllianceBuilding())
        return;
    if (level < 8)
        return;
    ViewEvents::SetActive(reinforce, true);
    PlaceY(reinforce, Below(troop));
    FillArmy(reinforce, report, level, 14, 22);
    itemHeight += HeightOf(reinforce) + GAP;
}

void ScoutListItem::updateheight()
{
    // The clamp keeps the float inside the range of int, as converting a value outside it is
    // undefined.
    if (!OnHeightChange.Empty())
        OnHeightChange.Raise(static_cast<int>(std::clamp(itemHeight, -1.0e9f, 1.0e9f)));
    CancelInvoke("updateheight");
}

void ScoutListItem::Share()
{
    // The answer may come after the item is gone. The weak pointer lets the callback do nothing
    // then, and does not keep the item alive.
    std::weak_ptr<ScoutListItem> weak = std::static_pointer_cast<ScoutListItem>(shared_from_this());
    ReportShare::Ask([weak] {
        if (auto self = weak.lock())
            self->ConfirmShare();
    });
}

void ScoutListItem::ConfirmShare()
{
    // The content is read only now, so what is shared is the report the item holds when the
    // question is answered.
    if (!content || !ReportShare::InAllianceElseTutorial())
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    // Right-to-left languages get the name without the alliance tag. The raw form is sent here,
    // whereas the labels use the markup form.
    const std::string name = ZR::Translate("share.information.name", { { "player1", (rtl ? content->playerNameNoAllianceTag() : content->playerName()).Raw() } });
    // The report is sent as its id and type: id 123 with type 4 gives "123*4".
    ReportShare::Send(name, std::to_string(content->id) + "*" + std::to_string(content->type), rtl);
}

void ScoutListItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(player);
    map.Remap(resource);
    map.Remap(city);
    map.Remap(lastlogout);
    map.Remap(troop);
    map.Remap(reinforce);
    map.Remap(trap);
    map.Remap(bonus);
    map.Remap(wounded);
    map.Remap(rallying);
    map.Remap(rallied);
    map.Remap(shardBtn);
}
