/*
 * Fills one cell of the store grid from a catalogue offer and turns a tap on it into a call for
 * the buy window. initUI finds the labels that are not set yet, and setData then writes the offer
 * into them and starts the load of the picture. The id that setData stores links the parts: the
 * price lookup and both taps read it later. The labels are held weakly, and a write to a missing
 * one is skipped.
 */
#include "game/items/StoreItem.h"
#include "content/LanguageManager.h"
#include "content/tables/ItemTables.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/StoreProxy.h"
#include "game/items/StoreVO.h"

namespace {

// Takes null, so a failed child lookup can be passed straight in and comes out as a null label.
std::shared_ptr<engine::UILabel> LabelAt(const std::shared_ptr<engine::SceneObject>& object)
{
    return object ? object->GetComponent<engine::UILabel>() : nullptr;
}

void SetText(const engine::Weak<engine::UILabel>& field, const std::string& text)
{
    if (auto label = field.Get())
        label->SetText(text);
}

}

const engine::MethodTable& StoreItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<StoreItem>(GridItem::Methods(), {
        { "onClickItem", &StoreItem::onClickItem },
        { "onClickBuy", &StoreItem::onClickBuy },
    });
    return t;
}

// Labels that are already set are kept, so a repeated call searches only for the empty ones. The
// number and the price are looked up under the body, the name under the cell itself. A label that
// is not found is logged and the setup goes on without it.
void StoreItem::initUI(const std::shared_ptr<engine::SceneObject>& parent)
{
    GridItem::initUI(parent);
    auto* cell = Object();
    if (!cell)
        return;
    auto holder = body.Get();
    if (!number.Get()) {
        if (auto label = LabelAt(holder ? holder->Find("number") : nullptr))
            number = label;
        else
            ZRLog::Printf("-----Can't find child 'number' in StoreItem!");
    }
    if (!name.Get()) {
        if (auto label = LabelAt(cell->Find("name")))
            name = label;
        else
            ZRLog::Printf("-----Can't find child 'name' in StoreItem!");
    }
    if (!price.Get()) {
        auto button = holder ? holder->Find("ZR-ValueButton") : nullptr;
        if (auto label = LabelAt(button ? button->Find("number_label") : nullptr))
            price = label;
        else
            ZRLog::Printf("-----Can't find child 'ZR-ValueButton' in StoreItem!");
    }
    if (parent)
        cell->SetParent(parent, false);
    cell->ResetTransform();
}

void StoreItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record)
{
    data = record;
    if (auto* cell = Object()) {
        cell->SetActive(true);
        if (parent)
            cell->SetParent(parent, false);
    }
}

void StoreItem::setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClient::StoreVO>& offer)
{
    // The cast picks the overload for plain records. Passing the offer as it is would call this
    // same method again without end.
    setData(parent, std::static_pointer_cast<ZRClientVO>(offer));
    auto* cell = Object();
    // An offer without a table row is still kept as the record and the cell is active, but the id,
    // the picture and the texts stay as they were.
    if (!cell || !offer || !offer->storeGds())
        return;
    const int32_t id = offer->storeGds()->ID;
    cell->SetName(std::to_string(id));
    auto items = ItemProxy::Instance();
    auto item = items ? items->getGdsItemRecord(id) : nullptr;
    // Must come before the price is set below, since that lookup goes by Id().
    SetId(item ? item->id() : id);
    if (items && item) {
        // The callback holds the cell weakly: a load in progress does not keep the cell alive, and
        // a texture that arrives after the cell is gone is dropped.
        const engine::Weak<StoreItem> self(std::static_pointer_cast<StoreItem>(shared_from_this()));
        items->loadItemIconTexture2D(
            item->getIcoPath(),
            [self](std::shared_ptr<engine::Texture> texture) {
                if (auto me = self.Get())
                    me->setIco(std::move(texture));
            },
            this);
    }
    if (LanguageManager::isGameLangRTL())
        if (auto ico = _ico.Get(); ico && ico->Object()) {
            // Sets x to -1 instead of negating it, so filling the same cell again does not flip
            // the picture back: 1 becomes -1, and -1 stays -1.
            const auto scale = ico->Object()->LocalScale();
            ico->Object()->SetLocalScale({ -1, scale.y, scale.z });
        }
    setName(item ? item->name() : std::string());
    // A catalogue offer is no held stack: its count is 0.
    setNumber(item ? item->count : 0);
    // Looked up in the store table by id, not read from the offer; an id without a row there shows
    // 0.
    setPrice(StoreProxy::getStorePrice(Id()));
}

void StoreItem::setName(const std::string& text) { SetText(name, text); }

void StoreItem::setNumber(int32_t count) { SetText(number, ExtraMethods::FormatWithComma(count)); }

void StoreItem::setPrice(int32_t value) { SetText(price, ExtraMethods::FormatWithComma(value)); }

void StoreItem::onClickItem()
{
    if (auto items = ItemProxy::Instance())
        items->showBuyItemWindow(Id());
}

void StoreItem::onClickBuy() { onClickItem(); }

// Each label field has to be listed here. One left out would keep its old target, and initUI would
// not replace it, because it searches only for labels that are empty.
void StoreItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(number);
    map.Remap(name);
    map.Remap(price);
}
