/*
 * Adds rows for belonging to an alliance: finding or founding one, applying, answering
 * applications, managing the members and leaving. The samples tie together: 77 is the alliance
 * acted on, 88 is the one joined, and 3003 is the player whose application is answered and who is
 * then kicked, promoted, demoted and handed the alliance. The callbacks are empty because a row is
 * judged by its code, not by what a callback receives.
 */
#include "tests/integration/walk/CatalogueWalk.h"
#include "game/alliance/AllianceVO.h"
#include "game/player/PlayerVO.h"
#include "net/records/AllianceRecords.h"
#include "net/records/MapRecords.h"

namespace {

using namespace ZRServer;

// Add appends one by one, so the rows keep this order in the shared list, and QuitAlliance comes
// after the rows of this file that act on alliance 77. An empty callback still spells out its
// parameters, since the lambda must be callable with what the entry hands over; a changed callback
// signature therefore shows up here as a build error.
[[maybe_unused]] const bool added = walk::Add({
    { "OnGetAllianceInfo", 16002, [](NetProxy& n) { n.OnGetAllianceInfo(77, [](const NetProxy::AlliancePtr&) { }); } },
    { "OnCreateAlliance", 16003, [](NetProxy& n) { n.OnCreateAlliance("Dev Guard", "DVG", "en", "010101", [] { }); } },
    { "OnGetAllianceRecommentList", 16001, [](NetProxy& n) { n.OnGetAllianceRecommentList(1, "", [](const AllianceRecommentResponseVO&) { }); } },
    { "OnGetPlayerAllianceAppliedList", 16023, [](NetProxy& n) { n.OnGetPlayerAllianceAppliedList([] { }); } },
    { "OnCancelAllianceApplied", 16024, [](NetProxy& n) { n.OnCancelAllianceApplied(5001, [](const CancelAllianceAppliedResponseVO&) { }); } },
    { "OnJoinAlliance", 16021, [](NetProxy& n) { n.OnJoinAlliance(88, [](const AllianceJoinResponseVO&) { }); } },
    { "OnGetAllianceApplyList", 16020, [](NetProxy& n) { n.OnGetAllianceApplyList(77, [](const AllianceApplyResponseVO&) { }); } },
    { "OnApplyAllianceMember", 16022, [](NetProxy& n) { n.OnApplyAllianceMember(3003, 1, [](const AllianceApplyReplyResponseVO&) { }); } },
    { "OnGetAllianceMemberList", 16010, [](NetProxy& n) { n.OnGetAllianceMemberList(77, [](const AllianceMemberResponseVO&) { }); } },
    { "OnKickAllianceMember", 16011, [](NetProxy& n) { n.OnKickAllianceMember(77, 3003, [](const AllianceKickMemberResponseVO&) { }); } },
    { "OnPromoteAllianceMember", 16012, [](NetProxy& n) { n.OnPromoteAllianceMember(77, 3003, [](const AlliancePromoteMemberResponseVO&) { }); } },
    { "OnDemoteAllianceMember", 16013, [](NetProxy& n) { n.OnDemoteAllianceMember(77, 3003, [](const AllianceDemoteMemberResponseVO&) { }); } },
    { "OnTransferAllianceMember", 16015, [](NetProxy& n) { n.OnTransferAllianceMember(77, 3003, [](const AllianceTransferResponseVO&) { }, [] { }); } },
    { "InvitesPlayer", 16030, [](NetProxy& n) { n.InvitesPlayer(77, 3004, [] { }); } },
    { "SearchPlayer", 13103, [](NetProxy& n) { n.SearchPlayer("Dev", 1, [](const NetProxy::PlayerList&, int32_t) { }); } },
    { "OnUpdateAllianceFirstState", 13109, [](NetProxy& n) { n.OnUpdateAllianceFirstState([] { }); } },
    { "OnGetAllianceLeaderPos", 16105, [](NetProxy& n) { n.OnGetAllianceLeaderPos([] { }); } },
    { "GetAllianceMemberListMapPos", 16016,
        [](NetProxy& n) { n.GetAllianceMemberListMapPos([](const std::vector<AllianceMemberMapPosVO>&, const std::vector<ApiMapViewPoint>&) { }); } },
    { "QuitAlliance", 16014, [](NetProxy& n) { n.QuitAlliance(1001, 77); } },
});

}
