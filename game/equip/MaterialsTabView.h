#pragma once
#include "engine/SceneObject.h"
#include "game/items/ItemVO.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/TabPanel.h"
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The materials dialog ("equip_meterials_tab_content"): combining a material on page "0",
// decomposing it on page "1", both filled from the record the dialog was opened with.
class MaterialsTabView final : public ZRContent {
public:
    static constexpr int TOGGLE_GROUP = 14202;

    engine::Weak<TabPanel> tabPage;
    // The two pages' templates, by resource path.
    std::string combineTemplate;
    std::string decomposeTemplate;
    engine::Weak<engine::SceneObject> combinePage;
    engine::Weak<engine::SceneObject> decomposePage;
    int32_t currentIndex { -1 };
    std::any m_data;

    void initData(const std::any& data);
    void onTabPage(int index, const TabPanel::PageId& id);
    void Tab_ToggleSelected(int index, const TabPanel::PageId& id) { onTabPage(index, id); }
    void JumpToDecomposeTab() { onTabPage(1, "1"); }

    // Hidden with its window or for another page: no page open, the paper restored.
    void OnDisable() override;
    std::string_view TypeName() const override { return "MaterialsTabView"; }
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    // No page open, so that the next open shows its page with the record.
    void ResetContainer();
    int m_toggleToken { 0 };
};

class MaterialsTabViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MaterialsTabViewMediator";
    explicit MaterialsTabViewMediator(const std::shared_ptr<MaterialsTabView>& view) : ZRContentMediator(NAME, view), m_view(view) { }
    void OnCreate(const std::any& data) override;

private:
    std::weak_ptr<MaterialsTabView> m_view;
};
