/*
 * Fills and supplies the rows of the obtain dialog. RowOf is the way in: it checks the index, gets
 * a row from the list and passes the item to SetData, which writes every widget it can find. A
 * missing widget is skipped, so a template may leave some out.
 */
#include "game/items/ObtainItem.h"
#include "content/LanguageManager.h"
#include "core/reward/DisplayLookups.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ListRows.h"

namespace {

// Switches both backgrounds on each fill, because a reused row may still show the one from its
// former index.
void ShowOnly(const engine::Weak<engine::UISprite>& shown, const engine::Weak<engine::UISprite>& hidden)
{
    if (auto s = shown.Get(); s && s->Object())
        s->Object()->SetActive(true);
    if (auto s = hidden.Get(); s && s->Object())
        s->Object()->SetActive(false);
}

}

void ObtainItem::SetData(const ItemPtr& vo, int index)
{
    data = vo;
    itemIndex = index;
    // A null item is recorded, but the widgets keep what they showed before.
    if (!vo)
        return;
    if (auto label = lblName.Get())
        label->SetText(vo->name());
    if (auto label = lblNum.Get())
        label->SetText(std::to_string(vo->count) + std::string(COUNT_SUFFIX));
    const auto picture = icon.Get();
    if (auto items = ItemProxy::Instance(); items && picture) {
        // The callback holds the picture weakly, since the texture may arrive after the row is
        // gone.
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            vo->getIcoPath(),
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    // A scale of -1 in x mirrors the picture in right-to-left languages.
    if (picture && picture->Object() && LanguageManager::isGameLangRTL())
        picture->Object()->SetLocalScale({ -1, 1, 1 });
    if (auto frame = icon_quality.Get()) {
        frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*vo));
        frame->SetColor(Utils::getQualityColor(vo->quality()));
    }
    if (index % 2 == 0)
        ShowOnly(odd, even);
    else
        ShowOnly(even, odd);
}

// Points a cloned row's references at its own widgets. A new widget field must be added here too,
// or the clones would write to the template's widget.
void ObtainItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(icon_quality);
    map.Remap(lblNum);
    map.Remap(lblName);
    map.Remap(odd);
    map.Remap(even);
}

std::shared_ptr<ObtainItem> ObtainItem::RowOf(ZRListView& list, const engine::Weak<ObtainItem>& rowTemplate, const std::vector<ItemPtr>& items, int index)
{
    // Checked before ShownRow, so a bad index takes no row from the list.
    if (index < 0 || static_cast<size_t>(index) >= items.size())
        return nullptr;
    auto row = ShownRow(list, rowTemplate);
    if (row)
        row->SetData(items[static_cast<size_t>(index)], index);
    return row;
}
