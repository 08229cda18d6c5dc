#pragma once
#include "content/GDSManager.h"
#include "core/logging/ZRLog.h"
#include <exception>
#include <string>

// How the dragon records read the static data: a table that does not build reads as
// empty (the store has logged why), a list cell that does not read as nothing, logged.
namespace DragonRows {

template <typename Row>
const GDSList<Row>& Table(GDSList<Row>& (GDSManager::*table)())
{
    static const GDSList<Row> none;
    const auto gds = GDSManager::Instance();
    if (!gds)
        return none;
    try {
        return ((*gds).*table)();
    } catch (const std::exception&) {
        return none;
    }
}

template <typename Parse>
auto Cell(Parse parse, const std::string& what) -> decltype(parse())
{
    try {
        return parse();
    } catch (const std::exception& e) {
        ZRLog::PrintfError("DragonVO: " + what + ": " + e.what());
        return {};
    }
}

}
