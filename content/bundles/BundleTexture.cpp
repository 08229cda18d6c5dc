/*
 * Asks Bundles for a Texture2D and, when the answer holds no object, loads the built-in texture
 * instead, so the caller handles both sources in one callback.
 */
#include "content/bundles/BundleTexture.h"
#include "content/bundles/Bundles.h"
#include "core/logging/ZRLog.h"
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include <typeinfo>

namespace ZR::AssetBundles {

void LoadBundleTexture(const std::string& assetName, const std::string& fallbackPath,
    std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner)
{
    // A given component that no shared_ptr holds leaves this empty; the HUD is not tried in its
    // place.
    AssetOwner holder;
    if (owner) {
        if (auto self = owner->weak_from_this().lock())
            holder = self;
    } else if (const auto chrome = Service<IChrome>::Get()) {
        if (auto* hud = chrome->Object())
            if (auto self = hud->weak_from_this().lock())
                holder = self;
    }
    // The strings are captured by copy because the answer may come after this call has returned
    // and the caller's strings are gone.
    Bundles::Instance().LoadAsset(holder, assetName, typeid(engine::Texture2D),
        [assetName, fallbackPath, callback = std::move(callback)](const AssetObject& object) {
            std::shared_ptr<engine::Texture> texture;
            if (!object) {
                texture = engine::Resources::Load<engine::Texture2D>(fallbackPath);
            } else {
                texture = object.As<engine::Texture2D>();
                ZRLog::Printf("obj.name:" + (texture ? texture->Name() : assetName));
            }
            if (callback && texture)
                callback(texture);
        });
}

}
