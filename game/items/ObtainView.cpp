/*
 * Shows the obtain dialog and answers its list and buttons. The mediator takes the record out of
 * the opening data and calls InitUI, which stores it, fills the widgets and reloads the list. The
 * list then calls back for the row count and the rows, which come from the stored record.
 * Confirming runs the record's callback and then takes the same way out as closing.
 */
#include "game/items/ObtainView.h"
#include "core/logging/ZRLog.h"
#include "core/mvc/RegisterAttribute.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/items/ItemProxy.h"
#include "game/items/ListRows.h"
#include "game/items/ObtainItem.h"
#include "ui/list/ZRListView.h"

namespace {

// Registers the view with its mediator during static initialisation, before any dialog can be
// opened.
const bool registered = ZR::MVC::RegisterAttribute::Register<ObtainView, ObtainViewMediator>();

void SetShown(engine::SceneObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

}

const engine::MethodTable& ObtainView::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ObtainView>(PopupContent::Methods(),
        { { "OnConfirm", &ObtainView::OnConfirm }, { "OnClose", &ObtainView::OnClose } });
    return t;
}

void ObtainView::Awake()
{
    (void)registered;
    // Awake runs before there is a record, so GetTotalNum answers 0 until InitUI has stored one.
    ListRows::Ask(listView, *this);
}

void ObtainView::InitUI(const ObtainViewPtr& data)
{
    vo = data;
    if (!vo) {
        ZRLog::PrintfWarning("ObtainView: no dialog record to show");
        return;
    }
    if (auto label = lblTitle.Get()) {
        label->SetText(vo->title);
        // Measured after the text is set, as the width follows the title: a label 200 wide gives a
        // background of 413.
        if (auto bg = spTitleBG.Get())
            bg->SetWidth(label->Width() + TITLE_BG_PADDING);
    }
    if (auto label = lblConfirm.Get())
        label->SetText(vo->btnLabel);
    if (auto button = btnConfirm.Get())
        SetShown(button->Object(), vo->displayButton);
    SetShown(effect.Get().get(), vo->hasEffect);
    SetShown(Object(), true);

    auto list = listView.Get();
    // The first item alone decides. An empty list or a null first item counts as an ordinary
    // dialog.
    const bool jackpot = !vo->items.empty() && vo->items.front() && vo->items.front()->id() == ItemProxy::ID_JACKPOT;
    SetShown(list ? list->Object() : nullptr, !jackpot);
    SetShown(goJackpot.Get().get(), jackpot);
    if (jackpot) {
        if (auto label = lblJackpotValue.Get())
            label->SetText(ExtraMethods::FormatWithComma(vo->items.front()->count));
    } else if (list) {
        // Needs vo to be set already, because the list asks this view for its count and rows
        // again.
        list->ReloadData();
    }
    if (vo->playAnim)
        PlayAnimation();
}

int ObtainView::GetTotalNum(ZRListView&) const { return vo ? static_cast<int>(vo->items.size()) : 0; }

std::shared_ptr<IListItem> ObtainView::ItemForRowAtIndexPath(ZRListView& list, int index)
{
    return vo ? ObtainItem::RowOf(list, itemTemplate, vo->items, index) : nullptr;
}

void ObtainView::OnClose()
{
    // Without a record there was no opening animation to undo, so the dialog closes as an
    // unanimated one.
    CloseAsPlayed(vo && vo->playAnim);
}

void ObtainView::OnConfirm()
{
    // Held: the callback may drop the last other reference to the record.
    if (auto keep = vo; keep && keep->callBack)
        keep->callBack();
    OnClose();
}

void ObtainViewMediator::OnCreate(const std::any& data)
{
    auto view = std::dynamic_pointer_cast<ObtainView>(Page());
    if (!view)
        return;
    const auto* record = std::any_cast<ObtainViewPtr>(&data);
    // Data of another type gives a null record here; InitUI logs that and leaves the widgets
    // alone.
    view->InitUI(record ? *record : nullptr);
    PopupContent::SendWindowCloseTo(view);
}
