#pragma once
#include "engine/Component.h"
#include <cstdint>

// The size a page template declares for itself, implemented by the report layout marker
// of the mail pages (game). Read by the dialog windows (ui), which size their page root
// from it, by the shared tooltip (ui), which keeps within that width, and by the dialog
// busy indicator (net), which covers that area.
class IContentLayout : public engine::Component {
public:
    virtual int32_t LayoutWidth() const = 0;
    virtual int32_t LayoutHeight() const = 0;
};
