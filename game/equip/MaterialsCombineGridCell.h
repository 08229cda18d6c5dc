#pragma once
#include "game/equip/EquipGemVO.h"
#include "game/items/ItemVO.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
class UITexture;
}

// A strip record: a material or a gem, never both; empty for neither.
struct CombineRecord {
    ItemPtr item;
    ZRClient::EquipGemPtr gem;

    // The material's quality or the gem's level; 0 for neither.
    int32_t quality() const;
    int32_t count() const;
    int32_t id() const;
    explicit operator bool() const { return item || gem; }
};

// One cell of the strip of six qualities (levels) in the combine and decompose pages.
class MaterialsCombineGridCell final : public engine::Cloneable<MaterialsCombineGridCell> {
public:
    enum class MATERIAL_CELL_TYPE : int32_t { COMBINE = 1, GEM = 2, DECOMPOSE = 3 };

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UITexture> frame;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UILabel> level;
    engine::Weak<engine::SceneObject> select;
    // The cell's place in the strip, 1 to 6, set by the layout.
    int32_t quality { 1 };
    CombineRecord record;
    std::function<void(MaterialsCombineGridCell&)> onClick;

    void SetData(const CombineRecord& vo);
    void SetSelected(bool on);
    void OnClickCell();

    std::string_view TypeName() const override { return "MaterialsCombineGridCell"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
