/*
 * Shows one bookmark in a list row and turns clicks into calls of the handlers its owner set.
 * SetData stores the bookmark and the mode, and the click methods read both later. In edit mode a
 * click on the row or on either button flips the check and ends in OnClickToggle, which writes the
 * tick to the shared bookmark and reports it. Outside edit mode the edit and go-to buttons raise
 * their own handlers.
 */
#include "game/march/BookMarkListItem.h"
#include "core/text/PlayerText.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/mainscene/SceneProxy.h"
#include "ui/list/LinkButton.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& BookMarkListItem::Methods() const
{
    static const engine::MethodTable table = engine::MethodTable::Of<BookMarkListItem>(ViewListItem::Methods(),
        { { "OnClickItem", &BookMarkListItem::OnClickItem }, { "OnEdit", &BookMarkListItem::OnEdit }, { "OnGoto", &BookMarkListItem::OnGoto },
            { "OnClickToggle", &BookMarkListItem::OnClickToggle } });
    return table;
}

void BookMarkListItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The five weak references of this class are listed below, after those of the base; a new one
    // needs its own line.
    ViewListItem::RemapReferences(map);
    map.Remap(icoType);
    map.Remap(lblName);
    map.Remap(lblgoto);
    map.Remap(linkCoord);
    map.Remap(cbxEdit);
}

void BookMarkListItem::Awake()
{
    ViewEvents::SetText(lblgoto, ZR::Translate("common.goto"));
    if (auto link = linkCoord.Get())
        link->OnLinkHandler.Add([](int x, int y, int kid) {
            if (auto scenes = SceneProxy::Instance())
                scenes->GoToMap(x, y, kid, false, nullptr);
        });
}

void BookMarkListItem::SetData(const ZRClient::BookMarkPtr& mark, bool edit, bool isSelect)
{
    vo = mark;
    // A null mark leaves the old picture and mode standing, but vo is null by now, so Raise calls
    // no handler.
    if (!vo)
        return;
    if (auto sprite = icoType.Get())
        sprite->SetSpriteName("bm_" + BookMarkTypeStem(vo->type));
    ViewEvents::SetText(lblName, vo->name.Markup());
    if (auto link = linkCoord.Get())
        link->SetLinkText(vo->x, vo->y, vo->kingdomId);
    isEditMode = edit;
    if (auto check = cbxEdit.Get()) {
        ViewEvents::SetActive(cbxEdit, edit);
        // The tick lives on the bookmark, so a row filled again shows it: with edit on and
        // isSelect false, showDelete true still checks it.
        check->Set(edit && (isSelect || vo->showDelete), false);
    }
}

void BookMarkListItem::FlipCheck()
{
    // The check changes first because OnClickToggle reads it: an unticked row becomes ticked,
    // showDelete turns true and selectHandler runs.
    if (auto check = cbxEdit.Get())
        check->Set(!check->Value(), false);
    OnClickToggle();
}

void BookMarkListItem::Raise(const Handler& handler) const
{
    if (handler && vo)
        handler(vo);
}

void BookMarkListItem::OnClickItem()
{
    if (isEditMode)
        FlipCheck();
}

void BookMarkListItem::OnEdit()
{
    if (isEditMode)
        FlipCheck();
    else
        Raise(editHandler);
}

void BookMarkListItem::OnGoto()
{
    if (isEditMode)
        FlipCheck();
    else
        Raise(gotoMapHandler);
}

void BookMarkListItem::OnClickToggle()
{
    auto check = cbxEdit.Get();
    if (!check || !vo)
        return;
    vo->showDelete = check->Value();
    Raise(check->Value() ? selectHandler : deselectHandler);
}
