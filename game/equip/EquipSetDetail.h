#pragma once
#include "content/csv/ListCell.h"
#include "engine/SceneObject.h"
#include "game/equip/EquipSetVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
}
struct EquipGDS;

// One piece of the set detail: icon, name, and the frame of the worn piece's quality.
class EquipSetDetailtem final : public engine::Cloneable<EquipSetDetailtem> {
public:
    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UITexture> quality;

    // wornQuality: the quality of the player's worn piece here; none hides the frame.
    void initData(const EquipGDS& row, std::optional<int32_t> wornQuality);

    std::string_view TypeName() const override { return "EquipSetDetailtem"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// A set's pieces, which the player wears, and its 2-, 4- and 6-piece bonuses at every
// quality, the worn ones lit ("equip_set_detail_content").
class EquipSetDetail final : public ZRContent {
public:
    using Labels = std::vector<engine::Weak<engine::UILabel>>;

    engine::Weak<engine::UITexture> icon;
    engine::Weak<engine::UILabel> lblName;
    engine::Weak<engine::UILabel> lblLevel;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UILabel> lblBonus;
    engine::Weak<engine::UILabel> lblStorage;
    // The cells' grid and the three bonus groups, read when the view is created.
    engine::Weak<engine::SceneObject> grid;
    engine::Weak<engine::SceneObject> bouns1;
    engine::Weak<engine::SceneObject> bouns2;
    engine::Weak<engine::SceneObject> bouns3;

    std::shared_ptr<ZRClient::EquipSetVO> equipVO;
    std::vector<engine::Weak<EquipSetDetailtem>> equips;
    Labels lblbouns1;
    Labels lblbouns2;
    Labels lblbouns3;

    void initData(const std::shared_ptr<ZRClient::EquipSetVO>& set);
    void setBuff(const std::vector<std::optional<FloatArrays>>& list, int32_t count);
    void OnClickStorage();

    std::string_view TypeName() const override { return "EquipSetDetail"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    Labels* LabelsOf(int32_t count);
    static void Light(const Labels& labels, size_t q, bool on);
};

class EquipSetDetailMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "EquipSetDetailMediator";
    explicit EquipSetDetailMediator(const std::shared_ptr<EquipSetDetail>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<EquipSetDetail> m_view;
};
