#pragma once
#include "engine/web/HttpFormField.h"
#include "engine/web/HttpResponse.h"
#include "engine/web/TlsTrust.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The transfer thread behind HttpRequest and WebDownload; only their sources include this.
namespace engine::web {

struct TransferSpec {
    std::string Url;
    bool Post { false };
    std::vector<HttpFormField> Form;
    // Seconds; <= 0 leaves the phase unbounded (curl's own connect limit still holds).
    double ConnectTimeout { 20.0 };
    double ProcessingTimeout { 60.0 };
    bool DisableCache { true };
    bool AllowFile { false };
    TlsTrust Trust;
};

class Transfer;

// Called once on the transfer thread with the final response.
using TransferDone = std::function<void(HttpResponse)>;

std::shared_ptr<Transfer> StartTransfer(TransferSpec spec, TransferDone done);
// Ends the transfer with state Aborted unless it ended already.
void AbortTransfer(const std::shared_ptr<Transfer>& transfer);

}
