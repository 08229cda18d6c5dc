#pragma once

// Whether the first-time tutorial is done (the player model's services install it as
// Service<IFTEProgress>). Without one installed no tutorial is running.
class IFTEProgress {
public:
    virtual ~IFTEProgress() = default;
    virtual bool FTEComplete() const = 0;
};
