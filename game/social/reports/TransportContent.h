#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/ReportRecords.h"
#include <cstdint>

namespace ZRClient {

// The resources a resource help carried.
struct TransportJson {
    int32_t food { 0 };
    int32_t wood { 0 };
    int32_t stone { 0 };
    int32_t ore { 0 };
};

// A report of a resource help between two players.
class TransportContent final : public MessageContentVO {
public:
    TransportJson details;

    ReportResourceVO wood() const;
    ReportResourceVO food() const;
    ReportResourceVO stone() const;
    ReportResourceVO ore() const;
};

}
