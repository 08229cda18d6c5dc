#pragma once
#include "core/records/ZRClientVO.h"
#include "net/records/CityRecords.h"
#include <cstdint>
#include <memory>

namespace ZRClient {

// One held buff: the server's record itself, read and written through.
class BuffVO final : public ZRClientVO {
public:
    explicit BuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff) : m_apiBuff(std::move(buff)) { }

    const std::shared_ptr<ZRServer::ApiBuffVO>& ApiBuffVO() const { return m_apiBuff; }
    void SetApiBuffVO(std::shared_ptr<ZRServer::ApiBuffVO> buff) { m_apiBuff = std::move(buff); }

    int32_t type() const { return m_apiBuff->type; }
    int32_t subType() const { return m_apiBuff->sub_type; }
    int64_t itemId() const { return m_apiBuff->buff_id; }
    int32_t startTime() const { return m_apiBuff->start_time; }
    int32_t endTime() const { return m_apiBuff->end_time; }
    int32_t status() const { return m_apiBuff->status; }

private:
    // Never null: the proxy wraps only records it was given.
    std::shared_ptr<ZRServer::ApiBuffVO> m_apiBuff;
};

}
