/*
 * Declares the dialog for one shared report: the report, its row's height and the answers the list
 * asks for.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/social/reports/ReportListHost.h"
#include "game/social/reports/ScoutListItem.h"
#include "ui/frame/ZRContent.h"
#include <memory>
#include <string_view>
#include <vector>

namespace ZRClient {
class ScoutContent;
}
class IListItem;
class MessageHeadItem;
class ZRListView;

// A scout report shared in the alliance chat.
class ScoutSingleDialog final : public engine::Cloneable<ScoutSingleDialog, ReportListHost<ScoutSingleDialog, ScoutListItem, ZRContent>> {
public:
    // The one report row.
    std::vector<int> reportList { 0 };
    // Null until the mediator delivers the mail; GetItems gives no rows while it is.
    std::shared_ptr<ZRClient::ScoutContent> vo;
    // Stands in for the row's height until ChangeHeight brings another.
    int itemHeight { 1456 };

    void SetData(const std::shared_ptr<ZRClient::ScoutContent>& vo);
    void ChangeHeight(int height);

    std::shared_ptr<IListItem> GetItems(ZRListView& list, int index);
    // Head and report row, counted even before the report is there.
    int GetTotal(ZRListView& list) const { return 2; }
    float GetHeight(int index) const;

    std::string_view TypeName() const override { return "ScoutSingleDialog"; }
    bool WantsUpdate() const override { return false; }
};
