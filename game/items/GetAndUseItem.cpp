#include "game/items/GetAndUseItem.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"

namespace {

template <typename T>
void BindChild(engine::SceneObject& row, engine::Weak<T>& field, const char* name)
{
    if (field.Get())
        return;
    auto child = row.Find(name);
    auto widget = child ? child->template GetComponent<T>() : nullptr;
    if (!widget) {
        ZRLog::PrintfError("GetAndUseItem: the row has no \"" + std::string(name) + "\"");
        return;
    }
    field = widget;
}

}

const engine::MethodTable& GetAndUseItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GetAndUseItem>(ViewListItem::Methods(), { { "onClick", &GetAndUseItem::onClick } });
    return t;
}

void GetAndUseItem::initUI()
{
    auto* row = Object();
    if (!row)
        return;
    BindChild(*row, number, "number");
    BindChild(*row, _ico, "ico");
    if (!select.Get()) {
        if (auto child = row->Find("select"))
            select = child;
        else
            ZRLog::PrintfError("GetAndUseItem: the row has no \"select\"");
    }
    if (!dragScroll.Get())
        dragScroll = row->GetComponent<engine::UIDragScrollView>();
    row->SetLocalPosition({ 0, 0, 0 });
    row->SetLocalScale({ 1, 1, 1 });
}

void GetAndUseItem::initData(const ItemPtr& record, bool isDrag)
{
    itemVO = record;
    data = record;
    if (!record)
        return;
    ID = record->id();
    if (auto* row = Object())
        row->SetName(std::to_string(ID));
    const auto picture = _ico.Get();
    auto items = ItemProxy::Instance();
    if (items && picture) {
        const engine::Weak<engine::UITexture> target(picture);
        items->loadItemIconTexture2D(
            record->getIcoPath(),
            [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            },
            this);
    }
    if (LanguageManager::isGameLangRTL()) {
        if (picture && picture->Object()) {
            const auto scale = picture->Object()->LocalScale();
            picture->Object()->SetLocalScale({ -1, scale.y, scale.z });
        }
        if (auto label = number.Get(); label && label->Object()) {
            const auto at = label->Object()->LocalPosition();
            label->Object()->SetLocalPosition({ RTL_NUMBER_X, at.y, at.z });
        }
    }
    setNumber(items ? items->getPlayerItemCount(ID) : 0);
    setSelect(false);
    if (auto drag = dragScroll.Get())
        drag->SetEnabled(isDrag);
}

void GetAndUseItem::setNumber(int32_t count)
{
    auto label = number.Get();
    if (!label || !label->Object())
        return;
    label->Object()->SetActive(count > 0);
    if (count > 0)
        label->SetText(ExtraMethods::FormatWithComma(count));
}

void GetAndUseItem::setSelect(bool on)
{
    if (auto highlight = select.Get())
        highlight->SetActive(on);
}

void GetAndUseItem::onClick()
{
    if (auto* row = Object())
        row->SendMessageUpwards("clickItem", std::to_string(ID));
}

void GetAndUseItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(number);
    map.Remap(select);
    map.Remap(dragScroll);
    map.Remap(_ico);
}
