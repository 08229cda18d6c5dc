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

namespace engine {
class UILabel;
}
class StoreItemListView;

// The store page of the item dialog: a vertical tab a catalogue tab beside one shared
// grid list of the selected tab's offers.
class StoreNavigation final : public ZRContent {
public:
    engine::Weak<TabPanel> tabPage;
    // The list's template, by resource path.
    std::string listTemplate;
    engine::Weak<engine::UILabel> labelHotsale;
    int32_t currentIndex { -1 };
    engine::Weak<engine::SceneObject> storeItems;

    // The tab bar and its pages, once: later calls change nothing.
    void initData();
    void Tab_ToggleSelected(int index, const TabPanel::PageId& id);
    // Selects the page of that tab (an int32 value); a tab without a page selects nothing.
    void jumpStoreTargetPoint(const std::any& target);
    std::shared_ptr<StoreItemListView> List() const;

    std::string_view TypeName() const override { return "StoreNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_toggleToken { 0 };
};

class StoreNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "StoreNavigationMediator";
    explicit StoreNavigationMediator(const std::shared_ptr<StoreNavigation>& view) : ZRContentMediator(NAME, view) { }
    void OnCreate(const std::any& data) override;
};
