/*
 * Shows the advice rows with a summed usage bar and passes a tap on to HelperProxy. The mediator
 * fetches the rows in OnCreate and gives them to UpdateData; the list then asks the view for its
 * rows through GetTotal and GetItem. A tap travels back through HelperView::Goto and GotoHandler
 * to the mediator, which closes the dialog and leads the player on.
 */
#include "game/quest/HelperView.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "game/quest/HelperProxy.h"
#include "game/quest/HelperViewItem.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/ZRFrameManager.h"
#include "ui/list/ZRListView.h"
#include <string>

namespace {

// Initialising this constant performs the registration that ties the view to its mediator.
const bool registered = ZR::MVC::RegisterAttribute::Register<HelperView, HelperViewMediator>();

}

void HelperView::Awake()
{
    (void)registered;
    if (auto list = listView.Get()) {
        list->Init();
        // The list gets a weak pointer, so it does not keep the view that holds it alive.
        list->AskRowsOf(std::weak_ptr<HelperView>(std::static_pointer_cast<HelperView>(shared_from_this())));
    }
    if (auto label = helperDesc.Get())
        label->SetText(ZR::Translate("dialog.helper.desc"));
}

void HelperView::UpdateData(std::vector<ZRView::HelperVOPtr> list)
{
    // Stored before the reload, because GetTotal and GetItem answer from helpList.
    helpList = std::move(list);
    RefreshUI();
    if (auto view = listView.Get())
        view->ReloadData();
}

void HelperView::RefreshUI()
{
    // Sums all rows, locked ones included: 1/2, 0/1 and 2/5 show as "3/8" and fill the bar to
    // 0.375.
    int64_t busy = 0, total = 0;
    for (const auto& row : helpList)
        if (row) {
            busy += row->busyCount;
            total += row->totalCount;
        }
    if (auto label = helperRatio.Get())
        label->SetText(std::to_string(busy) + "/" + std::to_string(total));
    // No queue at all shows an empty bar, not a division by zero.
    if (auto bar = buffPercent.Get())
        bar->SetValue(total > 0 ? static_cast<float>(busy) / static_cast<float>(total) : 0.0f);
}

void HelperView::Goto(const ZRView::HelperVOPtr& vo)
{
    if (GotoHandler && vo)
        GotoHandler(vo);
}

int HelperView::GetTotal(ZRListView&) const { return static_cast<int>(helpList.size()); }

std::shared_ptr<IListItem> HelperView::GetItem(ZRListView& list, int index)
{
    if (index < 0 || static_cast<size_t>(index) >= helpList.size())
        return nullptr;
    // A recycled row is preferred; null means that a new one must be copied from the template.
    auto row = std::dynamic_pointer_cast<HelperViewItem>(list.DequeueReusableItem(std::string(HelperViewItem::TYPE_NAME)));
    if (!row) {
        if (auto tmpl = helperItemPrefab.Get())
            row = list.CreateNewItem(tmpl);
        // The template waits hidden in the page; its copies show.
        if (row)
            row->SetVisible(true);
    }
    // Runs for new and recycled rows alike, since a recycled one still carries the data of its
    // earlier index.
    if (row)
        row->SetData(helpList[static_cast<size_t>(index)]);
    return row;
}

const engine::MethodTable& HelperView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HelperView>(ZRContent::Methods(), { { "Goto", &HelperView::Goto } });
    return t;
}

void HelperView::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(buffPercent);
    map.Remap(helperRatio);
    map.Remap(helperDesc);
    map.Remap(listView);
    map.Remap(helperItemPrefab);
}

void HelperViewMediator::OnRegister()
{
    ZRContentMediator::OnRegister();
    if (auto view = std::dynamic_pointer_cast<HelperView>(Page())) {
        // Cleared on removal, so the view never calls a mediator that is gone.
        view->GotoHandler = [this](const ZRView::HelperVOPtr& vo) { Goto(vo); };
    }
}

void HelperViewMediator::OnRemove()
{
    // The handler captures the mediator by raw pointer, so it has to be dropped before the
    // mediator goes.
    if (auto view = std::dynamic_pointer_cast<HelperView>(Page()))
        view->GotoHandler = nullptr;
    ZRContentMediator::OnRemove();
}

void HelperViewMediator::OnCreate(const std::any&)
{
    SetTitle(ZR::Translate("dialog.helper.title"));
    if (auto view = std::dynamic_pointer_cast<HelperView>(Page()))
        view->UpdateData(HelperProxy::GetHelperWorkers());
}

void HelperViewMediator::Goto(const ZRView::HelperVOPtr& vo)
{
    // The dialog is hidden first, so that it does not cover the place the player is led to.
    // HelperView::Goto has already turned away a null row, which is why vo is read here without a
    // test.
    if (auto frames = ZRFrameManager::Instance())
        frames->Hide(std::string(WindowID::HELPER_DIALOG));
    HelperProxy::Goto(static_cast<HelperConstants>(vo->type));
}
