#pragma once
#include "engine/web/TlsTrust.h"
#include <string>

// OpenSSL's SSL_CTX, declared so this header stays free of OpenSSL.
struct ssl_ctx_st;

namespace engine::web {

// Adds the trust's certificates to the context's verify store. Returns an empty
// text on success, else what went wrong (unreadable file, no certificate in it).
std::string AddTrustedCertificates(ssl_ctx_st* context, const TlsTrust& trust);

}
