#pragma once
#include <cstdint>
#include <memory>

namespace ZRClient {
class MapCellVO;
}

// What every map object does for its cell layer: show a cell record in a lift state, hide.
class IMapBaseObj {
public:
    virtual ~IMapBaseObj() = default;
    virtual void Show(const std::shared_ptr<ZRClient::MapCellVO>& vo, int32_t moveState) = 0;
    virtual void Hide() = 0;
};
