#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/PageEvent.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class UIButton;
}
class AllianceWarHistory;
class AllianceWarView;
class TabPanel;
class UIHelpContent;

// The alliance battles dialog: the rallies the alliance leads, the attacks it defends
// against (one list page for both) and the war history, under one tab bar, with the hall
// of war's help.
class AllianceWarNavigation final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "alliance_war_navigation_dialog";
    static constexpr std::string_view CONTENT_ID = "alliance_war_navigation_content";
    static constexpr std::string_view WINDOW_STYLE = "popbigwindow";
    static constexpr int32_t HISTORY_INDEX = 2;

    engine::Weak<TabPanel> tabPage;
    engine::Weak<UIHelpContent> helpContent;
    engine::Weak<engine::UIButton> btnHelp;
    engine::Weak<AllianceWarView> warView;
    engine::Weak<AllianceWarHistory> warHistory;
    int32_t currentIndex { 0 };
    // The open tab's number, 1-based; 0 until one opened.
    int32_t type { 0 };
    // A tab page opened: the open tab's index.
    std::function<void(int)> SelectTabHandler;

    // The pages are made once; every call opens tab number tab.
    void initData(int32_t tab);
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);
    // The counts of the stored attack and defend lists on their tabs.
    void updateAllianceWarPoints();
    void OnClickHelp();

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceWarNavigation"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool MakePages();
    PageEvent<int, const ZRPageViewContainer::PageId&>::Token m_toggleToken { 0 };
    int m_openToken { 0 };
};

class AllianceWarNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceWarNavigationMediator";
    explicit AllianceWarNavigationMediator(const std::shared_ptr<AllianceWarNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnRegister() override;
    void OnRemove() override;
    // data: the tab number (int); the open tab's when the dialog has one.
    void OnCreate(const std::any& data) override;
    // The history tab asks for the first page.
    void OnSelectTab(int index);

private:
    engine::Weak<AllianceWarNavigation> m_view;
};
