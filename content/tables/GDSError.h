#pragma once
#include <stdexcept>
#include <string>

// A static data table, or a cell of it, that could not be read. It reaches whoever
// touched the table; inside a notification handler the framework turns it into the
// system error alert.
class GDSError final : public std::runtime_error {
public:
    explicit GDSError(const std::string& what) : std::runtime_error(what) { }
};
