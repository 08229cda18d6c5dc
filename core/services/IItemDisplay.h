#pragma once
#include "core/mvc/Proxy.h"
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class SceneObject;
class Texture;
class UILabel;
}

// The inventory model (game/items) as the reward display (core/reward), the item grids
// (ui/list: the cells' descriptions, the disposal of a reused row's cells) and the reward
// row (ui/widgets: icon, quality frame, gem test) show it. The item proxy implements it
// beside IItemProxy and is found through the facade under its name.
class IItemDisplay {
public:
    static constexpr std::string_view NAME = "ItemProxy";
    virtual ~IItemDisplay() = default;

    // ItemProxy.getGdsItemVO: an item's icon path, name, description and its record.
    struct ItemInfo {
        std::string icon;
        std::string name;
        std::string desc;
        std::any record;
    };
    virtual ItemInfo getGdsItemVO(int32_t id) = 0;
    // Colour a label as an increase or as a decrease.
    virtual void setAddTextColor(engine::UILabel& label) = 0;
    virtual void setSubTextColor(engine::UILabel& label) = 0;
    // Loads an item icon texture for the owner and hands it to the callback.
    virtual void loadItemIconTexture2D(const std::string& path, std::function<void(std::shared_ptr<engine::Texture>)> callback, engine::Component* owner) = 0;
    // ItemProxy.getItemDesc: the description text of an item id ("None" without a row).
    virtual std::string itemDesc(int32_t id) = 0;
    // What the reward row reads of an item record (as ItemInfo::record holds one); nothing
    // for an empty or foreign record. quality: the material quality of a material, the gem
    // level of a gem, else 0.
    struct ItemFacts {
        int32_t id { 0 };
        int32_t quality { 0 };
        std::string icoPath;
    };
    virtual std::optional<ItemFacts> itemFacts(const std::any& record) = 0;
    // ItemProxy.loadIcoBGTexture: the icon background of materials and gems; null for
    // other items and for anything that is no item record.
    virtual std::shared_ptr<engine::Texture> loadIcoBGTexture(const std::any& record) = 0;
    // Destroys the cells of a grid row at once; type and parent are not used.
    virtual void cacheGridItem(int32_t type, const std::vector<std::shared_ptr<engine::SceneObject>>& childList,
        const std::shared_ptr<engine::SceneObject>& parent) = 0;

    static std::shared_ptr<IItemDisplay> Instance() { return ZR::MVC::Proxy::FindRegistered<IItemDisplay>(NAME); }
};
