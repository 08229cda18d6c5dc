#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The item dialog ("item_navigation"): the bag and the store as two tabs.
class ItemNavigation final : public ZRContent {
public:
    static constexpr int TOGGLE_GROUP = 1;
    static constexpr int COLOR_TYPE = 2;

    engine::Weak<TabPanel> tabPage;
    // The two pages' templates, by resource path.
    std::string playerItemTemplate;
    std::string storeTemplate;
    int32_t currentIndex { -1 };
    engine::Weak<engine::SceneObject> storNavigation;
    engine::Weak<engine::SceneObject> playerItemListView;

    // The tabs and both pages, once.
    void initData();
    void Tab_ToggleSelected(int index, const TabPanel::PageId& id);
    // The store page, opened with the target tab.
    void jumpStoreTargetPoint(const std::any& target);

    std::string_view TypeName() const override { return "ItemNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SceneObject> AddPage(const std::string& path, const std::string& id, const std::string& title);
    int m_toggleToken { 0 };
};

class ItemNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ItemNavigationMediator";
    explicit ItemNavigationMediator(const std::shared_ptr<ItemNavigation>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
