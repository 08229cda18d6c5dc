#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "ui/list/ViewListItem.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UILabel;
class UITexture;
}
class IListItem;
class MessageHeadItem;
class ZRListView;

// A row of the short reports: title, time, the avatar of the player concerned and a
// description, from one content record of its row's kind (another kind shows nothing).
class ReportContentListItem : public engine::Cloneable<ReportContentListItem, ViewListItem> {
public:
    static constexpr float HEIGHT = 196;

    engine::Weak<engine::UILabel> lblTitle;
    engine::Weak<engine::UILabel> lblTime;
    engine::Weak<engine::UILabel> lblDesc;
    engine::Weak<engine::UITexture> ico_player;

    virtual void SetData(const ZRClient::MessageContentPtr& content) { }
    using ViewListItem::SetData;

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ReportContentListItem"; }
    bool WantsUpdate() const override { return false; }

protected:
    void Fill(const ZRClient::MessageContentVO& content, int32_t avatar, const std::string& desc);

private:
    // Counts the fills, so that an avatar still loading for an earlier record of a recycled
    // row never lands on a later one.
    uint64_t m_fill { 0 };
};

// The template of a mail group shown as one row per mail, optionally under the head
// picture row (filled with the group's picture and first mail).
class ReportListTemplate : public engine::Cloneable<ReportListTemplate, BaseMessageContentTemplate> {
public:
    engine::Weak<ZRListView> listView;
    engine::Weak<MessageHeadItem> headItemTemplate;
    engine::Weak<ReportContentListItem> itemTemplate;
    std::vector<ZRClient::MessageContentPtr> contents;
    // The head row is shown, not only carried.
    bool showHead { false };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;
    float GetHeight(int index) const;
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index) { return GetItems(list, index); }
    int GetTotalNum(ZRListView& list) const { return GetTotal(list); }

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "ReportListTemplate"; }
    void Awake() override;
};

// The families of short reports: a template and its row each.
#define ZR_REPORT_LIST_KINDS(X)                                                                                              \
    X(ReportTroopCapacityTemplate, ReportTroopCapacityListItem, ReportTroopCapacityContent)                                  \
    X(ReportHealingTemplate, ReportHealingListItem, ReportHealingContent)                                                    \
    X(ReportBuildingUnlockTemplate, ReportBuildingUnlockListItem, ReportAllianceBuildingUnlockContent)                       \
    X(ReportBuildingDestroyTemplate, ReportBuildingDestroyListItem, ReportAllianceBuildingDestroyContent)                    \
    X(ReportAppointTemplate, ReportAppointListItem, ReportAlliancePointContent)                                               \
    X(BeScoutTemplate, BeScoutListItem, BeScoutContent)                                                                      \
    X(RallyCancelTemplate, RallyCancelListItem, RallyDismissContent)

#define ZR_REPORT_LIST_DECLARE(Template, Row, Content)                                                                       \
    class Row final : public engine::Cloneable<Row, ReportContentListItem> {                                                 \
    public:                                                                                                                  \
        static constexpr std::string_view TYPE_NAME = #Row;                                                                  \
        void SetData(const ZRClient::MessageContentPtr& content) override;                                                   \
        using ReportContentListItem::SetData;                                                                                \
        std::string Type() const override { return std::string(TYPE_NAME); }                                                 \
        std::string_view TypeName() const override { return TYPE_NAME; }                                                     \
    };                                                                                                                       \
    class Template final : public engine::Cloneable<Template, ReportListTemplate> {                                          \
    public:                                                                                                                  \
        std::string_view TypeName() const override { return #Template; }                                                     \
    };
ZR_REPORT_LIST_KINDS(ZR_REPORT_LIST_DECLARE)
#undef ZR_REPORT_LIST_DECLARE

// Carried by some report templates; does nothing.
class ReplyMessage final : public engine::Cloneable<ReplyMessage> {
public:
    std::string_view TypeName() const override { return "ReplyMessage"; }
    bool WantsUpdate() const override { return false; }
};
