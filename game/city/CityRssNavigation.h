#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <cstdint>
#include <optional>
#include <string_view>

class CityRssInfoList;
class TabPanel;

// The income breakdown dialog: one tab a gathered resource (wood, food, stone, ore), all
// four showing the one list page. The windmill opens it; it sends no request.
class CityRssNavigation final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = "cityrssnavigationdialog";
    static constexpr std::string_view CONTENT_ID = "cityrss_navigation";
    static constexpr std::string_view LIST_CONTENT_ID = "cityrss_info_list";
    static constexpr std::string_view WINDOW_STYLE = "popwindow";

    engine::Weak<TabPanel> tabPage;
    int32_t currentIndex { 0 };
    engine::Weak<CityRssInfoList> cityRssInfo;

    // Builds the list page once and adds it as the four tabs; opens on wood.
    void initData();
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);

    std::string_view TypeName() const override { return "CityRssNavigation"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    int m_toggleToken { 0 };
};

class CityRssNavigationMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "CityRssNavigationMediator";
    explicit CityRssNavigationMediator(const std::shared_ptr<CityRssNavigation>& page) : ZRContentMediator(NAME, page) { }

    void OnCreate(const std::any& data) override;
};
