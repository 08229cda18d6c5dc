#pragma once
#include <boost/json/value.hpp>
#include <memory>

namespace ZR::Json {

// A part of a record kept as JSON without a copy of it. Read from a document its reader
// shares (ReadContext::ShareDocument: a packet's body), it points into that document
// and keeps it alive; read from any other value, it holds a copy. Null until read.
class SharedValue final {
public:
    SharedValue() = default;
    explicit SharedValue(std::shared_ptr<const boost::json::value> value) : m_value(std::move(value)) { }
    // A copy of value in an arena of its own, freed with the copy: a few blocks instead of
    // one allocation a string.
    static SharedValue Copy(const boost::json::value& value);

    const boost::json::value& operator*() const { return m_value ? *m_value : Null(); }
    const boost::json::value* operator->() const { return &**this; }

private:
    static const boost::json::value& Null()
    {
        static const boost::json::value null;
        return null;
    }

    std::shared_ptr<const boost::json::value> m_value;
};

}
