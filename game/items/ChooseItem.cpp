/*
 * Fills one row of the choose-item list from an entry and reports taps on it. SetData stores the
 * row's position, sets the marker, then lays the row out as an item or a resource, depending on
 * the entry's first number. A tap sends the stored position up the object tree to the dialog,
 * which answers by calling ShowSelected on the rows concerned.
 */
#include "game/items/ChooseItem.h"
#include "content/LanguageManager.h"
#include "content/resources/ResourceManager.h"
#include "core/reward/DisplayLookups.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include <algorithm>
#include <climits>
#include <memory>

namespace {

void SetShown(engine::SceneObject* object, bool on)
{
    if (object)
        object->SetActive(on);
}

template <typename W>
void Show(const engine::Weak<W>& widget, bool on)
{
    if (auto w = widget.Get())
        SetShown(w->Object(), on);
}

void Place(const engine::Weak<engine::UILabel>& label, engine::Vector3 at, int width)
{
    // Both layouts pass their own position and width, so a row refilled with the other kind does
    // not keep the earlier places.
    if (auto l = label.Get(); l && l->Object()) {
        l->Object()->SetLocalPosition(at);
        l->SetWidth(width);
    }
}

void Mirror(engine::SceneObject* object)
{
    // Sets a fixed scale instead of flipping the current one, so filling the row again leaves it
    // mirrored.
    if (object && LanguageManager::isGameLangRTL())
        object->SetLocalScale({ -1, 1, 1 });
}

}

const engine::MethodTable& ChooseItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<ChooseItem>(ViewListItem::Methods(), { { "OnClickSelect", &ChooseItem::OnClickSelect } });
    return t;
}

void ChooseItem::ShowSelected(bool on) { SetShown(selected.Get().get(), on); }

void ChooseItem::SetData(const std::vector<int32_t>& entry, int32_t count, int32_t at, int32_t selectedIndex)
{
    index = at;
    itemIndex = at;
    ShowSelected(at == selectedIndex);
    if (entry.size() >= 3) {
        // Three boxes with the entry {1, 25, 200} give 600. The product is 64 bits wide because
        // two int32 values can exceed int32.
        const int64_t amount = int64_t { count } * entry[2];
        if (entry[0] == KIND_ITEM) {
            Show(icon, true);
            Show(res, false);
            Place(lblName, { 140, -35, 0 }, 288);
            Place(lblNum, { 70, -35, 0 }, 64);
            // The item record takes a 32-bit count, hence the clamp; the label below prints the
            // unclamped amount.
            auto item = std::make_shared<ZRClient::ItemVO>(entry[1], static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
            if (auto l = lblName.Get())
                l->SetText(item->name());
            const auto picture = icon.Get();
            if (auto items = ItemProxy::Instance(); items && picture) {
                // Held weakly, since the texture may arrive after the row's widget is gone.
                const engine::Weak<engine::UITexture> target(picture);
                items->loadItemIconTexture2D(
                    item->getIcoPath(),
                    [target](std::shared_ptr<engine::Texture> texture) {
                        if (auto t = target.Get())
                            t->SetMainTexture(std::move(texture));
                    },
                    this);
            }
            Mirror(picture ? picture->Object() : nullptr);
            if (auto frame = icon_quality.Get()) {
                frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*item));
                frame->SetColor(Utils::getQualityColor(item->quality()));
            }
        } else if (entry[0] == KIND_RESOURCE) {
            Show(icon, false);
            Show(res, true);
            Place(lblName, { 230, -35, 0 }, 198);
            Place(lblNum, { 160, -35, 0 }, 154);
            if (auto l = lblName.Get())
                l->SetText(Utils::getResourceTypeName(entry[1]));
            if (auto sprite = res.Get()) {
                sprite->SetSpriteName(ResourceManager::Instance().GetResourceIco(entry[1]));
                Mirror(sprite->Object());
            }
        }
        if (auto l = lblNum.Get())
            l->SetText(std::to_string(amount) + "  x");
    }
    // Positions start at 0, so the first row, at 0, gets the odd background and the second the
    // even one.
    Show(odd, at % 2 == 0);
    Show(even, at % 2 != 0);
}

void ChooseItem::OnClickSelect()
{
    if (auto* object = Object())
        object->SendMessageUpwards("OnSelect", index);
}

void ChooseItem::RemapReferences(const engine::ReferenceMap& map)
{
    // The list works with copies of a template row. A widget reference left out here would not be
    // remapped to the copy's own widget, so a new reference member needs its line too.
    ViewListItem::RemapReferences(map);
    map.Remap(icon);
    map.Remap(icon_quality);
    map.Remap(res);
    map.Remap(lblNum);
    map.Remap(lblName);
    map.Remap(odd);
    map.Remap(even);
    map.Remap(selected);
}
