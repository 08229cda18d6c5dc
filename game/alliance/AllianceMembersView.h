/*
 * Declares the page that lists an alliance's members in rank sections, together with the mediator
 * that stands between the page and the application's notifications. The page reaches its sections
 * and widgets through weak handles, while the alliance record is held by shared pointer. Data
 * comes in through Setup and the list setters, the click and management methods take the player's
 * actions, and the On...Handle callbacks let the owner react to them. The mediator gets back to
 * the page through a checked cast.
 */
#pragma once
#include "engine/SceneObject.h"
#include "game/alliance/AllianceMembersItem.h"
#include "game/alliance/AllianceSection.h"
#include "ui/frame/ContentID.h"
#include "ui/frame/ZRContent.h"
#include "ui/frame/ZRContentMediator.h"
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIWidget;
}
namespace ZRClient {
class AllianceVO;
}
class ZRListViewShadow;
struct MarketHelpInfo;

// One rank's members (or the applications), two to a line, opened and closed by its title.
class AllianceRank final : public engine::Cloneable<AllianceRank, AllianceSection<AllianceMembersItem>> {
public:
    using Member = AllianceMembersItem::Member;
    std::vector<Member> members;
    int32_t position { 0 };
    int64_t allianceID { 0 };

    // Collapses, rebuilds the rows, closes their menus; the sizes come from the template.
    void initData(int32_t type);
    // No list: the count becomes 0, nothing else changes.
    void setData(const std::optional<std::vector<Member>>& list, int32_t defaultPosition, int32_t type);
    void refreshData(int32_t type);
    // Only sets the inherited flag. No rows are built or moved by this call, so the caller still
    // has to bring the display in line.
    void setExtend(bool on) { isExtend = on; }
    void setGrid(int32_t type);
    // The rows that came into view made or reused; the rows still in view as they were.
    void ShowRowsInView(int32_t type);
    void setNumber(int32_t value);
    void onClickTitle(int32_t type);
    // Returns a Member by value, so the result holds no reference into the members vector that a
    // later add or remove could invalidate.
    Member FindMember(int64_t id) const;
    void RemoveMember(int64_t id, int32_t type);
    // By value because the element leaves the vector: the result outlives it and can be handed to
    // another section's AddMember.
    Member GetAndRemoveMember(int64_t id, int32_t type);
    void AddMember(const Member& member, int32_t type);
    void hideMenus();
    void RefreshAppointStatus();
    void hideItemMenus() { }

    std::string_view TypeName() const override { return "AllianceRank"; }
};

// The members of an alliance by rank, with the management the viewer's rank allows; in the
// support modes, the allies to send resources or troops to.
class AllianceMembersView final : public ZRContent {
public:
    static constexpr std::string_view CONTENT_ID = ContentID::ALLIANCEMEMBERSVIEW_CONTENT;
    static constexpr std::string_view DIALOG_ID = "alliancemembersview_dialog";
    // The values meant for the type field below. Setup takes its mode as a plain int32_t, so the
    // compiler does not stop a value outside 0 to 2.
    static constexpr int32_t TYPE_MEMBER = 0;
    static constexpr int32_t TYPE_RES_SUPPORT = 1;
    static constexpr int32_t TYPE_TROOP_SUPPORT = 2;
    static constexpr float LINE_SPACE = 4;
    static constexpr int32_t IMPEACH_R3_R4 = 604800;
    static constexpr int32_t IMPEACH_R1_R2 = 864000;
    static constexpr int32_t IMPEACH_COST = 1000;
    using Member = AllianceMembersItem::Member;

    int32_t type { TYPE_MEMBER };
    int64_t allianceID { 0 };
    std::shared_ptr<ZRClient::AllianceVO> alliance;
    int64_t preMemberID { 0 };
    // A request of its kind is under way: a second press sends nothing.
    bool impeachPending { false };
    // Separate from impeachPending, so that an appointment under way does not hold back an
    // impeachment.
    bool officePending { false };
    // The handles do not keep the sections alive, so test what Get() returns before each use. The
    // array has no entry for the applications: a loop over ranks alone misses rankNew.
    std::array<engine::Weak<AllianceRank>, 5> ranks;
    engine::Weak<AllianceRank> rankNew;
    bool isShowNewRank { false };
    float height { 0 };

    engine::Weak<engine::SceneObject> title, content, impeachPanel;
    // The portrait, office and holder arrays all have four entries, as there are four OnAppoint
    // methods. Another office means growing all three.
    std::array<engine::Weak<engine::UITexture>, 4> titlePortraits;
    std::array<engine::Weak<engine::UILabel>, 4> titleOffices, titleHolders;
    engine::Weak<engine::UIWidget> scrollArea;
    engine::Weak<engine::UIScrollView> scrollView;
    engine::Weak<ZRListViewShadow> shadow;
    engine::Weak<engine::UILabel> lblImpeachTitle, lblImpeachContent, lblImpeachCost, lblImpeach;
    engine::Weak<engine::UIButton> btnImpeach;

    // All of these callbacks start empty, and calling an empty std::function throws
    // std::bad_function_call, so check each one before the call.
    std::function<void(int32_t, const ZR::OutsideText&)> OnOpenMarketHandle;
    std::function<void(int32_t)> OnOpenReinforceHandle;
    std::function<void()> OnImpeachHandle, OnChangeMemberHandle;
    std::function<void(int64_t, int32_t)> OnAppointHandle;
    std::function<void(int64_t)> OnCancelAppointHandle;

    void Setup(int32_t mode, std::shared_ptr<ZRClient::AllianceVO> record);
    void SetMemberList(const std::vector<ZRServer::AllianceMemberVO>& list, int64_t listedAlliance);
    void SetApplyList(const std::vector<ZRServer::AllianceApplyVO>& list);
    void RefreshTitles();
    void Layout();
    void expandTitle();
    Member findMemberByID(int64_t id) const;
    bool IsShown() const;

    // The reference may point into a section's members vector, where an add or remove can move or
    // destroy the element. Copy whatever is needed after such a change or in a later callback.
    void OnKickAllianceMember(const Member& m);
    void OnPromoteAllianceMember(const Member& m);
    void OnDemoteAllianceMember(const Member& m);
    void OnTransferAllianceMember(const Member& m);
    void OnAcceptAllianceMember(int64_t applyId);
    void OnRejectAllianceMember(int64_t applyId);
    void OnLordsInfoAllianceMember(int32_t playerId);
    void OnAppointMars(const Member& m);
    void OnAppointDiplomat(const Member& m);
    void OnAppointTutor(const Member& m);
    void OnAppointHrofficer(const Member& m);
    void OnCancelAppoint(const Member& m);
    void CheckMarket(const MarketHelpInfo& info);
    void OpenReinforce(int64_t playerId);
    void ShowImpeachAlert(int32_t lastUpdate);
    void hideAllMemberMenus();
    // The title handlers take no argument, so each section has its own method; ClickRank is the
    // shared form that takes the section as a parameter.
    void onClickRankTitle5();
    void onClickRankTitle4();
    void onClickRankTitle3();
    void onClickRankTitle2();
    void onClickRankTitle1();
    void onClickRankNewTitle();
    void OnClickMask();
    void OnClickImpeach();
    void setMemberMenuPanelDepth(engine::SceneObject& panel) const;
    void ShowRowsInView();
    void clearData() { }

    const engine::MethodTable& Methods() const override;
    std::string_view TypeName() const override { return "AllianceMembersView"; }
    bool WantsUpdate() const override { return false; }
    void Awake() override;

private:
    // Returns strong references, so the sections stay alive while the caller holds the vector,
    // even though the fields are weak.
    std::vector<std::shared_ptr<AllianceRank>> Sections(bool withApplications) const;
    void ClickRank(const engine::Weak<AllianceRank>& rank);
    // onConfirm is taken by value, so it can be stored past this call. Captures should then own
    // their data, since a reference to a local would dangle.
    void Confirm(const std::string& text, const std::string& confirmLabel, std::function<void()> onConfirm) const;
    void Reply(int64_t id, int32_t move, const std::string& toastKey);
    void Apply(int64_t applyId, int32_t status);
};

class AllianceMembersViewMediator final : public ZRContentMediator {
public:
    static constexpr std::string_view NAME = "AllianceMembersViewMediator";
    explicit AllianceMembersViewMediator(const std::shared_ptr<AllianceMembersView>& view) : ZRContentMediator(NAME, view) { }

    // Separate fields from the view's allianceID, type and alliance: assigning one side does not
    // update the other.
    int64_t allianceId { 0 };
    int32_t type { 0 };
    std::shared_ptr<ZRClient::AllianceVO> alliance;

    void OnRegister() override;
    void OnRemove() override;
    // An any_cast succeeds only for the exact stored type, so the opener must pass the very type
    // that is read here; an int does not match an int64_t.
    void OnCreate(const std::any& data) override;
    ZR::MVC::NotificationInterests ListNotificationInterests() override;
    // 16010 for the opened alliance.
    void RequestList();

private:
    // Null when there is no page or it is of another type, so callers must check the result.
    std::shared_ptr<AllianceMembersView> View() const { return std::dynamic_pointer_cast<AllianceMembersView>(Page()); }
};
