#pragma once
#include <cstdint>
#include <functional>

namespace ZRServer {
struct AllianceApplyReplyResponseVO;
struct AllianceDemoteMemberResponseVO;
struct AllianceKickMemberResponseVO;
struct AlliancePromoteMemberResponseVO;
}

// The member list's kick, promotion, demotion and application answer (16011 to 16013,
// 16022): NetProxy's entries, with an error action run on a failed reply; the entries'
// own handling of the failure stays as for every caller.
namespace AllianceMemberRequests {
void Kick(int64_t alliance_id, int64_t target_id, std::function<void(const ZRServer::AllianceKickMemberResponseVO&)> callBack,
    std::function<void()> error);
void Promote(int64_t alliance_id, int64_t target_id, std::function<void(const ZRServer::AlliancePromoteMemberResponseVO&)> callBack,
    std::function<void()> error);
void Demote(int64_t alliance_id, int64_t target_id, std::function<void(const ZRServer::AllianceDemoteMemberResponseVO&)> callBack,
    std::function<void()> error);
// status: 1 accepts the applicant, 2 rejects.
void Answer(int64_t apply_id, int32_t status, std::function<void(const ZRServer::AllianceApplyReplyResponseVO&)> callBack, std::function<void()> error);
}
