/*
 * Lays out the loading screen for the screen's shape and the game's language, and releases its
 * textures when it is destroyed. Start must place first and pick the logo second, since setLogos
 * goes by which logo object AdjustPosition left active.
 */
#include "app/startup/LoadingBG.h"
#include "content/LanguageManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/SystemServices.h"
#include "engine/render/Texture.h"

namespace {
std::shared_ptr<engine::UITexture> TextureOf(const engine::Weak<engine::SceneObject>& object)
{
    auto o = object.Get();
    return o ? o->GetComponent<engine::UITexture>() : nullptr;
}

void Release(const std::shared_ptr<engine::UITexture>& widget)
{
    if (widget && widget->MainTexture())
        widget->MainTexture()->Release();
}
}

void LoadingBG::Start()
{
    AdjustPosition();
    setLogos();
}

void LoadingBG::AdjustPosition()
{
    const int w = engine::Device::ScreenWidth();
    const int h = engine::Device::ScreenHeight();
    // The float casts keep the fraction: 1920 by 1200 gives 1.6 and counts as wide. A height of 0
    // counts as narrow and is never divided by.
    const bool wide = h > 0 && static_cast<float>(w) / static_cast<float>(h) >= WIDE_ASPECT;
    if (auto o = logo.Get())
        o->SetActive(wide);
    if (auto o = logo1.Get())
        o->SetActive(!wide);
    if (auto b = bg.Get()) {
        b->BottomAnchor.relative = 0;
        // Both layouts keep the two edges 1000 apart; the wide one sits 30 lower.
        b->BottomAnchor.absolute = wide ? -30 : 0;
        b->TopAnchor.relative = 0;
        b->TopAnchor.absolute = wide ? 970 : 1000;
        b->UpdateAnchors();
    }
}

void LoadingBG::setLogos()
{
    auto shown = logo.Get() && logo.Get()->ActiveSelf() ? TextureOf(logo) : TextureOf(logo1);
    if (!shown)
        return;
    auto uv = shown->UVRect();
    // Width and height stay as the scene builder set them: with its height of 0.3223, the
    // non-Chinese logo covers y from 0.6777 to 1.
    shown->SetUVRect({ 0, LanguageManager::isGameLangChinese() ? CHINESE_LOGO_Y : OTHER_LOGO_Y, uv.width, uv.height });
}

void LoadingBG::OnDestroy()
{
    Release(bg.Get());
    Release(TextureOf(logo));
    Release(TextureOf(logo1));
    engine::SystemServices::UnloadUnusedAssets();
}
