#include "game/purchase/PackPicture.h"
#include "content/bundles/Bundles.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/purchase/PaymentProxy.h"
#include <typeinfo>
#include <utility>

void PackPicture::Show(const std::shared_ptr<engine::SceneObject>& row, const std::shared_ptr<engine::UITexture>& texture, const std::string& picture)
{
    if (!texture)
        return;
    const std::string name = picture.empty() ? std::string() : picture + "_l";
    // Shown already, or on its way: another load would take a second use.
    if (!name.empty() && name == m_name)
        return;
    texture->SetMainTexture(nullptr);
    const std::string before = std::exchange(m_name, name);
    const auto owner = std::exchange(m_owner, name.empty() ? ZR::AssetBundles::AssetOwner() : ZR::AssetBundles::AssetOwner(row));
    PaymentProxy::setLargeAssetBundleTexture(row, texture, picture);
    // Let go after the new one is asked for, so that nothing shared by both unloads between.
    if (!before.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(before, typeid(engine::Texture2D), owner, true);
}

void PackPicture::Release()
{
    if (!m_name.empty())
        ZR::AssetBundles::Bundles::Instance().UnloadAsset(m_name, typeid(engine::Texture2D), m_owner, true);
    m_name.clear();
}
