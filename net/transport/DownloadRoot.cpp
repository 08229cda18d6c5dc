#include "net/transport/DownloadRoot.h"
#include "net/transport/NetAPI.h"
#include "net/transport/WebAddress.h"

namespace ZR::Net {

bool KeepsTransport(std::string_view root)
{
    if (root.starts_with("https://") || !NetAPI::IS_WSS())
        return true;
    // The host the address really reaches, not the text it starts with.
    return root.starts_with("http://") && SecureOrThisMachine(root);
}

}
