#pragma once
#include "core/mvc/Mediator.h"
#include "game/city/SpecialBuilding.h"
#include <memory>
#include <string_view>

namespace engine {
class UILabel;
}
namespace ZRClient {
struct WishingTreeVO;
}

// The wishing tree standing in the city: its label reads "free" and shakes while free
// wishes are left, else the tree's level; a tap opens the tree's dialog from the unlock level.
class CityWishTree final : public engine::Cloneable<CityWishTree, SpecialBuilding> {
public:
    static constexpr std::string_view TEXTURE = "Textures/Building/wishtree/wishtree";

    std::shared_ptr<ZRClient::WishingTreeVO> vo;
    engine::Weak<engine::UILabel> lblLevel;

    void UpdateWishTree(const std::shared_ptr<ZRClient::WishingTreeVO>& state);
    void PlayShake();
    void StopShake();
    void OpenDialog() override;

    std::string_view TypeName() const override { return "CityWishTree"; }
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void SetUp() override;
};

// The tree's mediator ("CityWishingMediator"): asks the server for the tree when it is
// registered and follows the tree's state, the quest pointing at it and the city shown.
class CityWishMediator final : public ZR::MVC::Mediator {
public:
    static constexpr std::string_view NAME = "CityWishingMediator";

    explicit CityWishMediator(const std::shared_ptr<CityWishTree>& view);

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override { }

private:
    engine::Weak<CityWishTree> m_view;
};
