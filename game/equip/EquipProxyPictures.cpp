// Equipment and gem icons and the gem socket strip over an icon.
#include "content/GDSManager.h"
#include "content/bundles/BundleTexture.h"
#include "content/tables/EquipTables.h"
#include "core/logging/ZRLog.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "game/equip/EquipInlay.h"
#include "game/equip/EquipProxy.h"
#include "game/equip/EquipRows.h"
#include "game/equip/EquipTypeListData.h"
#include "game/items/ItemProxy.h"
#include <exception>

namespace {

// Loads equipment and gem icons and builds the socket strip laid over an equipment icon. The icon
// overloads narrow a piece, an id or a table row down to an icon name, and the lookups that
// succeed end in LoadIconByName, which delivers through a callback. The setEquipInlay overloads
// work in three steps: choose the holes and gems to show, find or create the strip beside the
// icon, then fill its sockets. Filling a socket that holds a gem goes back through the gem icon
// loader. The strip's template is loaded once and shared by later calls.
constexpr std::string_view ICON_BG = "Textures/Equip/equip_icon_bg";
// A hole with this value is drawn as locked instead of by its socket number.
constexpr int32_t LOCKED = 100;

void SetShown(const std::shared_ptr<engine::SceneObject>& object, bool on)
{
    if (object)
        object->SetActive(on);
}

}

std::string EquipProxy::getGemIconPath(const std::string& name) { return ItemProxy::getItemIconPath(name); }

std::shared_ptr<engine::Texture> EquipProxy::loadTexture(const std::string& path) { return engine::Resources::Load<engine::Texture2D>(path); }

std::shared_ptr<engine::Texture> EquipProxy::loadIcoBGTexture() { return loadTexture(std::string(ICON_BG)); }

void EquipProxy::LoadIconByName(const std::string& name, const std::string& fallbackPath, TextureCallback callback, engine::Component* owner)
{
    // The placeholder is delivered at once, before the bundle load is requested, so a callback
    // must cope with being called more than once. This call has to stay ahead of the std::move
    // below, which gives the callback away.
    if (callback)
        callback(loadTexture(getDefaultGemIconPath()));
    ZR::AssetBundles::LoadBundleTexture(name, fallbackPath, std::move(callback), owner);
}

void EquipProxy::loadEquipIconTexture2D(const EquipPtr& piece, TextureCallback callback, engine::Component* owner)
{
    // With either row missing nothing is loaded and the callback never runs, not even with the
    // placeholder.
    if (piece && piece->equipmentGDS && piece->equipmentBuffGDS)
        loadEquipIconTexture2D(piece->equipmentBuffGDS->ICON_NAME, std::move(callback), owner);
}

void EquipProxy::loadEquipIconTexture2D(const std::any& equip, TextureCallback callback, engine::Component* owner)
{
    // The pointer form of any_cast gives null instead of throwing when the value is empty or holds
    // another type. The held type must be exactly EquipPtr.
    if (const auto* piece = std::any_cast<EquipPtr>(&equip))
        loadEquipIconTexture2D(*piece, std::move(callback), owner);
}

void EquipProxy::loadEquipIconTexture2D(int32_t equipId, TextureCallback callback, engine::Component* owner)
{
    // The callback is not called for an id below 1 or an unknown one, so the caller's widget keeps
    // the picture it had.
    if (equipId < 1)
        return;
    if (const auto row = EquipRows::Equip(equipId))
        loadEquipIconTexture2D(row->ICON_NAME, std::move(callback), owner);
}

void EquipProxy::loadEquipIconTexture2D(const std::string& iconName, TextureCallback callback, engine::Component* owner)
{
    LoadIconByName(iconName, getEquipPath(iconName), std::move(callback), owner);
}

void EquipProxy::loadGemIconTexture2D(int32_t itemId, TextureCallback callback, engine::Component* owner)
{
    const auto gds = GDSManager::Instance();
    if (itemId < 1 || !gds)
        return;
    std::shared_ptr<ItemGDS> row;
    // A throwing lookup is logged and leaves the row null, which then ends like an unknown item:
    // no callback.
    try {
        row = gds->GetItemGDS(itemId);
    } catch (const std::exception& e) {
        ZRLog::PrintfError("EquipProxy: item " + std::to_string(itemId) + ": " + e.what());
    }
    if (row)
        loadGemIconTexture2D(*row, std::move(callback), owner);
}

void EquipProxy::loadGemIconTexture2D(const ItemGDS& row, TextureCallback callback, engine::Component* owner)
{
    loadGemIconTexture2D(ItemProxy::getItemIconName(row), std::move(callback), owner);
}

void EquipProxy::loadGemIconTexture2D(const std::string& iconName, TextureCallback callback, engine::Component* owner)
{
    LoadIconByName(iconName, getGemIconPath(iconName), std::move(callback), owner);
}

std::shared_ptr<engine::Template> EquipProxy::loadEquipInlayCompnent()
{
    // Only a successful load is kept. After a failed one the pointer stays null and the next call
    // tries again.
    if (!resEquipInlay)
        resEquipInlay = engine::Resources::LoadTemplate(std::string(EquipInlay::PATH));
    return resEquipInlay;
}

void EquipProxy::setEquipInlay(int32_t viewType, const EquipPtr& piece, const std::shared_ptr<engine::UIWidget>& icon, std::function<void()> callback)
{
    if (!piece)
        return;
    // The player's view shows the holes and gems of this very piece. Other views show the holes
    // its table row defines, without gems.
    if (viewType == EquipMainTypeConstants::PLAYER) {
        setEquipInlay(icon, piece->Holes, piece->Gems, std::move(callback));
        return;
    }
    std::optional<ZRClient::EquipVO::Slots> holes;
    if (piece->equipmentBuffGDS)
        holes = getEquipGDSHoles(*piece->equipmentBuffGDS);
    setEquipInlay(icon, holes, std::nullopt, std::move(callback));
}

void EquipProxy::setEquipInlay(const std::shared_ptr<engine::UIWidget>& icon, const std::optional<ZRClient::EquipVO::Slots>& holes,
    const std::optional<ZRClient::EquipVO::Slots>& gems, std::function<void()> callback)
{
    // The strip hangs on the icon's parent, as a sibling of the icon, so an icon without a parent
    // can't have one. The callback is not run in that case.
    const auto iconObject = icon ? icon->ObjectPtr() : nullptr;
    const auto parent = iconObject ? iconObject->ParentPtr() : nullptr;
    if (!parent)
        return;
    // One strip is reused per parent, also when several icons share that parent. It keeps the
    // scale and position it got when created; a later change in the icon's size is not followed.
    if (auto strip = parent->GetComponentInChildren<EquipInlay>(true)) {
        strip->ObjectPtr()->SetActive(true);
        setEquipInlay(strip, holes, gems, std::move(callback));
        return;
    }
    const auto tmpl = loadEquipInlayCompnent();
    if (!tmpl) {
        ZRLog::PrintfError("EquipProxy: no template " + std::string(EquipInlay::PATH));
        return;
    }
    const auto object = engine::SceneObject::Instantiate(*tmpl, parent);
    const auto strip = object->GetComponent<EquipInlay>();
    if (!strip)
        return;
    object->ResetTransform();
    // The strip is scaled to the icon's width: an icon 120 wide and a strip 240 wide give 0.5. The
    // same factor goes on both axes to keep the sockets in proportion.
    const float scale = static_cast<float>(icon->Width()) / EquipInlay::width;
    object->SetLocalScale({ scale, scale, object->LocalScale().z });
    // The icon's bottom-left corner, from its pivot, raised by one scaled grid row.
    const auto pivot = icon->PivotOffset();
    const auto at = iconObject->LocalPosition();
    const auto grid = strip->grid.Get();
    const float rowHeight = grid ? grid->CellHeight * scale : 0;
    // With the icon at 0, 0, a size of 100 by 100, a pivot of 0.5, 0.5 and a scaled row of 20, the
    // strip lands at -50, -30.
    object->SetLocalPosition({ at.x - pivot.x * static_cast<float>(icon->Width()), at.y - pivot.y * static_cast<float>(icon->Height()) + rowHeight, 0 });
    setEquipInlay(strip, holes, gems, std::move(callback));
}

void EquipProxy::setEquipInlay(const std::shared_ptr<EquipInlay>& strip, const std::optional<ZRClient::EquipVO::Slots>& holes,
    const std::optional<ZRClient::EquipVO::Slots>& gems, std::function<void()> callback)
{
    if (!strip)
        return;
    // Missing gems are treated as zeros, which means open sockets with nothing in them.
    const ZRClient::EquipVO::Slots shownGems = gems.value_or(ZRClient::EquipVO::Slots {});
    // Without holes the sockets stay as they are; the grid is still laid out and the callback
    // still runs.
    if (holes) {
        strip->holes = holes;
        strip->gems = shownGems;
        for (size_t i = 0; i < EquipInlay::SOCKETS; ++i) {
            const auto sprite = strip->hole[i].Get();
            const auto gemIcon = strip->icon[i].Get();
            const auto gemParent = gemIcon && gemIcon->Object() ? gemIcon->Object()->ParentPtr() : nullptr;
            const int32_t socket = (*holes)[i];
            // A reused strip may still show another piece, so an unused socket is hidden in all
            // its parts and its gem texture is dropped.
            if (socket < 1) {
                SetShown(sprite ? sprite->ObjectPtr() : nullptr, false);
                SetShown(gemParent, false);
                SetShown(strip->locks[i].Get(), false);
                if (gemIcon)
                    gemIcon->SetMainTexture(nullptr);
                continue;
            }
            if (sprite) {
                SetShown(sprite->ObjectPtr(), true);
                // Socket 3 uses the sprite "o_3"; a locked one uses the lock background.
                sprite->SetSpriteName(socket == LOCKED ? "hole_lock_bg" : "o_" + std::to_string(socket));
            }
            SetShown(strip->locks[i].Get(), socket == LOCKED);
            SetShown(gemParent, true);
            if (!gemIcon)
                continue;
            // An empty socket has to lose the gem texture of the piece shown before.
            if (shownGems[i] < 1) {
                gemIcon->SetMainTexture(nullptr);
                continue;
            }
            // The texture may arrive after the widget is gone. The weak handle turns such a late
            // delivery into nothing and doesn't keep the widget alive.
            const engine::Weak<engine::UITexture> target(gemIcon);
            loadGemIconTexture2D(shownGems[i], [target](std::shared_ptr<engine::Texture> texture) {
                if (auto t = target.Get())
                    t->SetMainTexture(std::move(texture));
            }, strip.get());
        }
    }
    // Laid out after the loop, once it is settled which sockets are visible. The callback below
    // comes last but does not wait for gem textures still loading.
    if (const auto grid = strip->grid.Get())
        grid->Reposition();
    if (callback)
        callback();
}
