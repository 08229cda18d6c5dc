#pragma once
#include "game/items/ItemVO.h"
#include "game/social/mail/MessageContentVO.h"
#include "game/social/reports/GatheringJson.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ZRClient {

// A gathering report: what a march brought home from a resource site.
class GatheringContent final : public MessageContentVO {
public:
    GatheringJson details;

    std::string title() const override { return summary(); }
    using MessageContentVO::title;
    std::string msgIco() const override { return "ico_mail_gether"; }
    std::string headbg() const override { return "msg_2"; }
    void headbg(std::string name) override { m_headbg = std::move(name); }
    std::string SummaryTitle() const override;
    std::string summary() const override;

    // The site's map type by its member name ("FOOD"); the number for a type not listed.
    std::string resType() const;
    std::string resDesc() const;
    std::string resIco() const;
    std::string level() const { return std::to_string(details.resource_level); }
    int32_t x() const { return details.x; }
    int32_t y() const { return details.y; }
    int32_t gathered_amount() const { return details.gathered_amount; }
    // Built once from an object of item id text to count, in its order; entries that are
    // no item id and count are skipped (logged).
    const std::vector<ItemPtr>& items() const;

protected:
    bool ParseContent(const std::string& text) override;
    void ParseFail() override;

private:
    std::string m_headbg;
    mutable std::optional<std::vector<ItemPtr>> _items;
};

}
