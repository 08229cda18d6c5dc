#pragma once

// The static-data version controller (GDSVersionController, content) as the soft restart
// (net/transport/NetRTS) clears it, installed as Service<IGDSVersionController>.
class IGDSVersionController {
public:
    virtual ~IGDSVersionController() = default;
    // Drops the single controller, so the next start-up builds a new one.
    virtual void Clear() = 0;
};
