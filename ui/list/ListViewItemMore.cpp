/*
 * Runs the footer row that loads more entries when tapped. A tap switches it to Loading and calls
 * the host's handler, Update animates the text while that state lasts, and the host ends it with
 * setState(Normal).
 */
#include "ui/list/ListViewItemMore.h"
#include "content/I18n.h"
#include "engine/Application.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"

using ZR::I18N::I18n;

const engine::MethodTable& ListViewItemMore::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ListViewItemMore>(ViewListItem::Methods(), {
        { "OnClick", &ListViewItemMore::OnClick },
    });
    return t;
}

void ListViewItemMore::Awake()
{
    loadingStr = I18n::T("common.loading");
    setState(State::Normal);
}

// Loading writes no text here; the next Update does.
void ListViewItemMore::setState(State state)
{
    currentState = state;
    if (state == State::Normal)
        if (auto label = loadMoreLabel.Get())
            label->SetText(I18n::T("common.loadmore"));
}

void ListViewItemMore::OnClick()
{
    // Set before the handler runs, so a handler that finishes at once can already return the row
    // to Normal.
    setState(State::Loading);
    if (clickItemHandler)
        clickItemHandler(std::static_pointer_cast<ViewListItem>(shared_from_this()), nullptr);
}

void ListViewItemMore::Update()
{
    if (currentState != State::Loading)
        return;
    const char* dots = time < 0.5f ? "" : time < 1.0f ? "." : time < 1.5f ? ".." : "...";
    if (auto label = loadMoreLabel.Get())
        label->SetText(loadingStr + dots);
    time += engine::Time::DeltaTime();
    // Subtracting keeps the remainder and so the rhythm: 1.95 plus a frame of 0.1 gives 2.05,
    // which becomes 0.05.
    if (time >= 2)
        time -= 2;
}

void ListViewItemMore::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(loadMoreLabel);
}
