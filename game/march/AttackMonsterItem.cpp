/*
 * Shows one reward in a list row and opens a tip for it on request. initData stores the entry and
 * switches widgets by reward type: a resource uses the sprite and lblCount, an item uses the
 * texture and, if asked, lblNumber. ShowTooltip relies on the entry and border flag stored there,
 * so initData has to run first.
 */
#include "game/march/AttackMonsterItem.h"
#include "content/LanguageManager.h"
#include "core/logging/ZRLog.h"
#include "core/reward/DisplayLookups.h"
#include "core/utils/ExtraMethods.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "game/items/ItemProxy.h"
#include "game/items/ItemVO.h"
#include "ui/widgets/UIItemTip.h"
#include "ui/widgets/ViewEvents.h"

const engine::MethodTable& AttackMonsterItem::Methods() const
{
    static const engine::MethodTable t = engine::MethodTable::Of<AttackMonsterItem>(ViewListItem::Methods(), { { "ShowTooltip", &AttackMonsterItem::ShowTooltip } });
    return t;
}

void AttackMonsterItem::RemapReferences(const engine::ReferenceMap& map)
{
    ViewListItem::RemapReferences(map);
    map.Remap(_ico);
    map.Remap(_sprite);
    map.Remap(lblCount);
    map.Remap(lblNumber);
    map.Remap(border);
    map.Remap(imgQuality);
}

void AttackMonsterItem::initData(const std::shared_ptr<AttackMonsterItemVo>& entry, bool showBorder, bool displayCount)
{
    // Looked up by child name only while the reference is empty, so later calls skip the search. A
    // failure is logged and the rest of the row is still filled.
    if (!_ico.Get()) {
        auto* row = Object();
        auto child = row ? row->Find(ICO_CHILD) : nullptr;
        if (auto texture = child ? child->GetComponent<engine::UITexture>() : nullptr)
            _ico = texture;
        else
            ZRLog::Printf("-----Can't find child 'ico' in AttackMonsterItem!");
    }
    vo = entry;
    displayBorder = showBorder;
    // Switched off up front because only an item with displayCount turns it on again; a count from
    // an earlier entry would otherwise remain.
    ViewEvents::SetActive(lblNumber, false);
    ViewEvents::SetActive(border, showBorder);
    if (!vo)
        return;
    const bool rtl = LanguageManager::isGameLangRTL();
    if (vo->type == RewardType::RESOURCE) {
        ViewEvents::SetActive(_ico, false);
        if (auto sprite = _sprite.Get()) {
            ViewEvents::SetActive(sprite, true);
            sprite->SetSpriteName(vo->ico);
        }
        ViewEvents::SetActive(lblCount, true);
        ViewEvents::SetText(lblCount, ExtraMethods::FormatWithComma(vo->count));
    } else if (vo->type == RewardType::ITEM) {
        if (auto icon = _ico.Get()) {
            ViewEvents::SetActive(icon, true);
            // The texture may arrive after the icon is gone, so the callback holds it weakly and
            // then does nothing.
            const engine::Weak<engine::UITexture> target(icon);
            if (auto items = ItemProxy::Instance())
                items->loadItemIconTexture2D(
                    vo->ico,
                    [target](std::shared_ptr<engine::Texture> texture) {
                        if (auto t = target.Get())
                            t->SetMainTexture(std::move(texture));
                    },
                    this);
            // Right-to-left languages flip the icon with an x scale of -1. Writing 1 in the other
            // case clears an earlier flip.
            if (icon->Object())
                icon->Object()->SetLocalScale({ rtl ? -1.f : 1.f, 1, 1 });
        }
        ViewEvents::SetActive(_sprite, false);
        if (displayCount) {
            if (auto label = lblNumber.Get()) {
                ViewEvents::SetActive(label, true);
                label->SetText(ExtraMethods::FormatWithComma(vo->count));
                if (rtl && label->Object()) {
                    auto at = label->Object()->LocalPosition();
                    // Only x changes, so the label keeps its height and depth.
                    at.x = 0;
                    label->Object()->SetLocalPosition(at);
                }
            }
        }
        ViewEvents::SetActive(lblCount, false);
    }
    if (auto frame = imgQuality.Get()) {
        // Separate from the type branches: the frame depends on whether the entry carries an item.
        // Without one the texture is cleared, so an earlier item's background does not linger.
        if (vo->item) {
            frame->SetMainTexture(ItemProxy::loadIcoBGTexture(*vo->item));
            frame->SetColor(Utils::getQualityColor(vo->item->quality()));
        } else {
            frame->SetMainTexture(nullptr);
        }
    }
}

void AttackMonsterItem::ShowTooltip()
{
    // Rows initialised without a border give no tip.
    if (!displayBorder || !vo)
        return;
    auto icon = _ico.Get();
    if (!icon || !icon->Object())
        return;
    engine::Camera* camera = engine::UICamera::CurrentCamera();
    // Owns the camera found by layer until the function ends, since the raw pointer alone would
    // not keep it alive. It is used only when UICamera has no current camera.
    std::shared_ptr<engine::Camera> layerCamera;
    if (!camera) {
        layerCamera = engine::Camera::FindForLayer(icon->Object()->Layer());
        camera = layerCamera.get();
    }
    if (!camera)
        return;
    // The tip is placed in screen coordinates, so the icon's world position is converted first.
    const auto screen = camera->WorldToScreenPoint(icon->Object()->Position());
    // An entry without an item still opens the tip, with empty name and description.
    UIItemTip::Show(vo->item ? vo->item->name() : std::string(), vo->item ? vo->item->desc() : std::string(), 0, screen.x, screen.y, screen.z, false, nullptr);
}
