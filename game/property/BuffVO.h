#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>

namespace ZRClient {

// One held buff: the server's record itself, read and written through.
class BuffVO final : public ZRClientVO {
public:
    explicit BuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff);

    const std::shared_ptr<ZRServer::ApiBuffVO>& ApiBuffVO() const { return m_apiBuff; }
    // A null record is ignored: the buff keeps the one it wraps.
    void SetApiBuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff);

    int32_t type() const { return m_apiBuff->type; }
    void setType(int32_t value) { m_apiBuff->type = value; }
    int32_t subType() const { return m_apiBuff->sub_type; }
    void setSubType(int32_t value) { m_apiBuff->sub_type = value; }
    int64_t itemId() const { return m_apiBuff->buff_id; }
    void setItemId(int64_t value) { m_apiBuff->buff_id = value; }
    int32_t startTime() const { return m_apiBuff->start_time; }
    void setStartTime(int32_t value) { m_apiBuff->start_time = value; }
    int32_t endTime() const { return m_apiBuff->end_time; }
    void setEndTime(int32_t value) { m_apiBuff->end_time = value; }
    int32_t status() const { return m_apiBuff->status; }
    void setStatus(int32_t value) { m_apiBuff->status = value; }

    // Seconds to the end by the server clock; negative once it has passed.
    int32_t LeftTime() const;
    // The elapsed fraction of the period: 0 at the start, 1 at the end. A period without
    // length counts as over.
    float Percent() const;

private:
    // Never null.
    std::shared_ptr<ZRServer::ApiBuffVO> m_apiBuff;
};

}
