/*
 * Loads extra certificates from a PEM file, a PEM text or both into the verify store of a TLS
 * context. The file goes first. The first failure is returned as text and ends the work, while
 * certificates added before it stay in the store.
 */
#include "engine/web/TlsStore.h"
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace engine::web {

namespace {

// Adds every certificate of a PEM text; fails when none was found.
std::string addPem(X509_STORE* store, const std::string& pem, const std::string& what)
{
    // BIO_new_mem_buf takes an int length, which a longer text would overflow in the cast below.
    if (pem.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return what + " is too large";
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    if (!bio)
        return "out of memory reading " + what;
    int added = 0;
    while (X509* raw = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        // The store takes its own reference when it adds a certificate, so this one is released
        // each round.
        std::unique_ptr<X509, decltype(&X509_free)> cert(raw, &X509_free);
        // A certificate already in the store is not an error.
        if (X509_STORE_add_cert(store, cert.get()) == 1)
            ++added;
        else if (ERR_GET_REASON(ERR_peek_last_error()) == X509_R_CERT_ALREADY_IN_HASH_TABLE)
            ++added;
        ERR_clear_error();
    }
    // The loop ends on a failed read, which leaves an entry in OpenSSL's per-thread error queue; a
    // later TLS call could mistake it for its own failure.
    ERR_clear_error();
    return added > 0 ? std::string() : "no certificate found in " + what;
}

}

std::string AddTrustedCertificates(ssl_ctx_st* context, const TlsTrust& trust)
{
    if (!context)
        return "no TLS context";
    X509_STORE* store = SSL_CTX_get_cert_store(context);
    if (!store)
        return "no certificate store";
    if (!trust.CaFile.empty()) {
        std::ifstream in(trust.CaFile, std::ios::binary);
        if (!in)
            return "cannot read CA file " + trust.CaFile;
        std::string pem((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (auto error = addPem(store, pem, "CA file " + trust.CaFile); !error.empty())
            return error;
    }
    if (!trust.CaPem.empty())
        if (auto error = addPem(store, trust.CaPem, "CA text"); !error.empty())
            return error;
    return {};
}

}
