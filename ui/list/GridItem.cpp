/*
 * Runs one grid cell that shows either its body with the icon or its description. initUI looks up
 * the child parts and has to run before the icon or description is used, unless those references
 * were set beforehand. onItemDesc then flips between the two views, reading the current one from
 * the description part's active state and not from a flag of its own.
 */
#include "ui/list/GridItem.h"
#include "core/logging/ZRLog.h"
#include "core/services/IItemDisplay.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

const engine::MethodTable& GridItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<GridItem>(Component::Methods(), {
        { "onItemDesc", &GridItem::onItemDesc },
        { "showDesc", &GridItem::showDesc },
        { "hideDesc", &GridItem::hideDesc },
    });
    return t;
}

void GridItem::initUI(const std::shared_ptr<engine::SceneObject>&)
{
    auto* cell = Object();
    if (!cell)
        return;
    if (!_ico.Get()) {
        auto holder = body.Get();
        // With a body set, only the body is searched; the cell itself is searched just when there
        // is no body.
        auto ico = holder ? holder->Find("ico") : cell->Find("ico");
        auto texture = ico ? ico->GetComponent<engine::UITexture>() : nullptr;
        if (texture)
            _ico = texture;
        else
            ZRLog::Printf("-----Can't find child 'ico' in PlayerItem!");
    }
    if (!desc.Get()) {
        if (auto part = cell->Find("desc")) {
            desc = part;
            auto text = part->Find("text");
            if (auto label = text ? text->GetComponent<engine::UILabel>() : nullptr)
                descText = label;
            // Hidden only when first found, so a repeated initUI leaves an open description open.
            part->SetActive(false);
        }
    }
}

void GridItem::setIco(std::shared_ptr<engine::Texture> texture)
{
    if (auto ico = _ico.Get())
        ico->SetMainTexture(std::move(texture));
}

bool GridItem::isDescShowed() const
{
    auto part = desc.Get();
    return part && part->ActiveSelf();
}

void GridItem::showDesc()
{
    auto part = desc.Get();
    if (!part)
        return;
    part->SetActive(true);
    if (auto label = descText.Get()) {
        auto items = IItemDisplay::Instance();
        // The text is fetched at each showing, so an id set while the description is open appears
        // the next time it is shown. Without the item service the text is empty.
        label->SetText(items ? items->itemDesc(_id) : std::string());
    }
    if (auto b = body.Get())
        b->SetActive(false);
}

void GridItem::hideDesc()
{
    auto part = desc.Get();
    if (!part)
        return;
    part->SetActive(false);
    if (auto b = body.Get())
        b->SetActive(true);
}

void GridItem::onItemDesc()
{
    if (!desc.Get())
        return;
    if (isDescShowed())
        hideDesc();
    else
        showDesc();
}

// Each reference is passed on by name, so a new reference field needs its own line here.
void GridItem::RemapReferences(const engine::ReferenceMap& map)
{
    map.Remap(body);
    map.Remap(_ico);
    map.Remap(desc);
    map.Remap(descText);
}
