/*
 * Draws one reward cell and opens its tooltip. SetData shows either the texture, loaded through a
 * callback, or the sprite, and keeps the name and description that OnPress later shows. Cells are
 * refilled for other rewards, so each fill gets a number by which a late picture is recognised.
 */
#include "game/war/ThroneTitleInfoGiftGridItem.h"
#include "content/LanguageManager.h"
#include "core/widgets/WidgetHelpers.h"
#include "engine/ReferenceMap.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "ui/widgets/UIItemTip.h"
#include "ui/widgets/ViewEvents.h"
#include <utility>

const engine::MethodTable& ThroneTitleInfoGiftGridItem::Methods() const
{
    using V = ThroneTitleInfoGiftGridItem;
    static const engine::MethodTable t = engine::MethodTable::Of<V>(Component::Methods(), { { "OnPress", &V::OnPress } });
    return t;
}

void ThroneTitleInfoGiftGridItem::SetData(const RewardParseData& record)
{
    // Raised for sprite rewards too, so a texture still loading from an earlier fill is refused
    // even when this fill loads none.
    ++m_fill;
    const auto* icon = std::any_cast<std::string>(&record.icon);
    if (record.isTexture.value_or(false)) {
        ViewEvents::SetActive(sprite, false);
        ViewEvents::SetActive(texture, true);
        if (auto t = texture.Get()) {
            // Clears the earlier reward's picture, which would otherwise stay visible until the
            // new one arrives.
            t->SetMainTexture(nullptr);
            // Mirrored horizontally for right-to-left languages; the scale is written in both
            // cases, so a reused cell never keeps the wrong one.
            t->Object()->SetLocalScale(LanguageManager::isGameLangRTL() ? engine::Vector3 { -1, 1, 1 } : engine::Vector3 { 1, 1, 1 });
        }
        const engine::Weak<ThroneTitleInfoGiftGridItem> me(std::static_pointer_cast<ThroneTitleInfoGiftGridItem>(shared_from_this()));
        const uint64_t fill = m_fill;
        Utils::LoadRewardTexture(
            record.type, record.icon,
            [me, fill](std::shared_ptr<engine::Texture> loaded) {
                auto cell = me.Get();
                // Example: a load started at fill 3 returns after the cell was filled again as 4;
                // 3 differs from 4, so the picture is dropped.
                if (!cell || cell->IsDestroyed() || cell->m_fill != fill)
                    return;
                if (auto t = cell->texture.Get())
                    t->SetMainTexture(std::move(loaded));
            },
            this);
    } else {
        ViewEvents::SetActive(texture, false);
        ViewEvents::SetActive(sprite, true);
        if (auto s = sprite.Get()) {
            s->SetSpriteName(icon ? *icon : std::string());
            // Has to follow the sprite name, since the size is taken from the sprite now set.
            s->MakePixelPerfect();
        }
    }
    ViewEvents::SetText(lblCount, record.count ? std::to_string(*record.count) : std::string());
    if (LanguageManager::isGameLangRTL())
        if (auto l = lblCount.Get(); l && l->Object()) {
            auto at = l->Object()->LocalPosition();
            at.x = RTL_COUNT_X;
            l->Object()->SetLocalPosition(at);
        }
    tipName = record.name.value_or("");
    const auto* desc = std::any_cast<std::string>(&record.desc);
    tipDesc = desc ? *desc : std::string();
}

void ThroneTitleInfoGiftGridItem::OnPress(bool pressed)
{
    // Only the press opens the tooltip; the release is ignored.
    if (!pressed)
        return;
    std::shared_ptr<engine::UIWidget> icon;
    // SetData leaves just one of the two widgets active, so the texture's own active flag tells
    // which icon is on display.
    if (auto t = texture.Get(); t && t->Object() && t->Object()->ActiveSelf())
        icon = t;
    else if (auto s = sprite.Get())
        icon = s;
    if (!icon || !icon->Object())
        return;
    auto point = icon->Object()->Position();
    // Lifts the point by half the icon's height, scaled from widget units to world units, so the
    // tooltip is anchored above the icon's position.
    point.y += Utils::getChromeUIRootScale() * static_cast<float>(icon->Height()) * 0.5f;
    engine::Camera* camera = engine::UICamera::CurrentCamera();
    std::shared_ptr<engine::Camera> layerCamera;
    if (!camera) {
        // Pressed from code rather than a touch: the camera that draws the icon.
        layerCamera = engine::Camera::FindForLayer(icon->Object()->Layer());
        camera = layerCamera.get();
    }
    if (!camera)
        return;
    const auto screen = camera->WorldToScreenPoint(point);
    UIItemTip::Show(tipName, tipDesc, 0, screen.x, screen.y, screen.z, true, nullptr);
}

void ThroneTitleInfoGiftGridItem::RemapReferences(const engine::ReferenceMap& map)
{
    Component::RemapReferences(map);
    map.Remap(sprite);
    map.Remap(texture);
    map.Remap(lblCount);
}
