#pragma once
#include "game/social/mail/MessageContentVO.h"
#include <cstdint>

// Every mail record is made here, by content type.
class MessageContentFactory final {
public:
    // A new, empty record of the type's class; none for a type without one (13, 18, the
    // numbers that are no type, negative ones and relation ids: callers map those to
    // PRIVATE first, MessageContentType::ContentKind).
    static ZRClient::MessageContentPtr Create(int64_t type);
};
