#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UIToggle;
}
namespace ZRClient {
class MapCellVO;
}

// The start of a rally on a map target: the gathering time, one of five options, then Set.
class AllianceWarRallyConfirm final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCEWARRALLY_CONFIRM;
    static constexpr std::array<int32_t, 5> values { 5, 10, 30, 60, 480 };

    std::function<void(int32_t minutes, const std::shared_ptr<ZRClient::MapCellVO>& cell)> OnSetHandler;
    engine::Weak<engine::UILabel> lblTitle, lblDesc, lblSet;
    engine::Weak<engine::UIButton> btnSet;
    std::array<engine::Weak<engine::UIToggle>, 5> options;
    std::array<engine::Weak<engine::UILabel>, 5> optionLabels;
    std::shared_ptr<ZRClient::MapCellVO> mapcell;
    int32_t currentMin { 0 };

    void SetData(const std::shared_ptr<ZRClient::MapCellVO>& cell);
    // The minutes of the first option on; Set only with one.
    void ReadChoice();
    void OnClickSet();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceWarRallyConfirm"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

class AllianceWarRallyConfirmMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceWarRallyConfirmMediator";
    explicit AllianceWarRallyConfirmMediator(const std::shared_ptr<AllianceWarRallyConfirm>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    // The hall of war's rally room, through the player's bonuses.
    static int32_t RallyCapacity();
};
