/*
 * Declares the resource-help mail template and the row it repeats for each report. The template
 * owns the copied report list and answers the list view's questions about count, height and row,
 * while the row keeps the report it shows and writes it into its widgets.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportListHost.h"
#include "ui/list/ViewListItem.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
}
namespace ZRClient {
class TransportContent;
}
class IListItem;
class LinkButton;
class MessageHeadItem;
class ResourceReport;
class ZRListView;

// One resource help: who to or from, when it arrived, and what it carried.
class TransportListItem final : public engine::Cloneable<TransportListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "TransportListItem";

    engine::Weak<engine::UILabel> lblTitle, lblTime;
    engine::Weak<LinkButton> linkCoord;
    engine::Weak<ResourceReport> resource;

    // Declaring this overload hides the inherited SetData, so the using declaration below brings
    // the base versions back.
    void SetData(const std::shared_ptr<const ZRClient::TransportContent>& content);
    using ViewListItem::SetData;

    std::string Type() const override { return std::string(TYPE_NAME); }
    std::string_view TypeName() const override { return TYPE_NAME; }
    void RemapReferences(const engine::ReferenceMap& map) override;
    bool WantsUpdate() const override { return false; }
};

// The template of a resource-help mail: the head row and a row per report.
class TransportTemplate final : public engine::Cloneable<TransportTemplate, ReportListHost<TransportTemplate, TransportListItem, BaseMessageContentTemplate>> {
public:
    // Height of a report row, index 1 and up; the head row takes its height from MessageHeadItem.
    static constexpr float ITEM_HEIGHT = 400;

    // Replaced as a whole by Show. Row indices are derived from it, so a change needs a reload of
    // the list.
    std::vector<ZRClient::MessageContentPtr> contentList;

    void Show(const ZRClient::MessageSummaryPtr& message) override;

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    // One more than the reports, for the head row: three reports give 4, an empty list gives 1.
    int GetTotal(ZRListView& list) const { return static_cast<int>(contentList.size()) + 1; }
    float GetHeight(int index) const;

    std::string_view TypeName() const override { return "TransportTemplate"; }
};
