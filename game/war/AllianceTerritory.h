#pragma once
#include <memory>

namespace ZRClient {
class MapCellVO;
}

// The territory dialog's content; what placement reads of it so far: the map cell the
// dialog was last opened for (none until then).
class AllianceTerritory final {
public:
    inline static std::shared_ptr<ZRClient::MapCellVO> vo;
};
