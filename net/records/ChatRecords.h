#pragma once
#include "core/json/JsonCodec.h"
#include "net/records/PushRecords.h"
#include "net/transport/ZRServerVO.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Chat history and translation replies; the chat line itself is the pushes' record.
namespace ZRServer {

// 12010: the history of every channel with its total count of lines; a list left out
// is not touched.
struct ChatListVO : ZRServerVO {
    std::optional<std::vector<ChatServerVO>> world, alliance, alliance_dyn, cross_kingdom;
    int32_t world_max_count { 0 }, alliance_max_count { 0 }, cross_kingdom_max_count { 0 }, alliance_dyn_max_count { 0 };
};
BOOST_DESCRIBE_STRUCT(ChatListVO, (ZRServerVO),
    (world, alliance, alliance_dyn, cross_kingdom, world_max_count, alliance_max_count, cross_kingdom_max_count, alliance_dyn_max_count))

// The reply of a sent chat line: nothing the client reads.
struct EmptyClassVo : ZRServerVO {
    BOOST_DESCRIBE_CLASS(EmptyClassVo, (ZRServerVO), (), (), ())
};

// 12100: the translated text with the caller's tag and type echoed.
struct TranslationServerVO : ZRServerVO {
    std::string msg, tag;
    int32_t type { 0 };
};
BOOST_DESCRIBE_STRUCT(TranslationServerVO, (ZRServerVO), (msg, tag, type))

}

// Their codecs are compiled once, in ChatRecords.cpp.
#define ZR_CHAT_RECORDS ZRServer::ChatListVO, ZRServer::EmptyClassVo, ZRServer::TranslationServerVO
ZR_JSON_EXTERN_CODECS(ZR_CHAT_RECORDS)
