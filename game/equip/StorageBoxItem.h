#pragma once
#include "core/records/ZRClientVO.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/EquipVO.h"
#include "game/items/ItemVO.h"
#include "ui/list/GridItem.h"
#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}
class SpecialEquipTimer;

// What a storage box cell shows: a piece, a material or a gem (one of them, by kind), or a
// place holder of the kind with only its id.
struct StorageBoxRecord final : ZRClientVO {
    enum class Kind { EQUIPMENT = 0, MATERIAL = 1, GEM = 2 };
    Kind kind { Kind::MATERIAL };
    std::shared_ptr<ZRClient::EquipVO> equip;
    ItemPtr item;
    ZRClient::EquipGemPtr gem;

    // The record's id: the piece's equipment id, the material's or the gem's item id.
    int32_t Id() const;
    int32_t Count() const;
    bool IsEmpty() const;
    // Materials are never locked.
    bool IsLocked() const;
    static std::shared_ptr<StorageBoxRecord> Of(std::shared_ptr<ZRClient::EquipVO> piece);
    static std::shared_ptr<StorageBoxRecord> Of(ItemPtr material);
    static std::shared_ptr<StorageBoxRecord> Of(ZRClient::EquipGemPtr gem);
    // An empty or locked place holder of the kind.
    static std::shared_ptr<StorageBoxRecord> Holder(Kind kind, int32_t id);
};

// A cell of the storage box's grid: one stored record, a piece, a material or a gem, or
// an empty or locked place holder.
class StorageBoxItem final : public engine::Cloneable<StorageBoxItem, GridItem> {
public:
    static constexpr int32_t EMPTY_ID = -9999;
    static constexpr int32_t LOCKED_ID = -99999;
    static constexpr engine::Color DARK_ICON { 0, 0, 0, 0.6667f };

    engine::Weak<engine::UILabel> number;
    engine::Weak<engine::SceneObject> mark_m;
    engine::Weak<engine::SceneObject> mark_e;
    engine::Weak<engine::UISprite> locked;
    engine::Weak<engine::UITexture> qualityTexture;
    engine::Weak<engine::UILabel> gemLevel;
    engine::Weak<SpecialEquipTimer> specialTimer;
    // The gem sockets beside the icon, for pieces.
    engine::Weak<engine::SceneObject> inlay;

    void initUI(const std::shared_ptr<engine::SceneObject>& parent) override;
    // A record of unknown kind: kept, nothing shown. The parent is the grid the cell sits in.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<ZRClientVO>& record);
    // The stored record shown.
    void setData(const std::shared_ptr<engine::SceneObject>& parent, const std::shared_ptr<StorageBoxRecord>& record);
    // Hands the record up to the storage box ("OnClickStorageItem").
    void OnClickItem();

    std::shared_ptr<ZRClientVO> data;
    std::shared_ptr<StorageBoxRecord> vo;

    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "StorageBoxItem"; }
    bool WantsUpdate() const override { return false; }

private:
    void Clear();
    void ShowMaterial(const ItemPtr& item);
    void ShowEquip(const StorageBoxRecord& record);
    void ShowGem(const ZRClient::EquipGemPtr& gem);
    void ShowCount(int32_t count);
    void Tint(bool white);
};
