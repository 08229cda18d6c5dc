/*
 * Declares a paged message list and its row. The template owns the loaded contents and answers the
 * list's questions about row count, height and items from them. The footer is not stored among the
 * contents: it is an extra index past their end, present while HasMore holds, so the row count and
 * the item lookup must agree on it.
 */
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
namespace ZRClient {
class PrivateContent;
}
class IListItem;
class ListViewItemMoreLoading;
class ZRListView;

// One of the player's own messages to the whole alliance, without its marker.
class AllianceMessageToAllListItem final : public engine::Cloneable<AllianceMessageToAllListItem, ViewListItem> {
public:
    static constexpr std::string_view TYPE_NAME = "AllianceMessageToAllListItem";

    engine::Weak<engine::UILabel> lblTitle, lblTime;
    engine::Weak<engine::UITexture> ico_player;
    engine::Weak<engine::UILabel> lblDesc;

    std::string Type() const override { return std::string(TYPE_NAME); }
    // Unpacks the value and forwards to the typed overload below, which fills the labels and
    // picture.
    void SetData(const std::any& value) override;
    void SetData(const std::shared_ptr<ZRClient::PrivateContent>& mail);

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceMessageToAllListItem"; }
    bool WantsUpdate() const override { return false; }
};

// The player's messages to the whole alliance, newest first, ten a page, with a footer
// that loads the next page while fewer are loaded than the table holds.
class AllianceMessageToAllTemplate final : public engine::Cloneable<AllianceMessageToAllTemplate, BaseMessageContentTemplate> {
public:
    static constexpr float ITEM_HEIGHT = 200;
    static constexpr float FOOTER_SPINNER_X = 524;
    // Used for both the count and the page request, so that totalCount and contents describe the
    // same set of messages.
    static constexpr int64_t TYPE = 12;

    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceMessageToAllListItem> itemTemplate;
    engine::Weak<ListViewItemMoreLoading> itemMoreTemplate;
    std::vector<ZRClient::MessageContentPtr> contents;
    // Compared with the size of contents to decide on the footer, so the two are updated together.
    int32_t totalCount { 0 };
    // The last page requested, counted from 1; ListEndHandler raises it before asking for the
    // next.
    int32_t currentPage { 1 };

    void Show(const ZRClient::MessageSummaryPtr& row) override;
    // The footer adds one row: 10 loaded of 23 gives 11, while 23 of 23 gives 23.
    int GetTotalNum(ZRListView& list) const { return static_cast<int>(contents.size()) + (HasMore() ? 1 : 0); }
    // The same for messages and footer, whatever the index, and equal to the height passed to Wire
    // in Awake.
    float GetHeight(int index) const { return ITEM_HEIGHT; }
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    // The footer's event: the next page appended.
    void ListEndHandler();

    void RemapReferences(const engine::ReferenceMap& map) override;
    std::string_view TypeName() const override { return "AllianceMessageToAllTemplate"; }
    void Awake() override;

private:
    // Strictly less, so the footer goes as soon as the loaded count reaches the total.
    bool HasMore() const { return static_cast<int32_t>(contents.size()) < totalCount; }
    std::shared_ptr<IListItem> Footer(ZRListView& list);
};
