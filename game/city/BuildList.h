#pragma once
#include "engine/SceneObject.h"
#include "game/city/BuildingVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/list/ListEvent.h"
#include <any>
#include <string_view>

class BuildListItem;
class ZRListView;

// The building types an empty slot may take ("buildinglist" of the window
// "createBuilding"), one row a type. Rows report their taps here by name.
class BuildList final : public ZRContent {
public:
    ListEvent<const ZRClient::BuildingPtr&> OnInfoHandler;
    ListEvent<const ZRClient::BuildingPtr&> OnBuildHandler;
    engine::Weak<ZRListView> list;
    engine::Weak<BuildListItem> itemTemplate;

    // Always a fresh opening, so a return from the construct dialog reaches the mediator's
    // OnCreate, which keeps the list; the title is written again either way.
    void Show(const std::any& data, bool isBack) override;
    void OnInfoClick(const std::any& vo);
    void OnBuildClick(const std::any& vo);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "BuildList"; }
    bool WantsUpdate() const override { return false; }
};

// The scene component some list templates carry; it has no behaviour of its own.
class BuildTable final : public engine::Cloneable<BuildTable> {
public:
    std::string_view TypeName() const override { return "BuildTable"; }
    bool WantsUpdate() const override { return false; }
};
