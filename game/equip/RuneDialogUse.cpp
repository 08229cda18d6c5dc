/*
 * Runs the rune box, where runes are fused into the next level or broken into the one below.
 * Tapping a cell leads to SelectItem, which checks the rune, fills the three preview slots and
 * sets the range of the count; slider, input and buttons then adjust that count. OnOp passes rune
 * and count through the mediator to RuneProxy. When PLAYER_ITEM_CHANGE arrives, PlayEffect moves
 * the icons, and OnMoved refreshes the cells and selects the same rune again. The mode, useCount
 * and totalCount are shared by these steps.
 */
#include "game/equip/RuneDialogUse.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "core/utils/IdText.h"
#include "core/utils/RoundToInt.h"
#include "core/utils/Translate.h"
#include "core/widgets/ButtonState.h"
#include "engine/MethodTable.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenPosition.h"
#include "engine/tween/UITweener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "game/equip/RuneItem.h"
#include "game/equip/RuneProxy.h"
#include "game/items/ItemNotication.h"
#include "game/items/ItemProxy.h"
#include "ui/toast/ToasterProxy.h"
#include "ui/widgets/ViewEvents.h"
#include <algorithm>
#include <string>

using ViewEvents::SetText;

namespace {

const bool registered = ZR::MVC::RegisterAttribute::Register<RuneDialogUse, RuneDialogUseMediator>();

constexpr const char* TOAST_ICON = "common_tanhao";

void Toast(const std::string& key)
{
    if (auto toasts = ToasterProxy::Instance())
        toasts->ShowToaster(ZR::Translate(key), TOAST_ICON, 0);
}

void SetActive(const engine::Weak<engine::SceneObject>& object, bool on)
{
    if (auto o = object.Get())
        o->SetActive(on);
}

// Enables or disables the button but leaves it visible, unlike SetActive on an object.
void SetButton(const engine::Weak<engine::UIButton>& button, bool on)
{
    if (on)
        Utils::enabledButton(button.Get().get());
    else
        Utils::disabledButton(button.Get().get());
}

void SetTween(const engine::Weak<engine::UITweener>& tween, bool on)
{
    if (auto t = tween.Get())
        t->SetEnabled(on);
}

// A missing marker object gives a default vector, so callers need no check of their own.
engine::Vector3 LocalOf(const engine::Weak<engine::SceneObject>& object)
{
    auto o = object.Get();
    return o ? o->LocalPosition() : engine::Vector3 {};
}

void Place(const engine::Weak<engine::UITexture>& icon, engine::Vector3 at)
{
    if (auto i = icon.Get(); i && i->Object())
        i->Object()->SetLocalPosition(at);
}

}

const engine::MethodTable& RuneDialogUse::Methods() const
{
    // These strings are the names the handlers are looked up by, so renaming a method in C++ does
    // not call for changing its string.
    static const engine::MethodTable table = engine::MethodTable::Of<RuneDialogUse>(BaseRuneDialog::Methods(),
        { { "OnRuse", &RuneDialogUse::OnRuse }, { "OnBreak", &RuneDialogUse::OnBreak }, { "OnSelect", &RuneDialogUse::OnSelect },
            { "OnOp", &RuneDialogUse::OnOp }, { "onSliderChange", &RuneDialogUse::onSliderChange }, { "onInputReturn", &RuneDialogUse::onInputReturn },
            { "onClickSubCount", &RuneDialogUse::onClickSubCount }, { "onClickAddCount", &RuneDialogUse::onClickAddCount },
            { "ReSelect", &RuneDialogUse::ReSelect } });
    return table;
}

void RuneDialogUse::Awake()
{
    (void)registered;
    BaseRuneDialog::Awake();
    if (auto t = itemTemplate.Get(); t && t->Object())
        t->Object()->SetActive(false);
}

void RuneDialogUse::SetData(const std::vector<ZRClient::RunePtr>& runes)
{
    list = runes;
    auto tmpl = itemTemplate.Get();
    // Cells are made on the first filling; later calls find itemList filled, keep the cells and
    // their click handlers, and just give them new runes.
    if (itemList.empty() && tmpl && tmpl->Object()) {
        auto g = grid.Get();
        // Cells go under the grid, or beside the template when there is none.
        const auto parent = g && g->Object() ? g->ObjectPtr() : tmpl->Object()->Parent() ? tmpl->Object()->Parent()->shared_from_this() : nullptr;
        for (size_t i = 0; i < list.size(); ++i) {
            auto object = engine::SceneObject::Instantiate(*tmpl->Object(), parent);
            object->SetName(std::to_string(i));
            object->ResetTransform();
            object->SetActive(true);
            auto cell = object->GetComponent<RuneItem>();
            if (!cell)
                continue;
            if (auto button = object->GetComponent<engine::UIButton>()) {
                // Both references are weak because the button keeps this delegate: strong ones
                // would let a cell's own button hold the cell and the view alive.
                const engine::Weak<RuneDialogUse> view = std::static_pointer_cast<RuneDialogUse>(shared_from_this());
                const engine::Weak<RuneItem> tapped = cell;
                button->OnClick.push_back(engine::EventDelegate([view, tapped] {
                    if (auto v = view.Get())
                        v->OnSelect(tapped.Get());
                }));
            }
            itemList.push_back(cell);
        }
        if (g)
            g->Reposition();
    }
    // The mirrored scale lasts, as ResetEffects restores transparency and position but not scale.
    if (LanguageManager::isGameLangRTL())
        for (const auto* icon : { &topRune, &leftRune, &rightRune })
            if (auto i = icon->Get(); i && i->Object())
                i->Object()->SetLocalScale({ -1, 1, 1 });
    // Fills the cells made above; SetOpStatus comes last and sets the mode's texts and buttons.
    UpdateRuneListCount();
    ViewEvents::SetText(lblRuse, ZR::Translate("common.fuse"));
    ViewEvents::SetText(lblBreak, ZR::Translate("common.breakitem"));
    SetOpStatus(RUSE_STATUS);
}

void RuneDialogUse::ClearPreview()
{
    for (const Slot slot : { Top(), Left(), Right() }) {
        if (auto icon = slot.icon->Get())
            icon->SetMainTexture(nullptr);
        SetText(*slot.level, "");
        SetActive(*slot.frame, false);
    }
}

// Undoes what the tweens and PlayEffect leave behind: a tween stopped midway could leave an icon
// half transparent, and a fuse ends with the side icons at the top position.
void RuneDialogUse::ResetEffects()
{
    for (const auto* tween : { &topEffect, &leftEffect, &rightEffect })
        SetTween(*tween, false);
    for (const auto* icon : { &topRune, &leftRune, &rightRune })
        if (auto i = icon->Get())
            i->SetAlpha(1);
    Place(leftRune, LocalOf(leftCenter));
    Place(rightRune, LocalOf(rightCenter));
}

// Leaves selectItem and the counts untouched but empties the preview and disables the action
// button, so a caller that wants to keep the selection has to run SelectItem afterwards, as
// OnMoved does.
void RuneDialogUse::UpdateRuneListCount()
{
    for (size_t i = 0; i < itemList.size() && i < list.size(); ++i)
        if (auto cell = itemList[i].Get())
            cell->SetData(list[i], false, false);
    ClearPreview();
    ResetEffects();
    SetButton(btnOp, false);
}

// Choosing the mode already in force returns at once and keeps the selection. A real change drops
// it, because the limits and the preview of a rune differ between fusing and breaking.
void RuneDialogUse::SetOpStatus(int32_t op)
{
    if (op == currentStatus)
        return;
    selectItem = {};
    for (const auto& c : itemList)
        if (auto cell = c.Get())
            cell->UnSelect();
    currentStatus = op;
    // Only the button of the other mode can be pressed, so the disabled one shows the current
    // mode.
    SetButton(btnRuse, op == BREAK_STATUS);
    SetButton(btnBreak, op == RUSE_STATUS);
    ClearPreview();
    ViewEvents::SetText(lblOp, ZR::Translate(op == BREAK_STATUS ? "common.breakitem" : "common.fuse"));
    ResetEffects();
    SetButton(btnOp, false);
    SetActive(sliderGroup, false);
    // A count of 0 stops OnOp, and a total of 1 keeps later divisions by it valid until a rune is
    // chosen.
    useCount = 0;
    totalCount = 1;
    SetActive(successEffect, false);
}

// Gives null and logs a warning when the rune is not in the list; Fill then shows an empty slot.
ZRClient::RunePtr RuneDialogUse::Find(int32_t id) const
{
    // By id, not by position: the table's order is its own.
    const auto it = std::find_if(list.begin(), list.end(), [&](const ZRClient::RunePtr& rune) { return rune && rune->id == id; });
    if (it != list.end())
        return *it;
    ZRLog::PrintfWarning("Rune box: no rune " + std::to_string(id) + " among " + std::to_string(list.size()));
    return nullptr;
}

// A null rune empties the slot. The frame is left to the caller, which decides whether an empty
// slot is still outlined.
void RuneDialogUse::Fill(Slot slot, const ZRClient::RunePtr& rune)
{
    auto icon = slot.icon->Get();
    SetText(*slot.level, rune ? rune->formatLevel() : std::string());
    if (!icon)
        return;
    // The old picture goes before the load starts, so the slot does not show the previous rune
    // beside the new level meanwhile.
    icon->SetMainTexture(nullptr);
    auto items = ItemProxy::Instance();
    if (!rune || !items)
        return;
    // The icon may be destroyed before the texture arrives, so the callback holds it weakly.
    const engine::Weak<engine::UITexture> target = *slot.icon;
    items->loadItemIconTexture2D(
        rune->ico(),
        [target](std::shared_ptr<engine::Texture> texture) {
            if (auto t = target.Get())
                t->SetMainTexture(std::move(texture));
        },
        icon.get());
}

// isClick tells a tap from a refresh: a refusal shows its toast for a tap, while the refresh after
// an operation stays silent.
void RuneDialogUse::SelectItem(const std::shared_ptr<RuneItem>& cell, bool isClick)
{
    if (!cell || !cell->vo)
        return;
    const auto rune = cell->vo;
    const int32_t n = rune->count();
    const int32_t L = rune->level;
    // One rune is held back while the active set uses this kind; the limits below subtract it.
    const int32_t u = rune->IsOccupy() ? 1 : 0;
    SetActive(sliderGroup, false);
    useCount = 0;
    totalCount = 1;
    const bool fuse = currentStatus == RUSE_STATUS;
    const char* refusal = nullptr;
    // The order decides which message is shown: a rune the player has none of is reported as empty
    // even if it is also at a level limit.
    if (n == 0)
        refusal = "toaster.rune.empty";
    else if (fuse && L == ZRClient::Rune::MAX_LEVEL)
        refusal = "toaster.rune.maxlevel";
    else if (fuse && u == 1 && n <= 2)
        refusal = "toaster.rune.inuse";
    else if (!fuse && L == ZRClient::Rune::MIN_LEVEL)
        refusal = "toaster.rune.minlevel";
    else if (!fuse && u == 1 && n == 1)
        refusal = "toaster.rune.inuse";
    if (refusal) {
        if (isClick)
            Toast(refusal);
        // The earlier preview stays but has no count to send.
        SetButton(btnOp, false);
        return;
    }
    if (fuse) {
        // A single unused rune is not refused: it is shown with an empty right slot, but the
        // button stays disabled and the slider hidden.
        SetButton(btnOp, n != 1);
        SetTween(topEffect, true);
        SetTween(leftEffect, false);
        SetTween(rightEffect, false);
        Fill(Left(), rune);
        SetActive(leftBG, true);
        Fill(Right(), n > 1 ? rune : nullptr);
        SetActive(rightBG, n > 1);
        // The level is the end of the id, so the next id is the next level: 1307 gives 1308. The
        // maximum level was refused above, so the step does not leave the kind.
        Fill(Top(), Find(rune->id + 1));
        SetActive(topBG, true);
        SetActive(sliderGroup, n > 1);
        // Counts fusions, not runes, and starts at the maximum. With 7 held and one in use this is
        // (7 - 1) / 2 = 3; with 6 held and one in use the division drops the odd rune and gives 2.
        totalCount = useCount = (n - u) / 2;
    } else {
        SetButton(btnOp, true);
        SetTween(topEffect, false);
        SetTween(leftEffect, true);
        SetTween(rightEffect, true);
        Fill(Top(), rune);
        for (const auto* frame : { &topBG, &leftBG, &rightBG })
            SetActive(*frame, true);
        // The minimum level was refused above, so id - 1 still belongs to the same kind. Both side
        // slots show this one result.
        const auto below = Find(rune->id - 1);
        Fill(Left(), below);
        Fill(Right(), below);
        SetActive(sliderGroup, true);
        // Breaking starts at one, not at the maximum: with 4 held and one in use the total is 3
        // and the slider starts at a third.
        useCount = 1;
        totalCount = n - u;
    }
    const std::string maximum = ExtraMethods::FormatWithComma(totalCount);
    // The slash goes on the side facing the count, which is the other end of the text in a
    // right-to-left language.
    ViewEvents::SetText(label_useCount, LanguageManager::isGameLangRTL() ? maximum + "/" : "/" + maximum);
    ShowCount();
    // The total is 0 when a single unused rune is selected for fusing, hence the check before
    // dividing.
    SetSlider(totalCount == 0 ? 0.f : static_cast<float>(useCount) / static_cast<float>(totalCount));
    selectItem = cell;
    // Compares ids rather than cells, so the highlight follows the rune shown.
    for (const auto& c : itemList)
        if (auto other = c.Get()) {
            if (other->vo && other->vo->id == rune->id)
                other->Select();
            else
                other->UnSelect();
        }
}

// Writes the count into the input; the slider is set separately by the callers.
void RuneDialogUse::ShowCount()
{
    if (auto input = countInput.Get())
        input->SetValue(ExtraMethods::FormatWithComma(useCount));
}

// Set from here the slider does not move the count: the count set it.
void RuneDialogUse::SetSlider(float value)
{
    auto slider = slider_use.Get();
    if (!slider)
        return;
    // While the flag is up onSliderChange returns at once. Without it, a change reported during
    // SetValue would round the slider's position back into useCount and overwrite the count just
    // set.
    m_quietSlider = true;
    slider->SetValue(value);
    m_quietSlider = false;
}

// Turns the slider's position into a whole count: 0.5 of a total of 9 is 4.5 before rounding.
void RuneDialogUse::onSliderChange()
{
    auto slider = slider_use.Get();
    if (m_quietSlider || !slider || totalCount < 1)
        return;
    useCount = ZR::RoundToInt(static_cast<double>(slider->Value()) * totalCount);
    // At least one is kept: 0.02 of 10 rounds to 0, so the count becomes 1 and the slider is moved
    // to 0.1 to match.
    if (useCount < 1) {
        useCount = 1;
        SetSlider(1.f / static_cast<float>(totalCount));
    }
    ShowCount();
}

void RuneDialogUse::onInputReturn()
{
    auto input = countInput.Get();
    if (!input || input->Value().empty())
        return;
    // Text that is not a whole number, like empty text, leaves the count and the slider as they
    // were.
    const auto typed = ParseIntText<int32_t>(input->Value());
    if (!typed)
        return;
    // The typed number is limited to the range: with a total of 12, 50 becomes 12 and 0 becomes 1.
    // ShowCount then replaces the typed text with the result.
    useCount = std::max(std::min(*typed, totalCount), 1);
    SetSlider(totalCount < 1 ? 0.f : static_cast<float>(useCount) / static_cast<float>(totalCount));
    ShowCount();
}

void RuneDialogUse::onClickSubCount()
{
    // Stops at 1, so the button cannot bring the count to the 0 that means nothing to send.
    useCount = std::max(useCount - 1, 1);
    ShowCount();
    SetSlider(totalCount < 1 ? 0.f : static_cast<float>(useCount) / static_cast<float>(totalCount));
}

void RuneDialogUse::onClickAddCount()
{
    // Stops at the total worked out in SelectItem, which already leaves out a rune in use.
    useCount = std::min(useCount + 1, totalCount);
    ShowCount();
    SetSlider(totalCount < 1 ? 0.f : static_cast<float>(useCount) / static_cast<float>(totalCount));
}

// Passes on the count as the mode understands it, in fusions or in runes to break. The view
// changes nothing here and waits for the item change.
void RuneDialogUse::OnOp()
{
    auto cell = selectItem.Get();
    // A refused tap leaves the earlier selection with no count: nothing to ask for.
    if (!cell || !cell->vo || useCount < 1)
        return;
    if (currentStatus == RUSE_STATUS && OnRuseHandler)
        OnRuseHandler(cell->vo, useCount);
    else if (currentStatus == BREAK_STATUS && OnBreakHandler)
        OnBreakHandler(cell->vo, useCount);
}

// Fusing moves the side icons from their own places to the top; breaking starts them at the top
// and moves them out to their places.
void RuneDialogUse::PlayEffect()
{
    const bool fuse = currentStatus == RUSE_STATUS;
    const auto top = LocalOf(topCenter), left = LocalOf(leftCenter), right = LocalOf(rightCenter);
    const engine::Weak<RuneDialogUse> view = std::static_pointer_cast<RuneDialogUse>(shared_from_this());
    const std::pair<const engine::Weak<engine::UITexture>*, engine::Vector3> moves[] = { { &leftRune, left }, { &rightRune, right } };
    for (const auto& [icon, rest] : moves) {
        auto i = icon->Get();
        if (!i || !i->Object())
            continue;
        i->Object()->SetLocalPosition(fuse ? rest : top);
        auto tween = engine::TweenPosition::Begin(i->ObjectPtr(), MOVE_TIME, fuse ? top : rest);
        // The tween may finish after the view has gone, so its callback checks a weak reference.
        tween->SetOnFinished([view] {
            if (auto v = view.Get())
                v->OnMoved();
        });
    }
}

void RuneDialogUse::OnMoved()
{
    if (currentStatus == BREAK_STATUS) {
        Toast("toaster.breakitem.success");
    } else {
        // Switching off first makes the next line a real change even if the effect is still on
        // from the previous fusion.
        SetActive(successEffect, false);
        SetActive(successEffect, true);
        Toast("toaster.fuse.success");
    }
    // This has to come before SelectItem, since it clears the preview and disables the button that
    // SelectItem sets up again from the new count. If the rune can no longer be used, the preview
    // stays empty.
    UpdateRuneListCount();
    if (auto cell = selectItem.Get())
        SelectItem(cell, false);
}

// Fields of the same type are grouped so that they share a loop; a new weak field has to be added
// to the group of its type.
void RuneDialogUse::RemapReferences(const engine::ReferenceMap& map)
{
    BaseRuneDialog::RemapReferences(map);
    map.Remap(grid);
    map.Remap(itemTemplate);
    for (auto& cell : itemList)
        map.Remap(cell);
    map.Remap(selectItem);
    for (auto* w : { &btnRuse, &btnBreak, &btnOp })
        map.Remap(*w);
    for (auto* w : { &lblRuse, &lblBreak, &lblOp, &lblTopLevel, &leftLevel, &rightLevel, &label_useCount })
        map.Remap(*w);
    for (auto* w : { &topRune, &leftRune, &rightRune })
        map.Remap(*w);
    for (auto* w : { &topBG, &leftBG, &rightBG, &topCenter, &leftCenter, &rightCenter, &sliderGroup, &successEffect })
        map.Remap(*w);
    for (auto* w : { &topEffect, &leftEffect, &rightEffect })
        map.Remap(*w);
    map.Remap(slider_use);
    map.Remap(countInput);
}

// The animation starts from the item change and not from the press, so a request that fails moves
// nothing by itself.
ZR::MVC::NotificationInterests RuneDialogUseMediator::ListNotificationInterests()
{
    return { { ItemNotication::PLAYER_ITEM_CHANGE, [this](const ZR::MVC::NotificationPtr&) {
                  if (auto view = m_view.lock())
                      view->PlayEffect();
              } } };
}

void RuneDialogUseMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("common.rune.box"));
    auto view = m_view.lock();
    auto runes = RuneProxy::Instance();
    if (view && runes)
        view->SetData(runes->RuneList());
}

void RuneDialogUseMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = m_view.lock()) {
        // These handlers capture the mediator itself, so OnRemove has to clear them before it goes
        // away.
        view->OnRuseHandler = [this](const ZRClient::RunePtr& rune, int32_t count) { Send(true, rune, count); };
        view->OnBreakHandler = [this](const ZRClient::RunePtr& rune, int32_t count) { Send(false, rune, count); };
    }
}

void RuneDialogUseMediator::OnRemove()
{
    if (auto view = m_view.lock()) {
        view->OnRuseHandler = nullptr;
        view->OnBreakHandler = nullptr;
    }
    ZRContentMediator::OnRemove();
}

void RuneDialogUseMediator::Send(bool fuse, const ZRClient::RunePtr& rune, int32_t count)
{
    auto view = m_view.lock();
    auto runes = RuneProxy::Instance();
    if (!view || !runes)
        return;
    // Disabled while the request is pending, so a second press cannot send it twice. An error
    // enables it again through the callback; after an item change, SelectItem decides on its
    // state.
    Utils::disabledButton(view->btnOp.Get().get());
    // The answer may come after the box has closed.
    const engine::Weak<RuneDialogUse> alive = view;
    auto error = [alive] {
        if (auto v = alive.Get())
            Utils::enabledButton(v->btnOp.Get().get());
    };
    if (fuse)
        runes->RusePlayerRune(rune, count, error);
    else
        runes->BreakPlayerRune(rune, count, error);
}
