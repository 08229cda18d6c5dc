/*
 * Keeps one obtain record and links to the widgets it is shown in. The mediator hands the record
 * to InitUI when the page is created, and the rows and both button handlers work from it
 * afterwards. The widget links are weak, while the record is held through vo.
 */
#pragma once
#include "game/items/ObtainViewVO.h"
#include "game/items/PopupContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <string_view>

namespace engine {
class UIButton;
class UILabel;
class UITexture;
}
class IListItem;
class ObtainItem;
class ZRListView;

// The confirmation of an exchange: the good, and the items handed over for it.
class MapMarketDetailsView final : public PopupContent {
public:
    engine::Weak<engine::UITexture> icoItem, icoBG;
    engine::Weak<engine::UILabel> lblItemName, lblDesc, lblTitle, lblConfirm;
    engine::Weak<engine::UIButton> btnConfirm;
    engine::Weak<ZRListView> listView;
    engine::Weak<ObtainItem> itemTemplate;
    ObtainViewPtr vo;

    void InitUI(const ObtainViewPtr& data);
    void OnConfirm();
    // Passes the record's playAnim on to the closing, so a page that opened with an animation also
    // closes as such; without a record it counts as false.
    void OnClose();
    // Gives null while there is no record.
    std::shared_ptr<IListItem> GetItem(ZRListView& list, int index);

    void Awake() override;
    const engine::MethodTable& Methods() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MapMarketDetailsView"; }
    bool WantsUpdate() const override { return false; }
};

class MapMarketDetailsViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "MapMarketDetailsViewMediator";
    explicit MapMarketDetailsViewMediator(const std::shared_ptr<MapMarketDetailsView>& view) : ZRContentMediator(NAME, view) { }

    // Data that is no obtain record leaves the page as it is.
    void OnCreate(const std::any& data) override;
};
