/*
 * Declares the content view for gathering reports, which is also the row source of its list. Its
 * state is the loaded reports, the stored total and the last page asked for; Show sets all three
 * afresh, and ListEndHandler moves them forward together.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class GatheringListItem;
class IListItem;
class ListViewItemMoreLoading;
class MessageHeadItem;
class ZRListView;

// The gathering reports, one mail entry for all: the head row, the loaded reports and a
// load-more row while fewer are loaded than are stored.
class GatheringTemplate final : public engine::Cloneable<GatheringTemplate, BaseMessageContentTemplate> {
public:
    static constexpr float ITEM_HEIGHT = 175;
    static constexpr float MORE_HEIGHT = 130;
    static constexpr float SPINNER_X = 524;

    engine::Weak<ZRListView> listView;
    engine::Weak<ListViewItemMoreLoading> itemMoreTemplate;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<GatheringListItem> itemTemplate;
    std::vector<ZRClient::MessageContentPtr> contents;
    // True after Show receives a group, even one without reports. While false, GetTotalNum answers
    // 0, so not even the head row is counted.
    bool hasContents { false };
    int64_t type { 0 };
    int32_t totalCount { 0 };
    // The last page asked for, counted from 1.
    int32_t currentPage { 1 };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    int GetTotalNum(ZRListView& list) const;
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    void ListEndHandler(const std::shared_ptr<ViewListItem>& sender, const std::shared_ptr<ItemEventArgs>& e);

    std::string_view TypeName() const override { return "GatheringTemplate"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    // Compares loaded with stored: 20 of 45 is true, 45 of 45 is false. It decides both the row
    // count and whether the last row is built.
    bool HasMore() const { return static_cast<int32_t>(contents.size()) < totalCount; }
};
