#pragma once
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/SystemReportJson.h"
#include <cstdint>
#include <string>

namespace ZRClient {

// What the system reports share: their details decoded from the content, no avatar.
template <typename Details>
class SystemReportContent : public MessageContentVO {
public:
    Details details;

    int32_t PlayerAvatar() const { return 0; }

protected:
    bool ParseContent(const std::string& text) override { return ReadSystemReport(text, details, id); }
    void ParseFail() override { details = {}; }
};

// A system report that always shows the system reports' picture; a set name is kept but
// not shown.
template <typename Details>
class FixedPictureReport : public SystemReportContent<Details> {
public:
    std::string headbg() const override { return "msg_8"; }
    void headbg(std::string name) override { m_setPicture = std::move(name); }

private:
    std::string m_setPicture;
};

}
