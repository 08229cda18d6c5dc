/*
 * Declares the list-backed view of a battle report mail, in which Show stores the entries, the
 * list callbacks read them and ChangeHeight alters the one height the ordinary rows share.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/mail/BaseMessageContentTemplate.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportListHost.h"
#include "game/social/reports/ReportListItem.h"
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
struct ThroneTitleVO;
}
class IListItem;
class MessageHeadItem;
class NoMonsterListItem;
class ThroneKingBuff;
class ZRListView;

// The template of a battle report mail: the head row and a report row per report.
class ReportTemplate final : public engine::Cloneable<ReportTemplate, ReportListHost<ReportTemplate, ReportListItem, BaseMessageContentTemplate>> {
public:
    // Stands in for the height of a report row until ChangeHeight supplies another.
    static constexpr int ITEM_DEFAULT_HEIGHT = 800;
    // Below each report row.
    static constexpr int ROW_MARGIN = 23;
    // The whole height of a failed-protection row; ROW_MARGIN is not added to it.
    static constexpr int PROTECTION_HEIGHT = 300;

    engine::Weak<NoMonsterListItem> noMonsterTemplate;
    // May hold entries that are no battle report: they count in GetTotal, yet GetItems gives null
    // for them.
    std::vector<ZRClient::MessageContentPtr> reportList;
    engine::Weak<ThroneKingBuff> throneBuff;
    int itemHeight { ITEM_DEFAULT_HEIGHT };

    void Show(const ZRClient::MessageSummaryPtr& message) override;
    void ChangeHeight(int height);
    void ShowThroneBuf(const ZRClient::ThroneTitleVO& vo);

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    int GetTotal(ZRListView& list) const;
    float GetHeight(int index) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "ReportTemplate"; }
    void RemapReferences(const engine::ReferenceMap& map) override;
};
