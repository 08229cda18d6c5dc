#pragma once

// A HUD panel that counts as an open dialog. The quick resource-get list and the
// level-up panel install themselves as Service<IResQuickGetListView> and
// Service<IPlayerLevelupView> while they live.
class IHudPopup {
public:
    virtual ~IHudPopup() = default;
    virtual bool isShowing() const = 0;
    virtual void closeImmediately() = 0;
};

class IResQuickGetListView : public IHudPopup { };
class IPlayerLevelupView : public IHudPopup { };
