#pragma once
#include "engine/Component.h"
#include <cstdint>

// The size a page template declares for itself (the report layout marker of the mail
// pages implements it); the window sizes its page root from it.
class IContentLayout : public engine::Component {
public:
    virtual int32_t LayoutWidth() const = 0;
    virtual int32_t LayoutHeight() const = 0;
};
