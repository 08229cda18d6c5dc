#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <string_view>

class BookMarkInfoList;
class TabPanel;

// The bookmark dialog: an "all" tab and one tab per kind, all showing one list page.
class BookMarkNavigation final : public ZRContent {
public:
    // The template of the list page.
    static constexpr std::string_view LIST_CONTENT_ID = "bookmark_info_list";

    engine::Weak<TabPanel> tabPage;
    engine::Weak<BookMarkInfoList> bookMarkInfo;
    int32_t currentIndex { -1 };

    // Once: nothing when the list page exists.
    void BuildTabs();
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "BookMarkNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_toggleToken { 0 };
};

// Fetches the list again each time, then builds the tabs while the dialog still stands.
class BookMarkNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "BookMarkNavigationMediator";
    explicit BookMarkNavigationMediator(const std::shared_ptr<BookMarkNavigation>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    void OnCreate(const std::any& data) override;

private:
    engine::Weak<BookMarkNavigation> m_view;
};
