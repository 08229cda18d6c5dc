#pragma once
// More lines for the catalogue journal: the notifications of the models that the shared
// journal does not know, each written by a function of the test's own.
#include "core/mvc/Mediator.h"
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cataloguetest {

class MoreJournal final : public ZR::MVC::Mediator {
public:
    using Line = std::function<std::string(const ZR::MVC::NotificationPtr&)>;

    MoreJournal(std::vector<std::string>& lines, std::vector<std::pair<std::string_view, Line>> names)
        : Mediator("CatalogueMoreJournal"), m_lines(lines), m_names(std::move(names))
    {
    }

    // The name alone.
    static Line Name()
    {
        return [](const ZR::MVC::NotificationPtr& n) { return std::string(n->Name()); };
    }

    ZR::MVC::NotificationInterests ListNotificationInterests() override
    {
        ZR::MVC::NotificationInterests interests;
        for (const auto& [name, line] : m_names)
            interests.push_back({ name, [this, line = line](const ZR::MVC::NotificationPtr& n) { m_lines.push_back(line(n)); } });
        return interests;
    }

private:
    std::vector<std::string>& m_lines;
    std::vector<std::pair<std::string_view, Line>> m_names;
};

}
