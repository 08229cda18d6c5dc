#pragma once
#include "engine/Component.h"

// A panel inside a page that the back key closes before the window: the mail list's
// open mail, the profile's avatar chooser. The page's view implements it.
class IWindowBackPanel : public engine::Component {
public:
    virtual bool BackPanelOpen() const = 0;
    virtual void CloseBackPanel() = 0;
};
