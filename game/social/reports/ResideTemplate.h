#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportListHost.h"
#include "game/social/reports/ResideListItem.h"
#include <memory>
#include <string_view>
#include <vector>

class IListItem;
class MessageHeadItem;
class ZRListView;

// The template of a reside report mail: the head row and a row per report, all as high as
// the last one reported.
class ResideTemplate final : public engine::Cloneable<ResideTemplate, ReportListHost<ResideTemplate, ResideListItem, BaseMessageContentTemplate>> {
public:
    static constexpr int ITEM_DEFAULT_HEIGHT = 310;

    std::vector<ZRClient::MessageContentPtr> contentList;
    int itemHeight { ITEM_DEFAULT_HEIGHT };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    void ChangeHeight(int height);

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const { return static_cast<int>(contentList.size()) + 1; }
    float GetHeight(int index) const;

    std::string_view TypeName() const override { return "ResideTemplate"; }
};
