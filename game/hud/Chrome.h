#pragma once
#include "core/services/IChrome.h"
#include "core/services/Service.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include <string_view>

class Bottom;
class BottomLeft;
class Left;
class LeftButtonList;
class Right;
class Top;
class TopLeft;
class TopRight;
class LevelUpCollectEffect;
class BottomRight;
class CollectionEffect;
class Floating;
class MapFlyEffect;
class RightButtonList;
class ScreenCenterFlyEffect;
class ZRAvatar;
class ZRGold;
class ZRResource;
class ZRSwitch;
class WishingFlyEffect;

// The main HUD. Holds so far what the shared helpers reach of it (its object, whose parent
// is the HUD's UI root, and the two fly-to-HUD collectors), its floating layer, the
// resource bar and the fly effects. Installed as the HUD service while it exists; its
// mediator is ChromeMediator.
class Chrome final : public engine::Component, public IChrome {
public:
    // The level-up panel, the resource quick-get panel, the mini map and the fog arrows.
    engine::Weak<Floating> floating;
    // The resource bar.
    engine::Weak<ZRResource> resource;
    engine::Weak<ZRGold> gold;
    engine::Weak<ZRAvatar> avatar;
    // The builder buttons, shown in the city.
    engine::Weak<LeftButtonList> leftLayout;
    // The city, map and kingdom-list switch with the adviser.
    engine::Weak<ZRSwitch> sceneSwitch;
    // The fly effects: items and level-up rewards (the HUD's collectItemEffect), collected
    // resources (its collectionEffect), the map's amount texts, the centre display of
    // experience and power.
    engine::Weak<LevelUpCollectEffect> levelUpCollectEffect;
    engine::Weak<CollectionEffect> resourceCollectEffect;
    engine::Weak<MapFlyEffect> mapExploreEffect;
    engine::Weak<ScreenCenterFlyEffect> expPowerFly;
    // The icons of a wish at the wishing tree.
    engine::Weak<WishingFlyEffect> wishingIconEffect;
    engine::Weak<RightButtonList> rightLayout;
    engine::Weak<BottomRight> bottomRight;
    // The screen regions: the march panel on the left, the bars along the edges.
    engine::Weak<TopLeft> topLeft;
    engine::Weak<Top> top;
    engine::Weak<TopRight> topRight;
    engine::Weak<Left> left;
    engine::Weak<Right> right;
    engine::Weak<BottomLeft> bottomLeft;
    engine::Weak<Bottom> bottom;

    // The login-reward button (also called by name): the seven-day dialog when today's
    // reward can be claimed, else the purchase dialog.
    void ShowLoginDialog();

    engine::SceneObject* Object() override { return engine::Component::Object(); }
    ICollectItemEffect* collectItemEffect() override;
    ICollectionEffect* collectionEffect() override;

    std::string_view TypeName() const override { return "Chrome"; }
    const engine::MethodTable& Methods() const override;
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDestroy() override;

private:
    ScopedService<IChrome> m_service;
};
