#pragma once
#include "net/transport/ServerPacket.h"

namespace Utils {

// Shows a server error the standard way: "netErrorNotification" with ERROR_MSG carrying
// the record, which the network-error command turns into the server-error alert.
// Nothing for null.
void showServerErrorAlert(const ZR::Net::ServerPacket::Error* result);

}
