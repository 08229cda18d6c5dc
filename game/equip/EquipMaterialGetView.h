#pragma once
#include "core/records/ZRClientVO.h"
#include "engine/SceneObject.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/BaseListView.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class UILabel;
class UISprite;
}

// Where crafting materials and gems come from: the store, monsters and resources on the
// world map, VIP quests; each row takes the player there. Its data is the window id of
// the dialog that opened it, which closes with it when the player leaves for a source.
class EquipMaterialGetView final : public BaseListView {
public:
    static constexpr int TITLE_PADDING = 230;
    // The sources, in row order.
    enum Source : int32_t { STORE = 0, ATTACK_MONSTER = 1, RESOURCE = 2, VIP_QUEST = 3 };
    static constexpr std::array<std::string_view, 4> SOURCE_TEXTS { "common.get_material_from.store", "common.get_material_from.attack_monster",
        "common.get_material_from.resource", "common.get_material_from.vip_quest" };
    // The quests of the VIP tab.
    static constexpr int32_t VIP_TASK_TYPE = 2;

    // One row: its source.
    struct EquipMaterialVO final : ZRClientVO {
        explicit EquipMaterialVO(int32_t sourceType) : type(sourceType) { }
        int32_t type;
    };

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UISprite> spTitleBG;
    // The opener's window id; none without data.
    std::optional<std::string> id;

    // The row text key of a source; none for any other value.
    static std::optional<std::string_view> SourceText(int32_t type);

    void initData(std::optional<std::string> openerId);
    void clickGotoButton(int32_t type);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) override;

    std::string_view TypeName() const override { return "EquipMaterialGetView"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Hides this window and asks the opener to close.
    void Close();
};

class EquipMaterialGetViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipMaterialGetViewMediator";
    explicit EquipMaterialGetViewMediator(const std::shared_ptr<EquipMaterialGetView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<EquipMaterialGetView> m_view;
};
