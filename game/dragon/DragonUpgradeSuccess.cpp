/*
 * Fills and animates the dialog shown after a dragon gains a level. The mediator unwraps the
 * dragon from the opening data, sets the title and hands the dragon to the view, whose SetData
 * writes the level, the gains and the skill list and then starts the effects. The gains are
 * differences between two table rows of the same dragon, so the caller passes nothing about the
 * old level. The skills must be in place before the list reloads, because its callbacks read them,
 * and the effects come last because they look for the row of the unlocking skill.
 */
#include "game/dragon/DragonUpgradeSuccess.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonAbilityItems.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonResultEffects.h"
#include "game/dragon/DragonSkillVO.h"
#include "game/dragon/DragonVO.h"
#include "game/property/PropertyProxy.h"
#include "ui/list/VisibleRows.h"
#include "ui/list/ZRListView.h"
#include <cmath>

namespace {

using DragonResultEffects::Replay;

// The registration happens as a side effect of initialising this constant; Awake names it only so
// that it counts as used.
const bool registered = ZR::MVC::RegisterAttribute::Register<DragonUpgradeSuccess, DragonUpgradeSuccessMediator>();

void SetText(const engine::Weak<engine::UILabel>& label, std::string text)
{
    if (auto l = label.Get())
        l->SetText(std::move(text));
}

void SetShown(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

// The existing list row of a data index; null when it is not among them.
std::shared_ptr<DragonAbilitySkillItem> RowOf(const engine::Weak<ZRListView>& listView, int index)
{
    // Matches on the data index the row itself reports, not on its place among the visible rows.
    return PickVisible<DragonAbilitySkillItem>(listView, [index](const auto& row) { return row->ItemIndex() == index ? row : nullptr; });
}

}

const engine::MethodTable& DragonUpgradeSuccess::Methods() const
{
    // Extends the base table with a method that can be called by name; built once, on the first
    // call.
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonUpgradeSuccess>(BaseListView::Methods(), { { "hideEffectValue", &DragonUpgradeSuccess::hideEffectValue } });
    return table;
}

void DragonUpgradeSuccess::Awake()
{
    (void)registered;
    BaseListView::Awake();
}

void DragonUpgradeSuccess::SetData(const std::shared_ptr<DragonVO>& dragonVO)
{
    dragon = dragonVO;
    // A null dragon is stored, but the texts and rows of an earlier call stay as they are.
    if (!dragon)
        return;
    initUI();
    // The callback holds its own weak handle, so a texture that arrives after the picture is gone
    // is dropped.
    const engine::Weak<engine::UITexture> picture = ico;
    DragonProxy::loadDragonIconTexture2D(
        dragon->dragon_type,
        [picture](std::shared_ptr<engine::Texture> texture) {
            if (auto p = picture.Get())
                p->SetMainTexture(std::move(texture));
        },
        this);
    SetText(lblToLevel, std::to_string(dragon->level));
    SetText(lblGridTitle, ZR::Translate("common.dragon.unlockskill"));

    if (!buffName.empty())
        SetText(buffName[0], ZR::Translate("effect.dragon.leadership") + ":");
    // Leading 1200 now and 1000 a level earlier shows +200. Without a row for the level before,
    // preSoldiers is 0 and the whole leadership counts as gain.
    if (!buffValue.empty())
        SetText(buffValue[0], "+" + std::to_string(dragon->currSoldiers() - dragon->preSoldiers()));
    const auto effects = dragon->effect();
    const auto previous = dragon->preEffect();
    const size_t rows = std::min(buffName.size(), buffValue.size());
    // Advances apart from i, so a skipped entry leaves no blank row between two gains.
    size_t row = 1;
    for (size_t i = 0; i < effects.size() && row < rows; ++i) {
        if (effects[i].size() < 2)
            continue;
        const auto id = static_cast<int32_t>(effects[i][0]);
        // The two levels are paired by position, not by property id, so neighbouring levels must
        // list their properties in the same order. An entry the earlier level lacks counts from 0.
        const float before = i < previous.size() && previous[i].size() >= 2 ? previous[i][1] : 0.f;
        // The size of the change, whatever its direction: from -5 to -8 gives 3, shown as +3.
        const float difference = std::fabs(effects[i][1] - before);
        const bool percent = PropertyProxy::getPercent(id) == 0;
        SetText(buffName[row], Utils::getPropertyName(id) + ":");
        SetText(buffValue[row], "+" + (percent ? ZR::FormatN2(difference) + "%" : ZR::FloatText(difference)));
        ++row;
    }
    // Blanks what an earlier dragon or the layout left behind: with five rows and two effects,
    // rows 3 and 4 are cleared.
    for (; row < rows; ++row) {
        SetText(buffName[row], "");
        SetText(buffValue[row], "");
    }

    // Read once and kept, because SkillList builds new objects on every call.
    skillList = dragon->SkillList();
    if (auto list = listView.Get()) {
        list->ResetPosition();
        list->ReloadData();
    }
    PlayEffects();
}

std::shared_ptr<IListItem> DragonUpgradeSuccess::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // The cast gives null for a row of another type, and that null is returned.
    auto row = std::dynamic_pointer_cast<DragonAbilitySkillItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < skillList.size())
        row->SetData(skillList[static_cast<size_t>(index)], true);
    return row;
}

void DragonUpgradeSuccess::PlayEffects()
{
    DragonResultEffects::PlayOpening(*this, effectTitle, effectBack);

    // With several skills unlocking at once, the last one in the list gets the animation.
    int unlocking = -1;
    for (size_t i = 0; i < skillList.size(); ++i)
        if (skillList[i] && skillList[i]->IsUnLocking())
            unlocking = static_cast<int>(i);
    if (unlocking >= 0) {
        if (auto row = RowOf(listView, unlocking))
            SetShown(row->locker, true);
        StartCoroutine(UnlockRow(unlocking));
    }
    StartCoroutine(DelayedEffects());
}

engine::Routine DragonUpgradeSuccess::UnlockRow(int index)
{
    co_await engine::WaitSeconds(1.0f);
    // Looked up only after the wait, since a row found a second earlier could by now be gone or
    // show another skill.
    const auto row = RowOf(listView, index);
    if (!row)
        co_return;
    SetShown(row->locker, false);
    const auto star = effectStar.Get();
    if (!star)
        co_return;
    // Moved before it is activated, so that it does not flash up at its previous place.
    if (auto icon = row->icon.Get())
        star->SetPosition(icon->ObjectPtr()->Position());
    star->SetActive(true);
    co_await engine::WaitSeconds(0.7f);
    SetShown(effectStar, false);
}

engine::Routine DragonUpgradeSuccess::DelayedEffects()
{
    // Counted from the start, the arrow plays at 0.35 s, the icon appears at 0.5 s and the value
    // at 0.55 s. Hiding the icon is started as a routine of its own, so its one second does not
    // hold up the value.
    co_await engine::WaitSeconds(0.35f);
    if (auto arrow = effectArrow.Get())
        Replay(arrow.get());
    co_await engine::WaitSeconds(0.15f);
    SetShown(effectIcon, true);
    StartCoroutine(DragonResultEffects::HideAfter(effectIcon, 1.0f));
    co_await engine::WaitSeconds(0.05f);
    DragonResultEffects::PopValue(effectValue, "+1");
}

void DragonUpgradeSuccess::hideEffectValue()
{
    if (auto value = effectValue.Get())
        value->ObjectPtr()->SetActive(false);
}

void DragonUpgradeSuccessMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    // The pointer form of any_cast gives null for another type instead of throwing; the data must
    // hold exactly this shared_ptr type.
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    if (!view || !dragon || !*dragon)
        return;
    SetTitle(ZR::Translate("dialogs.dragonupgrade.title", { { "dragontype", (*dragon)->name().Markup() } }));
    view->SetData(*dragon);
}
