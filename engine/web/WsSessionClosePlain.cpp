/*
 * Instantiates the closing, timer and failure members for the plain stream.
 */
#include "engine/web/WsSessionImpl.h"

namespace engine::web::session {
ZR_WS_SESSION_CLOSE(, false)
}
