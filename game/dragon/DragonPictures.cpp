// The dragons' names, picture paths, picture loaders and models.
#include "content/bundles/BundleTexture.h"
#include "content/bundles/Bundles.h"
#include "core/utils/Translate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "game/dragon/DragonProxy.h"
#include <string>
#include <typeinfo>

namespace {

std::string Of(const char* prefix, int64_t key) { return prefix + std::to_string(key); }

// The placeholder at once, then the bundle's picture or the built-in one. A missing
// built-in picture reaches no callback.
void LoadPicture(int64_t key, const std::string& assetName, const std::string& fallbackPath, const std::string& placeholder,
    DragonProxy::TextureCallback callback, engine::Component* owner)
{
    // A negative key ends here without any call, so the caller's old picture stays;
    // loadDragonPrefab, in contrast, reports null.
    if (key < 0)
        return;
    // The callback can run twice, now with the placeholder and later with the real picture, so it
    // must accept being overwritten. If the placeholder itself does not load, this first call is
    // left out.
    if (callback)
        if (auto shown = DragonProxy::loadTexture(placeholder))
            callback(std::move(shown));
    // The callback is moved away only here, after its use for the placeholder.
    ZR::AssetBundles::LoadBundleTexture(assetName, fallbackPath, std::move(callback), owner);
}

}

// The name is a translation key built from the type: type 2 asks for "dragon.2.name".
std::string DragonProxy::getDragonTypeName(int32_t dragonType) { return ZR::Translate("dragon." + std::to_string(dragonType) + ".name"); }
std::string DragonProxy::getDragonPrefabName(int32_t dragonType) { return Of("dragon_type_", dragonType); }
// Names and paths come in pairs: the bare name is looked up in the bundles, the path under
// Textures is the built-in fallback. Type 2 gives "dragon_egg_2" and
// "Textures/Dragon/dragon_egg_2"; a change to one usually needs the other.
std::string DragonProxy::getEggName(int32_t dragonType) { return Of("dragon_egg_", dragonType); }
std::string DragonProxy::getEggPath(int32_t dragonType) { return Of("Textures/Dragon/dragon_egg_", dragonType); }
std::string DragonProxy::getDefaultEggPath() { return "Textures/Equip/equip_icon_default"; }
std::string DragonProxy::getDragonIconName(int32_t dragonType) { return Of("dragon_icon_", dragonType); }
std::string DragonProxy::getDragonIconPath(int32_t dragonType) { return Of("Textures/Dragon/dragon_icon_", dragonType); }
std::string DragonProxy::getDefaultDragonIconPath() { return "Textures/Item/default"; }
std::string DragonProxy::getDragonSkillIconName(int32_t dragonSkillID) { return Of("dragon_skill_", dragonSkillID); }
std::string DragonProxy::getDragonSkillIconPath(int32_t dragonSkillID) { return Of("Textures/Dragon/skill/dragon_skill_", dragonSkillID); }
std::string DragonProxy::getDefaultDragonSkillIconPath() { return "Textures/Item/default"; }
// The number sits in the middle here: talent 7 ends in "dragontalent_7_ico".
std::string DragonProxy::getDragonTalentIconPath(int32_t dragonTalentID) { return Of("Textures/Dragon/talent/dragontalent_", dragonTalentID) + "_ico"; }
std::string DragonProxy::getDragonUIName(int32_t dragonType) { return Of("dragon_ui_", dragonType); }
std::string DragonProxy::getDragonUIPath(int32_t dragonType) { return Of("Textures/Dragon/dragon_ui_", dragonType); }
std::string DragonProxy::getDefaultDragonUIPath() { return "Textures/Equip/equip_icon_default"; }

std::shared_ptr<engine::Texture> DragonProxy::loadTexture(const std::string& path) { return engine::Resources::Load<engine::Texture2D>(path); }

// The four picture loaders share LoadPicture and differ only in the name, path and placeholder
// they hand over.
void DragonProxy::loadEggTexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner)
{
    LoadPicture(dragonType, getEggName(dragonType), getEggPath(dragonType), getDefaultEggPath(), std::move(callback), owner);
}

void DragonProxy::loadDragonIconTexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner)
{
    LoadPicture(dragonType, getDragonIconName(dragonType), getDragonIconPath(dragonType), getDefaultDragonIconPath(), std::move(callback), owner);
}

// The key is a skill ID here, not a dragon type, so the negative test applies to the skill.
void DragonProxy::loadDragonSkillTexture2D(int32_t dragonSkillID, TextureCallback callback, engine::Component* owner)
{
    LoadPicture(dragonSkillID, getDragonSkillIconName(dragonSkillID), getDragonSkillIconPath(dragonSkillID), getDefaultDragonSkillIconPath(),
        std::move(callback), owner);
}

void DragonProxy::loadDragonUITexture2D(int32_t dragonType, TextureCallback callback, engine::Component* owner)
{
    LoadPicture(dragonType, getDragonUIName(dragonType), getDragonUIPath(dragonType), getDefaultDragonUIPath(), std::move(callback), owner);
}

void DragonProxy::loadDragonPrefab(int32_t dragonType, const ZR::AssetBundles::AssetOwner& owner, std::function<void(std::shared_ptr<engine::Template>)> callback)
{
    // No dragon marches.
    if (dragonType < 0) {
        // Null tells the caller that there is no model to show, and it arrives before this
        // function returns.
        if (callback)
            callback(nullptr);
        return;
    }
    // The callback is moved into the closure because the load may finish after this call has
    // returned.
    ZR::AssetBundles::Bundles::Instance().LoadAsset(owner, getDragonPrefabName(dragonType), typeid(engine::Template),
        [callback = std::move(callback)](const ZR::AssetBundles::AssetObject& object) {
            // As gives null when the asset is missing or of another type, and the default model
            // then takes its place, so a dragon without its own bundle can still be shown.
            auto model = object.As<engine::Template>();
            if (!model)
                model = engine::Resources::LoadTemplate(std::string(DEFAULT_DRAGON_MODEL));
            if (callback)
                callback(std::move(model));
        });
}
