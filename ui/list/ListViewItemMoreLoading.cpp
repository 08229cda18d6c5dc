/*
 * Runs the footer as a small state machine that Update polls. A visible marker or a tap sets
 * Loading, Update then starts the spinner once, and the tween's completion calls clickItemHandler.
 * currentState and showTween carry the phase between these steps, and setting Normal clears both
 * for the next round.
 */
#include "ui/list/ListViewItemMoreLoading.h"
#include "engine/ReferenceMap.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "ui/list/ZRListView.h"

const engine::MethodTable& ListViewItemMoreLoading::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ListViewItemMoreLoading>(ViewListItem::Methods(), {
        { "OnClick", &ListViewItemMoreLoading::OnClick },
    });
    return t;
}

void ListViewItemMoreLoading::setState(State state)
{
    currentState = state;
    // Setting Loading leaves showTween alone, so a tap during the spin does not start a second
    // tween.
    if (state == State::Normal)
        showTween = false;
}

std::shared_ptr<ListViewItemMoreLoading> ListViewItemMoreLoading::Take(ZRListView& list, const std::shared_ptr<ListViewItemMoreLoading>& tmpl,
    std::optional<float> spinnerX, ItemEventHandler onMore)
{
    auto more = std::dynamic_pointer_cast<ListViewItemMoreLoading>(list.DequeueReusableItem(std::string(TYPE_NAME)));
    if (!more) {
        more = tmpl ? list.CreateNewItem(tmpl) : nullptr;
        if (!more)
            return nullptr;
        if (spinnerX)
            more->SetLoadingPositionX(*spinnerX);
        // Set on a new footer only: a pooled one keeps its panel, spinner position and handler,
        // and the onMore passed for it is dropped.
        more->panel = list.panel;
        more->clickItemHandler = std::move(onMore);
    }
    more->SetVisible(true);
    more->setState(State::Normal);
    return more;
}

void ListViewItemMoreLoading::SetLoadingPositionX(float x)
{
    if (auto spinner = loading.Get())
        spinner->SetLocalPosition({ x, -65, 0 });
}

void ListViewItemMoreLoading::Update()
{
    if (currentState == State::Normal) {
        auto clip = panel.Get();
        auto marker = icoLoad.Get();
        if (clip && marker && clip->IsVisible(*marker))
            setState(State::Loading);
    }
    // Not an else branch: the frame that finds the marker visible also starts the spinner. The
    // flag goes up before StartSpinner because, without a spinner, the handler runs inside that
    // call and may set Normal; raising the flag afterwards would block the next phase.
    if (currentState == State::Loading && !showTween) {
        showTween = true;
        StartSpinner();
    }
}

void ListViewItemMoreLoading::StartSpinner()
{
    auto spinner = loading.Get();
    if (!spinner) {
        // Nothing to spin: ask at once.
        SpinnerDone();
        return;
    }
    // The tween holds the row weakly, so a row destroyed during the spin is skipped.
    std::weak_ptr<ListViewItemMoreLoading> weak = std::static_pointer_cast<ListViewItemMoreLoading>(shared_from_this());
    auto tween = engine::Tweens::LocalRotate(spinner, { 0, 0, 120 }, 0.3f);
    tween->SetRelative();
    tween->SetLoops(2);
    tween->OnComplete([weak] {
        if (auto row = weak.lock())
            row->SpinnerDone();
    });
}

void ListViewItemMoreLoading::SpinnerDone()
{
    // A host that set Normal while the spinner turned gets no request from it.
    if (currentState == State::Loading && clickItemHandler)
        clickItemHandler(std::static_pointer_cast<ViewListItem>(shared_from_this()), nullptr);
}

void ListViewItemMoreLoading::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(loading);
    map.Remap(icoLoad);
    map.Remap(panel);
}
