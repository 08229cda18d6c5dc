/*
 * Runs three dragon dialogs: the result of an evolution, the result of a step-up, and the table of
 * all steps. Each mediator takes the dragon out of the std::any it is opened with and passes it to
 * its view's SetData, which fills the labels. The two result views then start a coroutine that
 * plays their effects in timed stages. The evolution dialog also has to confirm the upgrade, once,
 * whichever way it is closed. Step values come from table rows matched by dragon type, stage and
 * step.
 */
#include "game/dragon/DragonStageDialogs.h"
#include "content/LanguageManager.h"
#include "content/tables/DragonTables.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/InvariantNumber.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/dragon/DragonProxy.h"
#include "game/dragon/DragonResultEffects.h"
#include "game/dragon/DragonRows.h"
#include "game/dragon/DragonTalentVO.h"
#include "game/dragon/DragonTooltip.h"
#include "game/dragon/DragonVO.h"
#include "game/items/ItemProxy.h"
#include "game/property/PropertyProxy.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/frame/ZRWindow.h"
#include "ui/list/ZRListView.h"
#include "ui/widgets/UIItemTip.h"
#include "ui/widgets/ViewEvents.h"
#include <cmath>

namespace {

// Registration happens as a side effect of initialising these constants, which pairs each view
// with its mediator. The SetData methods mention them so that they count as used.
const bool stageRegistered = ZR::MVC::RegisterAttribute::Register<DragonStageSuccess, DragonStageSuccessMediator>();
const bool stepRegistered = ZR::MVC::RegisterAttribute::Register<DragonStepSuccess, DragonStepSuccessMediator>();
const bool helpRegistered = ZR::MVC::RegisterAttribute::Register<DragonStepHelp, DragonStepHelpMediator>();

using ViewEvents::SetActive;
using ViewEvents::SetText;

using DragonResultEffects::Replay;

std::shared_ptr<DragonVO> DragonOf(const std::any& data)
{
    // The pointer form of any_cast gives null for another type instead of throwing. The type must
    // match exactly, so a bare DragonVO pointer in data also ends as no dragon.
    const auto* dragon = std::any_cast<std::shared_ptr<DragonVO>>(&data);
    return dragon ? *dragon : nullptr;
}

const std::vector<std::shared_ptr<DragonStepGDS>>& StepTable() { return DragonRows::Table(&GDSManager::dragonStepGDS); }

// Scans the whole table and returns the first match, or null when the step has no row.
std::shared_ptr<DragonStepGDS> StepRow(int32_t type, int32_t stage, int32_t step)
{
    for (const auto& row : StepTable())
        if (row && row->DRAGON_TYPE == type && row->STAGE == stage && row->STEP == step)
            return row;
    return nullptr;
}

// A missing row gives an empty list, which ValueAt then reads as 0 for each pair.
FloatArrays EffectsOf(const std::shared_ptr<DragonStepGDS>& row)
{
    if (!row)
        return {};
    return DragonRows::Cell([&] { return row->ParseEffects(); }, "step effects");
}

// The value of pair i; 0 where the list has no such pair.
float ValueAt(const FloatArrays& pairs, size_t i) { return i < pairs.size() && pairs[i].size() >= 2 ? pairs[i][1] : 0.f; }

// Does nothing if the row, the child or its label is missing; the text is returned in any case.
std::string Text(const engine::Weak<engine::SceneObject>& row, const char* child, const std::string& text)
{
    if (auto o = row.Get())
        if (auto found = o->FindDeep(child))
            if (auto label = found->GetComponent<engine::UILabel>())
                label->SetText(text);
    return text;
}

}

// ---- the evolution's result ----

const engine::MethodTable& DragonStageSuccess::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonStageSuccess>(ZRContent::Methods(),
        { { "OnClickOK", &DragonStageSuccess::OnClickOK }, { "ShowTooltip", &DragonStageSuccess::ShowTooltip },
            { "hideEffectValue1", &DragonStageSuccess::hideEffectValue1 } });
    return table;
}

void DragonStageSuccess::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    // The loop goes over addresses because Remap has to change the fields themselves; going over
    // values would remap copies.
    for (auto* l : { &lblFromStatus, &lblToStatus, &lblFromLevel, &lblToLevel, &lblUnlockTalent, &lblOK, &effectValue1 })
        map.Remap(*l);
    map.Remap(icoTalent);
    map.Remap(btnOK);
    map.Remap(effectIcon);
    map.Remap(effectBack);
    map.Remap(effectTitle);
    map.Remap(effectArrow);
    map.Remap(effectArrow1);
}

void DragonStageSuccess::SetData(const std::shared_ptr<DragonVO>& vo)
{
    (void)stageRegistered;
    dragon = vo;
    // Reset for each dragon, so that a view filled again can confirm again.
    confirmed = false;
    if (!dragon)
        return;
    // Kept for ShowTooltip, which does nothing without it.
    talentVO = dragon->GetTalentVO(dragon->TalentID());
    SetText(lblFromStatus, ZR::Translate("common.stage") + ": " + dragon->stageName());
    SetText(lblFromLevel, ZR::Translate("common.dragonlimitlevel") + ": " + std::to_string(dragon->limitLevel()));
    // Below the last level row there is a next stage to name. Otherwise the right-hand side shows
    // fixed texts for the last stage and the maximum.
    if (dragon->level < dragon->DragonGDSCount()) {
        SetText(lblToStatus, dragon->nextStageName());
        SetText(lblToLevel, std::to_string(dragon->nextLimitLevel()));
    } else {
        SetText(lblToStatus, ZR::Translate("common.dragonstage.3"));
        SetText(lblToLevel, ZR::Translate("common.max"));
    }
    SetText(lblUnlockTalent, ZR::Translate("common.dragon.unlocktalent"));
    if (auto items = ItemProxy::Instance(); items && icoTalent.Get()) {
        // The callback copies the weak reference rather than using the view, so a picture that
        // arrives after the texture widget has gone is dropped.
        const engine::Weak<engine::UITexture> picture = icoTalent;
        items->loadItemIconTexture2D(
            dragon->talentIco(),
            [picture](std::shared_ptr<engine::Texture> texture) {
                if (auto p = picture.Get())
                    p->SetMainTexture(std::move(texture));
            },
            this);
    }
    SetText(lblOK, ZR::Translate("common.ok"));
    DragonResultEffects::PlayOpening(*this, effectTitle, effectBack);
    StartCoroutine(Effects());
}

// Counted from the start, the first arrow and the status label play at 0.35 s, the second arrow
// and the gain at 0.55 s, and the icon shows from 1.0 s to 2.0 s. References are fetched again
// after each wait, as the scene may have changed meanwhile.
engine::Routine DragonStageSuccess::Effects()
{
    co_await engine::WaitSeconds(0.35f);
    Replay(effectArrow.Get().get());
    if (auto from = lblFromStatus.Get())
        if (auto scale = from->ObjectPtr()->GetComponent<engine::TweenScale>()) {
            // Right-to-left texts grow from the other side.
            if (LanguageManager::isGameLangRTL()) {
                // Only positive values are flipped, so replaying the effect on the same tween does
                // not turn it back.
                if (scale->From.x > 0)
                    scale->From.x = -scale->From.x;
                if (scale->To.x > 0)
                    scale->To.x = -scale->To.x;
            }
            Replay(scale.get());
        }
    co_await engine::WaitSeconds(0.2f);
    Replay(effectArrow1.Get().get());
    if (auto value = effectValue1.Get(); value && dragon) {
        // Limits of 20 and 30 show "+10". Without a gain the label is hidden rather than showing
        // "+0".
        const int32_t gain = dragon->nextLimitLevel() - dragon->limitLevel();
        if (gain < 1)
            value->ObjectPtr()->SetActive(false);
        else
            DragonResultEffects::PopValue(effectValue1, "+" + std::to_string(gain));
    }
    co_await engine::WaitSeconds(0.45f);
    SetActive(effectIcon, true);
    co_await engine::WaitSeconds(1.0f);
    SetActive(effectIcon, false);
}

void DragonStageSuccess::hideEffectValue1() { SetActive(effectValue1, false); }

// Both ways of closing come through here, and the flag lets just the first one send the
// confirmation. It is set before the handler runs, so a call made from within the handler is
// refused too.
bool DragonStageSuccess::Confirm()
{
    if (confirmed || !dragon)
        return false;
    confirmed = true;
    if (confirmUpgradeHandler)
        confirmUpgradeHandler(dragon->id(), dragon->dragon_type);
    return true;
}

void DragonStageSuccess::OnClickOK()
{
    Confirm();
    if (auto w = window.Get()) {
        // Dropped before CloseWindow, so closing from the button cannot lead back into the
        // mediator's CloseHandler.
        w->OnCustomCloseHandler = {};
        w->CloseWindow();
    }
}

void DragonStageSuccess::ShowTooltip()
{
    const auto icon = icoTalent.Get();
    auto* camera = engine::UICamera::CurrentCamera();
    if (!talentVO || !icon || !icon->Object() || !camera)
        return;
    // The tip is placed in screen coordinates, so the icon's world position is converted with the
    // current UI camera; without a camera no tip is shown.
    const auto screen = camera->WorldToScreenPoint(icon->Object()->Position());
    UIItemTip::Show(talentVO->name(), DragonTooltip::TalentText(*talentVO), 0, screen.x, screen.y, screen.z, true, nullptr);
}

void DragonStageSuccessMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    // The view does not know the proxy; it just calls this handler with the dragon's id and type.
    if (auto view = m_view.lock())
        view->confirmUpgradeHandler = [](int64_t id, int32_t type) {
            if (auto proxy = DragonProxy::Instance())
                proxy->ConfirmUpgrade(id, type);
        };
}

void DragonStageSuccessMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->confirmUpgradeHandler = {};
        // The close handler captures this mediator by raw pointer, so it must not stay on the
        // window after the mediator is removed.
        if (auto w = view->window.Get())
            w->OnCustomCloseHandler = {};
    }
    ZRContentMediator::OnRemove();
}

void DragonStageSuccessMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    dragon = DragonOf(data);
    if (!view || !dragon)
        return;
    SetTitle(ZR::Translate("dialogs.dragonstage.title", { { "dragontype", dragon->name().Markup() } }));
    view->SetData(dragon);
    // Installed after SetData, so that a close by other means than the OK button confirms the
    // evolution of the dragon now shown.
    if (auto w = view->window.Get())
        w->OnCustomCloseHandler = [this] { CloseHandler(); };
}

// Does the same as the OK button: confirm if that has not happened yet, drop the handler, then
// close.
void DragonStageSuccessMediator::CloseHandler()
{
    const auto view = m_view.lock();
    if (!view)
        return;
    view->Confirm();
    if (auto w = view->window.Get()) {
        w->OnCustomCloseHandler = {};
        w->CloseWindow();
    }
}

// ---- the step-up's result ----

const engine::MethodTable& DragonStepSuccess::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<DragonStepSuccess>(ZRContent::Methods(),
        { { "OnClickConfirm", &DragonStepSuccess::OnClickConfirm }, { "hideEffectValue", &DragonStepSuccess::hideEffectValue } });
    return table;
}

void DragonStepSuccess::RemapReferences(const engine::ReferenceMap& map)
{
    ZRContent::RemapReferences(map);
    for (auto* l : { &lblLevelTitle, &lblFromLevel, &lblToLevel, &lblConfirm, &effectValue })
        map.Remap(*l);
    for (auto& row : goEffect)
        map.Remap(row);
    map.Remap(effectBack);
    map.Remap(effectTitle);
    map.Remap(effectArrow);
    map.Remap(btnConfirm);
}

void DragonStepSuccess::SetData(const std::shared_ptr<DragonVO>& vo)
{
    (void)stepRegistered;
    dragon = vo;
    if (!dragon)
        return;
    SetText(lblConfirm, ZR::Translate("common.confirm"));
    SetText(lblLevelTitle, ZR::Translate("common.step") + ":");
    const int32_t now = dragon->stage_step;
    // The step-up has already been applied to the dragon, so the old step is the one before: at
    // step 4 the labels read 3 and 4.
    const int32_t old = now - 1;
    SetText(lblFromLevel, std::to_string(old));
    SetText(lblToLevel, std::to_string(now));
    // At step 0 there is no earlier step, so the row stays null and the full values count as the
    // gain.
    fromStepGDS = old >= 0 ? StepRow(dragon->dragon_type, dragon->stage, old) : nullptr;
    currStepGDS = StepRow(dragon->dragon_type, dragon->stage, now);
    const auto gains = EffectsOf(currStepGDS);
    const auto before = EffectsOf(fromStepGDS);
    size_t shown = 0;
    // Row 0 of goEffect is kept for leadership, so effects start at row 1. Writing i + 1 on the
    // left avoids size() - 1, which would wrap round for an empty array.
    for (size_t i = 0; i < gains.size() && i + 1 < goEffect.size(); ++i) {
        if (gains[i].size() < 2)
            continue;
        const auto id = static_cast<int32_t>(gains[i][0]);
        // Pairs are matched by position, not by property id, so both rows have to list their
        // effects in the same order. With 10 before and 12.5 now the difference is 2.5.
        const float difference = std::fabs(gains[i][1] - ValueAt(before, i));
        // A result of 0 from getPercent is the case that gets a percent sign; DragonStepHelp
        // applies the same test.
        const bool isPercent = PropertyProxy::getPercent(id) == 0;
        SetActive(goEffect[shown + 1], true);
        Text(goEffect[shown + 1], "lblEffectName", Utils::getPropertyName(id) + ":");
        Text(goEffect[shown + 1], "lblFrom", "+" + (isPercent ? ZR::FormatN2(difference) + "%" : ZR::FloatText(difference)));
        // Counted apart from i, so a skipped pair leaves no gap: if pair 1 is too short, pairs 0
        // and 2 go to rows 1 and 2.
        ++shown;
    }
    // Rows left over are switched off, as they may still show an earlier dragon's effects.
    for (size_t i = shown + 1; i < goEffect.size(); ++i)
        SetActive(goEffect[i], false);
    if (!goEffect.empty()) {
        // A missing row counts as 0 leadership. Rows of 120 and 150 give "+30".
        const int32_t lead = (currStepGDS ? currStepGDS->LEADERSHIP : 0) - (fromStepGDS ? fromStepGDS->LEADERSHIP : 0);
        SetActive(goEffect[0], true);
        Text(goEffect[0], "lblEffectName", ZR::Translate("effect.dragon.leadership") + ":");
        Text(goEffect[0], "lblFrom", "+" + std::to_string(lead));
    }
    DragonResultEffects::PlayOpening(*this, effectTitle, effectBack);
    StartCoroutine(Effects());
}

engine::Routine DragonStepSuccess::Effects()
{
    co_await engine::WaitSeconds(0.35f);
    Replay(effectArrow.Get().get());
    co_await engine::WaitSeconds(0.2f);
    // The text is fixed because SetData takes the old step to be exactly one below the new one.
    DragonResultEffects::PopValue(effectValue, "+1");
}

void DragonStepSuccess::hideEffectValue() { SetActive(effectValue, false); }

void DragonStepSuccess::OnClickConfirm()
{
    if (auto w = window.Get())
        if (auto frames = ZRFrameManager::Instance())
            frames->Hide(w->id);
}

void DragonStepSuccessMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    const auto dragon = DragonOf(data);
    if (!view || !dragon)
        return;
    SetTitle(ZR::Translate("dialogs.dragonstep.title", { { "dragontype", dragon->name().Markup() } }));
    view->SetData(dragon);
}

// ---- the step table ----

void DragonStepHelpItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(bg);
    for (auto& l : lblData)
        map.Remap(l);
}

// A header keeps the colours and background it already has and takes texts alone. Cells missing
// from the list are written as empty, so a reused row shows nothing old.
void DragonStepHelpItem::SetData(const std::vector<std::string>& cells, bool isCurrent, bool isHead)
{
    constexpr engine::Color CURRENT { 255 / 255.f, 248 / 255.f, 67 / 255.f, 1 };
    constexpr engine::Color OUTLINE { 100 / 255.f, 88 / 255.f, 66 / 255.f, 1 };
    constexpr engine::Color OTHER { 36 / 255.f, 34 / 255.f, 23 / 255.f, 1 };
    for (size_t i = 0; i < lblData.size(); ++i) {
        auto label = lblData[i].Get();
        if (!label)
            continue;
        label->SetText(i < cells.size() ? cells[i] : "");
        if (isHead)
            continue;
        // Colour, outline style and outline colour are set in both cases, or a reused row would
        // keep the highlight of the current step.
        label->SetColor(isCurrent ? CURRENT : OTHER);
        label->SetEffectStyle(isCurrent ? engine::UILabel::Effect::Outline : engine::UILabel::Effect::None);
        label->SetEffectColor(isCurrent ? OUTLINE : engine::Color { 0, 0, 0, 1 });
    }
    // The current step gets the selected background; other rows alternate, odd indexes dark and
    // even ones light. This reads ItemIndex, so the index must be set before SetData.
    if (auto back = bg.Get(); back && !isHead)
        back->SetSpriteName(std::string(isCurrent ? SELECT : ItemIndex() % 2 == 1 ? DARK : LIGHT));
}

const engine::MethodTable& DragonStepHelp::Methods() const
{
    static const engine::MethodTable table
        = engine::MethodTable::Of<DragonStepHelp>(BaseListView::Methods(), { { "OnClickClose", &DragonStepHelp::OnClickClose } });
    return table;
}

void DragonStepHelp::RemapReferences(const engine::ReferenceMap& map)
{
    BaseListView::RemapReferences(map);
    map.Remap(header);
}

// Compares stage as well as step, because step numbers occur again in other stages.
bool DragonStepHelp::IsCurrent(const DragonStepGDS& row) const { return dragon && row.STAGE == dragon->stage && row.STEP == currStep; }

// The first two cells are stage and step, and the effects follow. It relies on effectCount and
// percent, which SetData works out beforehand; with three columns and two pairs, cells 2 and 3 are
// filled and cell 4 stays empty.
std::vector<std::string> DragonStepHelp::RowCells(const DragonStepGDS& row) const
{
    std::vector<std::string> cells(CELLS);
    cells[0] = ZR::Translate("common.dragonstage." + std::to_string(row.STAGE));
    cells[1] = std::to_string(row.STEP);
    const auto pairs = DragonRows::Cell([&] { return row.ParseEffects(); }, "step effects");
    // A row with fewer pairs than the columns leaves the rest empty.
    for (size_t j = 0; j < effectCount && j < pairs.size() && 2 + j < CELLS; ++j)
        cells[2 + j] = ZR::FloatText(std::fabs(ValueAt(pairs, j))) + percent[j];
    return cells;
}

void DragonStepHelp::SetData(const std::shared_ptr<DragonVO>& vo)
{
    (void)helpRegistered;
    dragon = vo;
    // Cleared before the null test, so a view given no dragon holds no steps or columns from the
    // one before.
    stepList.clear();
    effectCount = 0;
    percent.fill("");
    if (!dragon)
        return;
    initUI();
    for (const auto& row : StepTable())
        if (row && row->DRAGON_TYPE == dragon->dragon_type)
            stepList.push_back(row);
    // IsCurrent reads this, so it has to be set before the search for the current row and before
    // the reload.
    currStep = dragon->stage_step;
    itemData.fill("");
    itemData[0] = ZR::Translate("common.stage");
    itemData[1] = ZR::Translate("common.step");
    // The columns come from the second row; a list of one row has none.
    if (stepList.size() > 1) {
        const auto pairs = EffectsOf(stepList[1]);
        // Capped so that the writes to itemData and percent below stay within the effect columns.
        effectCount = std::min(pairs.size(), EFFECT_COLUMNS);
        for (size_t i = 0; i < effectCount; ++i) {
            // A pair without values still takes up its column, with id 0, so later columns stay in
            // line with their pairs.
            const auto id = pairs[i].empty() ? 0 : static_cast<int32_t>(pairs[i][0]);
            itemData[2 + i] = Utils::getPropertyName(id);
            percent[i] = PropertyProxy::getPercent(id) != 0 ? "" : "%";
        }
    }
    if (auto head = header.Get())
        head->SetData(std::vector<std::string>(itemData.begin(), itemData.end()), false, true);

    const auto list = listView.Get();
    if (!list)
        return;
    for (size_t index = 0; index < stepList.size(); ++index) {
        if (!IsCurrent(*stepList[index]))
            continue;
        const auto panel = list->panel.Get();
        const float viewHeight = panel ? panel->BaseClipRegion().w : 0.f;
        // Negative when the bottom edge of the current row lies below the view. With a view of 300
        // and cells of 50, index 7 ends at 400 and gives -100; index 5 ends at 300, gives 0 and
        // needs no scrolling.
        const float below = viewHeight - list->cellHeight * static_cast<float>(index + 1);
        if (panel && below < 0) {
            auto offset = panel->ClipOffset();
            // Clip offset and panel position move by opposite amounts, here -100 and 100, so the
            // visible window stays in place while the rows move up.
            offset.y = below;
            panel->SetClipOffset(offset);
            auto at = panel->Object()->LocalPosition();
            at.y = -below;
            panel->Object()->SetLocalPosition(at);
        }
        break;
    }
    // Last, because the rows it asks for are built from stepList, currStep and the column data set
    // above.
    list->ReloadData();
}

std::shared_ptr<IListItem> DragonStepHelp::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    // The base class supplies the row; a row of another type casts to null and is returned as
    // null.
    auto row = std::dynamic_pointer_cast<DragonStepHelpItem>(BaseListView::ItemForRowAtIndexPath(list, index));
    if (row && index >= 0 && static_cast<size_t>(index) < stepList.size()) {
        // Has to come before SetData, which picks the dark or light background from the index.
        row->SetItemIndex(index);
        const auto& step = *stepList[static_cast<size_t>(index)];
        row->SetData(RowCells(step), IsCurrent(step), false);
    }
    return row;
}

// Switches off the view's own object and leaves the window alone.
void DragonStepHelp::OnClickClose()
{
    if (auto* o = Object())
        o->SetActive(false);
}

void DragonStepHelpMediator::OnCreate(const std::any& data)
{
    const auto view = m_view.lock();
    if (!view)
        return;
    // SetData returns before its own reload when there is no dragon, so the clearing and reload
    // here are what that case relies on.
    view->clearData();
    if (auto list = view->listView.Get())
        list->ReloadData();
    view->SetData(DragonOf(data));
}
