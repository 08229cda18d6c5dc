#include "game/alliance/AllianceResearchItem.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/UILabel.h"
#include "game/alliance/AllianceResearchProxy.h"
#include "game/alliance/AllianceResearchVO.h"
#include <string>

const engine::MethodTable& AllianceResearchItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AllianceResearchItem>(GridItem::Methods(), { { "OnClick", &AllianceResearchItem::OnClick } });
    return t;
}

void AllianceResearchItem::RemapReferences(const engine::ReferenceMap& map)
{
    GridItem::RemapReferences(map);
    map.Remap(lblName);
    map.Remap(lblLevel);
}

void AllianceResearchItem::SetData(const std::shared_ptr<ZRClient::AllianceResearchVO>& record)
{
    vo = record;
    if (!vo)
        return;
    SetId(vo->id);
    auto proxy = AllianceResearchProxy::Instance();
    const int32_t level = proxy ? proxy->getAllianceResearchLevel(vo->id, vo->Type) : 0;
    if (auto name = lblName.Get())
        name->SetText(vo->Name);
    if (auto label = lblLevel.Get())
        label->SetText(std::to_string(level) + "/" + std::to_string(AllianceResearchProxy::getResearchMaxLevel(vo->id)));
    if (proxy) {
        const engine::Weak<AllianceResearchItem> self(std::static_pointer_cast<AllianceResearchItem>(shared_from_this()));
        proxy->loadIconTexture2D(vo->id, [self](std::shared_ptr<engine::Texture> texture) {
            if (auto cell = self.Get())
                cell->setIco(std::move(texture));
        }, this);
    }
}

void AllianceResearchItem::OnClick()
{
    if (vo)
        if (auto* object = Object())
            object->SendMessageUpwards(std::string(CLICK_MESSAGE), vo);
}
