#pragma once
#include "engine/SceneObject.h"
#include "game/war/ThroneVO.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/WindowID.h"
#include "ui/frame/WindowStyle.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include "ui/pages/PageEvent.h"
#include "ui/pages/ZRPageViewContainer.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZRClient {
class PlayerVO;
}
class TabPanel;
class ThroneTitleGrant;
class ThroneTitleInfoGift;
class ThroneTitleInfoKing;

// The title dialog: in detail mode the viewed kingdom's king and title holders and the
// king's gift chests; in grant mode the titles and chests the king may give a player.
class ThroneTitleInfo final : public ZRContent {
public:
    static constexpr std::string_view WINDOW_ID = WindowID::THRONE_TITLE_INFO_DIALOG;
    static constexpr std::string_view CONTENT_ID = ContentID::THRONE_TITLE_INFO_CONTENT;
    static constexpr std::string_view WINDOW_STYLE = WindowStyle::POP_BIG_WINDOW;
    static constexpr int32_t TYPE_DETAIL = 0, TYPE_GRANT = 1;
    // The tab ids of the title page and of the gift page.
    static constexpr std::string_view TITLE_TAB = "1", GIFT_TAB = "2";

    engine::Weak<TabPanel> tabPage;
    // The pages' templates, by resource path.
    std::string kingTemplate, grantTemplate, giftTemplate;
    engine::Weak<ThroneTitleInfoKing> kingPage;
    engine::Weak<ThroneTitleGrant> grantPage;
    engine::Weak<ThroneTitleInfoGift> giftPage;
    // The page shown, -1 before the first.
    int32_t currentIndex { -1 };
    int32_t type { TYPE_DETAIL };
    // A page was chosen: its index.
    std::function<void(int)> onTabSelectHandler;

    // The pages are made once; index 0 opens the title page first, any other the gifts.
    void InitData(int32_t index, int32_t mode);
    void SetKingData(const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& titles);
    void SetGrantData(const std::shared_ptr<ZRClient::PlayerVO>& player, const std::vector<std::shared_ptr<ZRClient::ThroneTitleVO>>& titles);
    void SetGiftData(int32_t playerId, const std::vector<ZRClient::ThroneGiftVO>& gifts);
    void Tab_ToggleSelected(int index, const ZRPageViewContainer::PageId& id);
    // The title page's object (king or grant page), null before the pages are made.
    engine::SceneObject* TitlePage() const;

    std::string_view TypeName() const override { return "ThroneTitleInfo"; }
    bool WantsUpdate() const override { return false; }
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool MakePages();
    void DropPages(bool fromPanel);
    PageEvent<int, const ZRPageViewContainer::PageId&>::Token m_toggleToken { 0 };
};

// Reads what the page shown needs, again on "update_map_data"; in grant mode keeps the
// target player.
class ThroneTitleInfoMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "ThroneTitleInfoMediator";

    // The dialog's data: a boxed int (detail mode) or {"index", "type", "playerId"}. A key
    // missing or of another type reads 0 and no player.
    struct OpenData {
        bool isGrant { false };
        int32_t index { 0 };
        int32_t type { 0 };
        std::shared_ptr<ZRClient::PlayerVO> player;
    };
    static OpenData ReadData(const std::any& data);

    explicit ThroneTitleInfoMediator(const std::shared_ptr<ThroneTitleInfo>& view) : ZRContentMediator(NAME, view), m_view(view) { }

    std::shared_ptr<ZRClient::PlayerVO> player;

    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void OnTabSelected(int index);

private:
    engine::Weak<ThroneTitleInfo> m_view;
};
