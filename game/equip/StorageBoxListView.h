/*
 * Declares the tabbed storage grid and the mediator paired with it. The view hands clicks out
 * through two handlers whose signatures match the mediator's OnClickItem and OnClickLock, so it
 * needs no knowledge of its receiver. The parse methods are static and need no view, while
 * getDataList reads the instance it is called on.
 */
#pragma once
#include "game/equip/StorageBoxItem.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/list/GridItemListView.h"
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
class UIToggle;
}
class IListItem;

// The storage box ("equip_materials_content"): the equipment pieces with their free and
// locked slots, the materials and the gems, a tab each.
class StorageBoxListView final : public GridItemListView {
public:
    // Values 0 to 2 fit the indexes of toggles and tabLabels; NONE is -1 and must never index
    // them.
    enum class StorageTAB : int32_t { NONE = -1, EQUIPMENT = 0, MATERIAL = 1, GEM = 2 };
    static constexpr int32_t LOCKED_SLOTS = 4;
    static constexpr int32_t ROW_CELLS = 6;
    // A literal, not derived from ROW_CELLS: 18 makes three whole rows of 6, so a new row width
    // needs this checked too.
    static constexpr int32_t TAIL_CELLS = 18;
    static constexpr int TOGGLE_GROUP = 14201;

    std::array<engine::Weak<engine::UIToggle>, 3> toggles;
    std::array<engine::Weak<engine::UILabel>, 3> tabLabels;
    engine::Weak<engine::UIButton> btnCraft;
    engine::Weak<engine::UILabel> lblCraft;
    engine::Weak<engine::UISprite> spCraft;
    engine::Weak<engine::SceneObject> aniCraft;
    StorageTAB CurrentTab { StorageTAB::NONE };

    // Both handlers start empty, and calling an empty std::function throws, so test them before a
    // call.
    std::function<void(const std::shared_ptr<StorageBoxRecord>&)> OnClickItemHandler;
    std::function<void()> OnClickLockHandler;

    // The lists of the three tabs, from the proxies.
    static std::vector<std::shared_ptr<StorageBoxRecord>> parseEquipments();
    static std::vector<std::shared_ptr<StorageBoxRecord>> parseMaterials();
    static std::vector<std::shared_ptr<StorageBoxRecord>> parseGems();
    std::vector<std::shared_ptr<StorageBoxRecord>> getDataList() const;

    // Takes a plain integer, so the type does not keep the value inside StorageTAB as it does for
    // SelectTab.
    void InitStorageBoxData(int32_t tab);
    void RefreshData(const std::vector<std::shared_ptr<StorageBoxRecord>>& records, bool reset);
    // The equipment tab again, at the same scroll, when it is shown.
    void UpdateEquipmentData();
    void setCraft();

    void OnSelectEquip();
    void OnSelectMaterials();
    void OnSelectGem();
    void OnCraft();
    void OnClickStorageItem(std::any record);

    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) { return GridItemListView::GetTotalNum(list); }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "StorageBoxListView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    void SelectTab(StorageTAB tab);
    void SetToggles();
};

class StorageBoxListViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "StorageBoxListViewMediator";
    explicit StorageBoxListViewMediator(const std::shared_ptr<StorageBoxListView>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;
    void OnRegister() override;
    void OnRemove() override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnClickItem(const std::shared_ptr<StorageBoxRecord>& record);
    void OnClickLock();

private:
    // Does not keep the view alive; lock() gives null once the view is gone.
    std::weak_ptr<StorageBoxListView> m_view;
};
