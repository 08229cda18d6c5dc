#pragma once

// Whatever a host hangs on a row for its own use; the lists never read it.
class ListContent {
public:
    virtual ~ListContent() = default;
};
