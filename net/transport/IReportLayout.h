#pragma once

// What a dialog-kind busy indicator reads of a report's layout component (the mail
// reports, above the transport). That component implements this beside engine::Component.
class IReportLayout {
public:
    virtual ~IReportLayout() = default;
    virtual float width() const = 0;
    virtual float height() const = 0;
};
