/*
 * Defines the gem selection for one hole: a cell for a held gem, a grid row, and the view that
 * holds both the hole and the choice. The hole's three values are set together by setData and read
 * later by the gem query and the inlay request. Choosing a gem changes only what is shown; nothing
 * is sent until OnClickInlay.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/equip/EquipGemVO.h"
#include "game/equip/GemGridList.h"
#include "game/items/ItemGridRow.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItem.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}
class IListItem;

// One held gem of the gem selection: icon, level, count and frame in the level's colour.
class GemSelectItem final : public engine::Cloneable<GemSelectItem, GridItem> {
public:
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UILabel> lblCount;
    engine::Weak<engine::UITexture> quality;
    // The only marking widget here; the cell has no counterpart for the unmarked state.
    engine::Weak<engine::SceneObject> select;
    // The gem this cell stands for, sent along with a tap and read by autoSelect.
    ZRClient::EquipGemPtr vo;

    void setData(const ZRClient::EquipGemPtr& gem);
    void setSelect(bool on);
    void OnClickItem();

    std::string_view TypeName() const override { return "GemSelectItem"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};

// Adds nothing to the grid row but the making of its cells; unlike the showcase's row it has no
// title or background.
class GemSelectGridItem final : public ItemGridRow<GemSelectGridItem, GemSelectItem, ZRClient::EquipGemVO> {
public:
    static constexpr std::string_view TYPE_NAME = "GemSelectGridItem";
    static std::shared_ptr<engine::SceneObject> Make(const std::shared_ptr<engine::SceneObject>& parent,
        const std::shared_ptr<engine::SceneObject>& cellTemplate, const ZRClient::EquipGemPtr& gem);
    std::string_view TypeName() const override { return "GemSelectGridItem"; }
};

// The held gems that fit one open hole, the chosen one's bonuses, and its inlay
// ("gem_select_content").
class GemSelectView final : public GemGridList<GemSelectGridItem, GemSelectItem> {
public:
    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UIButton> btnInlay;
    engine::Weak<engine::UILabel> lblInlay;
    engine::Weak<engine::SceneObject> infoGroup;
    engine::Weak<engine::SceneObject> buttons;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblBuffNames;
    engine::Weak<engine::UILabel> lblBuffValues;
    engine::Weak<engine::UISprite> buffBg;
    // Separators between the bonus lines; setItemDesc shows as many as the text needs, up to the
    // number assigned here.
    std::vector<engine::Weak<engine::SceneObject>> lines;

    // Sent back with the inlay request, as is hole_pos.
    int64_t equip_id { 0 };
    // Selects which held gems are listed.
    int32_t shape { 0 };
    int32_t hole_pos { 0 };

    std::vector<ZRClient::EquipGemPtr> getGems() const;
    // Starts the view for a hole and selects a gem; UpdateData is the call for refreshing the same
    // hole.
    void setData(int64_t equipId, int32_t holeShape, int32_t holePosition);
    // Keeps the chosen id across the refresh, whereas setData goes through autoSelect.
    void UpdateData();
    void ClickItem(ZRClient::EquipGemPtr gem) { Choose(gem); }
    void setItemDesc(const ZRClient::EquipGemVO& gem) override;
    void OnClickInlay();

    std::string_view TypeName() const override { return "GemSelectView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Relies on shape being set already.
    void Load();
};

// Expects a vector of at least three 64-bit integers as the content's data; otherwise it logs an
// error and leaves the view unfilled.
class GemSelectViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "GemSelectViewMediator";
    explicit GemSelectViewMediator(const std::shared_ptr<GemSelectView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<GemSelectView> m_view;
};
