#pragma once
#include "content/bundles/AssetOwner.h"
#include "content/bundles/LoadSet.h"
#include "core/utils/Singleton.h"
#include <cstdint>
#include <string>
#include <typeindex>

// The small mappings from game values to picture and sound names that several views
// share, and the views' way to ask for a bundle asset. Values outside a table give
// empty text; the level mappings cover every integer.
class ResourceManager final : public Singleton<ResourceManager> {
public:
    // Icon sprite of a resource id (ResourceConstants).
    std::string GetResourceIco(int32_t resourceType) const;
    // Icon sprite of a world-map object type (MapTypeConstants: food 4 to gold 8).
    std::string GetMapResourceIco(int32_t mapType) const;
    // Sound of a building type (BuildingConstants).
    std::string GetSoundByType(int32_t buildingType) const;
    int32_t GetCityBuildingTextureIndexByLevel(int32_t level) const;
    std::string GetMapCastleTextureByLevel(int32_t level) const;
    std::string getTroopIcoPath(int32_t troopType) const;
    std::string GetTrapIcon(int32_t trapId) const;
    std::string getTroopAvatarPath(int32_t troopType) const;
    int32_t GetMsgNPCAvatar() const { return 0; }

    // The toast naming the castle level that unlocks a gathering resource; the key's
    // "level" placeholder is filled in. A resource without a row is an error (GDSError).
    void showUnlockToaster(const std::string& key, int32_t resourceType) const;

    // Bundles::LoadAsset, its reference not handed out.
    void getBundleAssets(const ZR::AssetBundles::AssetOwner& owner, const std::string& assetName, std::type_index type,
        ZR::AssetBundles::AssetCallback callback, const std::string& placeHolder = {}, bool refOnly = false) const;
};
