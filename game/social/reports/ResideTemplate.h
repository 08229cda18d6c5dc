#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class MessageHeadItem;
class ResideListItem;
class ZRListView;

// The template of a reside report mail: the head row and a row per report, all as high as
// the last one reported.
class ResideTemplate final : public engine::Cloneable<ResideTemplate, BaseMessageContentTemplate> {
public:
    static constexpr int ITEM_DEFAULT_HEIGHT = 310;

    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<ResideListItem> itemTemplate;
    std::vector<ZRClient::MessageContentPtr> contentList;
    int itemHeight { ITEM_DEFAULT_HEIGHT };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    void ChangeHeight(int height);

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const { return static_cast<int>(contentList.size()) + 1; }
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) { return GetItems(list, index); }
    int GetTotalNum(ZRListView& list) const { return GetTotal(list); }

    std::string_view TypeName() const override { return "ResideTemplate"; }
    void Awake() override;
    void RemapReferences(const engine::ReferenceMap& map) override;
};
