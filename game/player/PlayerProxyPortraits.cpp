// The player's portraits: the small icon and the animated portrait.
#include "content/bundles/BundleTexture.h"
#include "content/bundles/Bundles.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/UITexture.h"
#include "game/player/PlayerProxy.h"
#include "net/transport/NetIndicatorManager.h"
#include "net/transport/NetIndicatorVO.h"
#include <typeinfo>
#include <utility>

// Fetches portraits by number: a built-in default icon at once, a small icon through the bundles,
// or an animated template set up in place of a flat picture. The two portrait loads finish through
// callbacks, so what they need later travels with the request. For the animated one, the indicator
// name links the two halves: the request shows the indicator and the arrival hides it under that
// same name.
std::shared_ptr<engine::Texture> PlayerProxy::loadDefaultIcon() { return engine::Resources::Load<engine::Texture2D>(std::string(DEFAULT_ICON_PATH)); }

void PlayerProxy::loadIconTexture(int32_t avatar, engine::Component* owner, std::function<void(std::shared_ptr<engine::Texture>)> callback)
{
    // The caller always has something to show while the portrait loads.
    if (callback)
        callback(loadDefaultIcon());
    // The bundle key is the file name part of the path: avatar 7 gives
    // "Textures/hero/ico/hero_ico_7" and the key "hero_ico_7".
    const std::string path = getIcoPath(avatar);
    // The callback is moved only here, after its first call with the default icon; it must accept
    // being called a second time.
    ZR::AssetBundles::LoadBundleTexture(path.substr(path.rfind('/') + 1), path, std::move(callback), owner);
}

void PlayerProxy::LoadHeroAvatarAnimated(int32_t avatar, const std::shared_ptr<engine::SceneObject>& indictor,
    const std::shared_ptr<engine::UITexture>& avatarTexture, engine::Vector3 localPosition, engine::Vector3 localScale,
    std::function<void(const std::shared_ptr<engine::SceneObject>&)> callback, const std::string& indictorName, const std::string& layer)
{
    if (!avatarTexture || !avatarTexture->Object())
        return;
    auto* picture = avatarTexture->Object();
    picture->SetActive(false);
    // The portrait becomes a sibling of the picture, not its child, since the picture has just
    // been switched off.
    const std::shared_ptr<engine::SceneObject> place = picture->ParentPtr();

    auto busy = std::make_shared<NetIndicatorVO>();
    busy->trigger = indictor;
    busy->POS = INDICATOR_POS::CUSTOM;
    busy->Mask = false;
    NetIndicatorManager::Instance().ShowIndicator(indictorName, busy);

    const std::string key = std::string(ANIMATED_AVATAR_KEY_PREFIX) + std::to_string(avatar);
    ZR::AssetBundles::AssetOwner owner;
    if (place)
        owner = place;
    // Held weakly, so a pending load does not keep the place alive after its view has gone.
    const engine::Weak<engine::SceneObject> parent(place);
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, key, typeid(engine::Template),
        [parent, indictorName, layer, localPosition, localScale, callback = std::move(callback)](const ZR::AssetBundles::AssetObject& object) {
            const auto tmpl = object.As<engine::Template>();
            if (!tmpl)
                return;
            // Hidden before the parent is checked, so the indicator also goes when the place no
            // longer exists.
            NetIndicatorManager::Instance().HideIndicator(indictorName);
            const auto at = parent.Get();
            if (!at || at->IsDestroyed())
                return;
            auto instance = engine::SceneObject::Instantiate(*tmpl);
            instance->SetName(tmpl->name);
            // An unknown layer name gives a negative number, and the instance then keeps its
            // template's layer.
            if (const int number = engine::Layers::NameToLayer(layer); number >= 0)
                instance->SetLayer(number);
            instance->SetParent(at, false);
            // The reset comes before position and scale, which it would otherwise wipe out.
            instance->ResetTransform();
            instance->SetLocalPosition(localPosition);
            instance->SetLocalScale(localScale);
            if (callback)
                callback(instance);
        });
}
