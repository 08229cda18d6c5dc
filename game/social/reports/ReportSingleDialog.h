/*
 * Presents a single shared battle report as a list inside a dialog: SetData takes the report and
 * the side it is told from, the list callbacks GetTotal, GetItems and GetHeight serve the rows,
 * and ChangeHeight takes a new row height.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/reports/ReportListHost.h"
#include "game/social/reports/ReportListItem.h"
#include "ui/frame/ZRContent.h"
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
class ReportContent;
}
class IListItem;
class MessageHeadItem;
class ZRListView;

// A battle report shared in the alliance chat, shown from the side that shared it.
class ReportSingleDialog final : public engine::Cloneable<ReportSingleDialog, ReportListHost<ReportSingleDialog, ReportListItem, ZRContent>> {
public:
    // The one report row.
    std::vector<int> reportList { 0 };
    std::shared_ptr<ZRClient::ReportContent> vo;
    bool isAttacker { false };
    int itemHeight { 800 };

    void SetData(const std::shared_ptr<ZRClient::ReportContent>& vo, bool isAttacker);
    void ChangeHeight(int height);

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    // Fixed at 2 and not derived from reportList, so the row indexes are 0 and 1.
    int GetTotal(ZRListView& list) const { return 2; }
    float GetHeight(int index) const;

    std::string_view TypeName() const override { return "ReportSingleDialog"; }
    bool WantsUpdate() const override { return false; }
};
