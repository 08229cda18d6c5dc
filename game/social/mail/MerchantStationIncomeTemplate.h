/*
 * Declares the list-backed view of a merchant-station mail, which holds the mail's records itself
 * and refers to its scene objects only weakly.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class UIPanel;
}
class IListItem;
class MerchantStationItem;
class MessageHeadItem;
class ZRListView;

// A merchant-station mail: the head picture row, then the station row.
class MerchantStationIncomeTemplate final : public engine::Cloneable<MerchantStationIncomeTemplate, BaseMessageContentTemplate> {
public:
    // Height of each row below the head; Awake also hands it to the list wiring, so both must keep
    // using this one value.
    static constexpr float ITEM_HEIGHT = 350;

    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<MerchantStationItem> itemTemplate;
    engine::Weak<engine::UIPanel> panel;
    // Shared ownership keeps the records alive while they are shown. Show replaces the whole
    // vector.
    std::vector<ZRClient::MessageContentPtr> voList;

    void Show(const ZRClient::MessageSummaryPtr& row) override;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(int index) const;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "MerchantStationIncomeTemplate"; }
    void Awake() override;
};
