#pragma once
#include "net/records/DefenceRecords.h"

namespace ZRClient {

// One march the watchtower sees coming, as the server described it.
struct WatchTowerVO {
    ZRServer::ApiMarchInfo march;
};

}
