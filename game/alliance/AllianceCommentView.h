/*
 * Splits a comment board into a view, which holds the loaded comments and the scene parts, and a
 * mediator, which answers the view's requests. Requests leave the view through its std::function
 * members, and results come back through calls such as updateComment, RefreshCommentList and
 * UpdateTranslation. The rows reach the view from below through HideAllEdit, OnBlockUser and
 * ClickTranslation. CommentList, CommentTotal and isFirstMsg together describe what is loaded, so
 * a change to one has to consider the others.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceComment.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class UILabel;
}
namespace ZRServer {
struct ApiAddOrDeleteBlackResponse;
}
class AllianceCommentViewCell;
class IListItem;
class ListViewItemMore;
class ZRListView;
struct NetIndicatorVO;

// An alliance's comment board: its comments page by page, posting, the action menus of
// the rows, blocking a sender and translating a comment.
class AllianceCommentView final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCE_COMMENT_CONTENT;
    static constexpr int32_t Limit = 10;
    static constexpr int32_t CHARACTER_LIMIT = 150;
    static constexpr float ROW_HEIGHT = 125;
    static constexpr float MORE_HEIGHT = 80;

    // These references are weak and do not keep the scene parts alive, so each use has to resolve
    // them with Get() and test the result.
    engine::Weak<ZRListView> listView;
    engine::Weak<AllianceCommentViewCell> alianceCommentCell;
    engine::Weak<ListViewItemMore> itemMoreTemplate;
    engine::Weak<engine::SceneObject> empty;
    engine::Weak<engine::UILabel> lblPostButton;
    engine::Weak<engine::SceneObject> postButton;

    // The loaded comments, in the order received.
    std::vector<ZRClient::AllianceCommentPtr> CommentList;
    int32_t CommentTotal { 0 };
    // The next list replaces the loaded one instead of extending it.
    bool isFirstMsg { true };
    int64_t AllianceID { 0 };

    // Empty until assigned. Calling an empty std::function throws std::bad_function_call, so a
    // handler needs a test before it is run.
    std::function<void()> OnDelCommentHandler;
    std::function<void(int64_t blockId, int64_t subchannel)> OnBlockUserHandler;
    std::function<void(int64_t allianceId, int32_t page, const std::shared_ptr<engine::SceneObject>& moreRow)> OnGetCommentListHandler;
    std::function<void(int64_t allianceId, const std::string& text)> OnAddCommentHandler;
    std::function<void(const std::string& msg, const std::string& tag, const std::string& fromLang)> OnClickTranslaiton;

    // Emptied and reloaded; the next list replaces.
    void ClearList();
    void initData(int64_t allianceId);
    void ShowEmpty(bool show);
    void updateComment(const std::vector<ZRClient::AllianceCommentPtr>& list, int32_t total);
    void Reload();
    int32_t getPage() const;
    void OnClickLoadMoreHandler(const std::shared_ptr<ListViewItemMore>& row);
    void postMsg();
    void RefreshCommentList(const ZRServer::ApiAddOrDeleteBlackResponse& reply);
    void UpdateTranslation(const std::string& msg, const std::string& tag);

    // What the rows send up.
    void HideAllEdit();
    // Takes the pair a row builds in OnClickBlock: the id first, then 2 when the id is an
    // alliance's or 1 when it is a player's.
    void OnBlockUser(std::pair<int64_t, int64_t> block);
    // Takes three strings in the order a row packs them: the raw source text, its md5 key and the
    // source language.
    void ClickTranslation(std::vector<std::string> texts);

    int GetTotalNum(ZRListView& list);
    std::shared_ptr<IListItem> ItemForRowAtIndexPath(ZRListView& list, int index);
    float GetHeight(int index) const;

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceCommentView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;
};

// The five public handlers take the same arguments as the view's std::function members, so a
// signature changed on one side has to change on the other.
class AllianceCommentViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AlianceCommentViewMediator";
    static constexpr std::string_view TOAST_ICON = "common_tanhao";
    explicit AllianceCommentViewMediator(const std::shared_ptr<AllianceCommentView>& view) : ZRContentMediator(NAME, view) { }

    void OnRegister() override;
    void OnRemove() override;
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;

    void OnDelComment() { }
    void OnGetCommentList(int64_t allianceId, int32_t page, const std::shared_ptr<engine::SceneObject>& moreRow);
    void OnAddComment(int64_t allianceId, const std::string& text);
    void OnBlockUser(int64_t blockId, int64_t subchannel);
    void OnClickTranslation(const std::string& msg, const std::string& tag, const std::string& fromLang);

private:
    // Null when the page is gone or is of another type, so callers have to test it.
    std::shared_ptr<AllianceCommentView> View() const { return std::dynamic_pointer_cast<AllianceCommentView>(Page()); }
};
