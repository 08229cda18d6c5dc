#pragma once
#include "core/records/ZRClientVO.h"
#include "core/text/OutsideText.h"
#include "game/alliance/AllianceBadgeVO.h"
#include "game/social/chat/ITranslator.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ZRClient {

// One comment on an alliance's board as the board shows it, with its translation state.
struct AllianceComment : ZRClientVO, TranslatorFields {
    static constexpr std::string_view LANG_TAG = "&lang=";

    int32_t playerid { 0 };
    int64_t allianceid { 0 };
    int64_t from_allianceid { 0 };
    ZR::OutsideText from_alliance_tag;
    ZR::OutsideText playername;
    // With a sender alliance its six-digit badge code, else the sender's avatar id in decimal.
    std::string badge;
    ZR::OutsideText content;
    int32_t sendtime { 0 };
    // Its writer is on the board alliance's block list.
    bool IsInBlackList { false };
    int64_t id { 0 };
    // content without its trailing language tag.
    ZR::OutsideText escape_msg;

    AllianceComment() = default;
    AllianceComment(int64_t allianceid, int64_t from_allianceid, std::string badge, ZR::OutsideText content, int32_t playerid,
        ZR::OutsideText from_alliance_tag, ZR::OutsideText playername, int32_t sendtime, bool IsInBlackList, int64_t id);

    // "(tag)name" for a sender with an alliance, else the name; as label markup.
    std::string GetName() const;
    // The comment or, when chosen and there, its translation.
    ZR::OutsideText ShownText() const { return isShowTranslation() && hasTranslation() ? ZR::OutsideText(translation_msg()) : escape_msg; }
    bool isShowBadge() const { return from_allianceid != 0; }
    // The badge decoded from its code (all zeros for a code that does not read).
    AllianceBadgeVO Badge() const { return AllianceBadgeVO(badge); }
    // The sender's avatar id; none when badge is no decimal number.
    std::optional<int32_t> AvatarId() const;
    // The comment is on the player's own board.
    bool GetOperationPermission() const;
    // An outside sender, not yet blocked, on the player's board, for an R4 or R5.
    bool GetBlackPermission() const;

    ZR::OutsideText source_msg() const override { return escape_msg; }
    std::string md5Key() const { return std::to_string(id); }
    bool canTranslation() const override;
    bool canshowTips() const override { return true; }
};
using AllianceCommentPtr = std::shared_ptr<AllianceComment>;

}
