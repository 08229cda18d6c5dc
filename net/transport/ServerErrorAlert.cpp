/*
 * Wraps a server error in a network-error notification and sends it through the facade.
 */
#include "net/transport/ServerErrorAlert.h"
#include "core/mvc/Facade.h"
#include "net/transport/NetErrorNotication.h"
#include <memory>

namespace Utils {

void showServerErrorAlert(const ZR::Net::ServerPacket::Error* result)
{
    if (!result)
        return;
    // The socket is null because no connection is involved; the record is passed by dereference,
    // hence the check above.
    ZR::MVC::Facade::Instance().SendNotification(std::make_shared<NetErrorNotication>(nullptr, ZR::Net::ZRWebSocketErrors::ERROR_MSG, *result));
}

}
