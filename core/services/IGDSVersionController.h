#pragma once

// What the lower layers call of the static-data version controller (GDSVersionController,
// subsystem 3), installed as Service<IGDSVersionController>.
class IGDSVersionController {
public:
    virtual ~IGDSVersionController() = default;
    // Drops the single controller, so the next start-up builds a new one.
    virtual void Clear() = 0;
};
