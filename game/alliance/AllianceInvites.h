#pragma once
#include "engine/SceneObject.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class UIInput;
class UILabel;
}
namespace ZRClient {
class PlayerVO;
}
class AllianceInvitesDoubleItem;
class IListItem;
class ListViewItemMore;
class ZRListView;

// Players found by name, two to a row, page after page, each with its invite button.
class AllianceInvites final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_INVITES;
    using PlayerList = std::vector<std::shared_ptr<ZRClient::PlayerVO>>;

    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceInvitesDoubleItem> rowTemplate;
    engine::Weak<ListViewItemMore> moreTemplate;
    engine::Weak<engine::SceneObject> emptyMarker;
    engine::Weak<engine::UIInput> input;
    engine::Weak<engine::UILabel> lblSearch;

    PlayerList playerList;
    int32_t totalCount { 0 };
    int32_t currentPage { 1 };

    std::function<void(const std::string&, int32_t)> OnSearchHandler;
    std::function<void(int32_t)> OnInvitePlayerHandler, OnCheckPlayerInfoHandler;

    // Page 1 replaces the results, later pages append; the empty marker shows exactly
    // when there are none.
    void SetData(const PlayerList& players, int32_t count);
    // The first result of that player marked invited, the list redrawn.
    void MarkInvited(int32_t playerId);
    // Redraws the rows, so a button pressed for a refused invitation works again.
    void Reload();
    void OnClickSearch();
    void LoadMore();

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceInvites"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    size_t ResultRows() const { return (playerList.size() + 1) / 2; }
};

class AllianceInvitesMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceInvitesMediator";
    explicit AllianceInvitesMediator(const std::shared_ptr<AllianceInvites>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    void OnSearchHandler(const std::string& name, int32_t page);
    void OnInvitePlayerHandler(int32_t playerId);
    static void OnCheckPlayerInfoHandler(int32_t playerId);

private:
    std::shared_ptr<AllianceInvites> View() const { return std::dynamic_pointer_cast<AllianceInvites>(Page()); }
};
