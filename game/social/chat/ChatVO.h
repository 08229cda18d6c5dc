#pragma once
#include "core/records/ZRClientVO.h"
#include "game/social/chat/ITranslator.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZRView {

// One chat line, its markup decoded for display: the VIP flag, the language tag, a
// composed line's key and arguments (alliance channel), the broadcast flag (kingdom
// channel), the sender's home kingdom (cross-kingdom channel) and a system line's event.
// The alliance name is the sender's tag, empty on the alliance channel.
struct ChatVO : ZRClientVO, TranslatorFields {
    int32_t player_id { 0 };
    ZR::OutsideText player_name;
    // As it came, the client's markers with it.
    ZR::OutsideText msg;
    int32_t avatar { 0 };
    ZR::OutsideText alliance_name;
    int32_t vip_level { 0 };
    int32_t time { 0 };
    int32_t chatType { 0 };
    ZR::OutsideText escape_msg;
    // Markup: the sender's tag and name escaped in it.
    std::string chatTitle;
    std::string dynamicMsg;
    bool isCustom { false };
    bool isBroadcast { false };
    int32_t from_server { 0 };

    // An empty line; its title is empty too.
    ChatVO() = default;
    // Decodes the line. Markup it cannot read is left as text; nothing throws.
    ChatVO(int32_t player_id, ZR::OutsideText player_name, ZR::OutsideText msg, int32_t avatar, int32_t vip_level, int32_t time, int32_t chatType,
        ZR::OutsideText alliance_name);

    bool isSystem() const { return player_id == -1; }
    bool isSelf() const;
    int32_t playerAvatar() const { return isSystem() ? 0 : avatar; }
    ZR::OutsideText chatMSG() const { return Shown(escape_msg); }
    // MD5 of the decimal id followed by the decimal time: the tag of its translation.
    std::string md5Key() const;
    // An alliance line holding a report or rally link (a target with "*").
    bool isUrl() const;
    // A cross-kingdom line from another home kingdom than the player's.
    bool isCross() const;

    ZR::OutsideText source_msg() const override { return escape_msg; }
    bool canTranslation() const override;
    bool canshowTips() const override;

    // The translation is kept but no longer shown or awaited.
    void ResetData();

    std::string getTitle() const;
    // A system line's event text; empty for other lines and unknown events. The names in
    // it are the server's copy of what players wrote.
    ZR::OutsideText getDynamic() const;
    static std::string ParseAllianceOfficer(const std::string& value);
    static std::string ParseAllianceBuilding(const std::string& value);
};

using ChatList = std::vector<std::shared_ptr<ChatVO>>;

}
