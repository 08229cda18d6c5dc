/*
 * Fills one advice row from its entry and flips the row between two faces, the body and the
 * description. SetData stores the entry in helpVO, which the click handlers read later, so
 * ClickGoto sends nothing until a non-null entry is set. The handlers are listed by name in
 * Methods. Widgets are held by weak references, and a missing one is skipped.
 */
#include "game/quest/HelperViewItem.h"
#include "core/utils/Translate.h"
#include "engine/ReferenceMap.h"
#include "engine/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include <any>

namespace {

// Takes a scene object itself or a component, for which it switches the object that owns it.
template <typename T>
void SetShown(const engine::Weak<T>& w, bool on)
{
    auto p = w.Get();
    engine::SceneObject* o = nullptr;
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        o = p.get();
    else
        o = p ? p->Object() : nullptr;
    if (o)
        o->SetActive(on);
}

}

void HelperViewItem::Awake()
{
    if (auto label = lblGoto.Get())
        label->SetText(ZR::Translate("common.goto"));
}

void HelperViewItem::SetData(const ZRView::HelperVOPtr& vo)
{
    helpVO = vo;
    data = vo;
    // A null entry clears helpVO but leaves the texts, picture and buttons as they were.
    if (!vo)
        return;
    if (auto label = lblBodyDesc.Get())
        label->SetText(vo->desc());
    if (auto texture = ico.Get())
        texture->SetMainTexture(engine::Resources::Load<engine::Texture>(vo->icoPath()));
    // The button and the notice exclude each other. When isLimit and isLock both hold, the limit
    // text wins.
    const bool closed = vo->isLimit() || vo->isLock;
    SetShown(btnGoto, !closed);
    SetShown(lblTips, closed);
    if (closed)
        if (auto label = lblTips.Get())
            label->SetText(ZR::Translate(vo->isLimit() ? "dialog.helper.max" : "dialog.helper.lock"));
}

void HelperViewItem::ClickGoto()
{
    if (auto* o = Object(); o && helpVO)
        o->SendMessageUpwards("Goto", helpVO);
}

void HelperViewItem::ClickDesc()
{
    // Flips the faces: the body is hidden before the detail text appears, and the next click
    // brings the body back.
    if (IsBodyVisible()) {
        HideBody();
        SetShown(desc, true);
        if (auto label = lblDesc.Get(); label && helpVO)
            label->SetText(helpVO->detail());
    } else {
        SetShown(desc, false);
        ShowBody();
    }
}

void HelperViewItem::OnClickBody()
{
    if (!IsBodyVisible())
        ShowBody();
}

void HelperViewItem::ShowBody() { SetShown(body, true); }

void HelperViewItem::HideBody() { SetShown(body, false); }

bool HelperViewItem::IsBodyVisible() const
{
    auto o = body.Get();
    return o && o->ActiveSelf();
}

const engine::MethodTable& HelperViewItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<HelperViewItem>(ViewListItem::Methods(),
        { { "ClickGoto", &HelperViewItem::ClickGoto }, { "ClickDesc", &HelperViewItem::ClickDesc },
            { "OnClickBody", &HelperViewItem::OnClickBody } });
    return t;
}

void HelperViewItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(desc);
    map.Remap(lblDesc);
    map.Remap(body);
    map.Remap(lblGoto);
    map.Remap(ico);
    map.Remap(lblBodyDesc);
    map.Remap(btnGoto);
    map.Remap(lblTips);
}
