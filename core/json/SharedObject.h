#pragma once
#include "core/json/SharedValue.h"
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <initializer_list>
#include <utility>

namespace ZR::Json {

// A JSON object kept as a record's part without a copy of it, where a reader once filled
// a map of each key to its value: read from a shared document it points into it (as a
// SharedValue does), with no node or copy per entry. It reads as such a map did: null
// leaves it as it was, an empty array or object is no object, and any other kind is a
// mismatch that leaves it empty. Of a key sent twice the object keeps the later value.
class SharedObject final {
public:
    SharedObject() = default;
    // An object of its own, in the default memory (one the client makes).
    explicit SharedObject(boost::json::object object);
    SharedObject(std::initializer_list<std::pair<boost::json::string_view, boost::json::value_ref>> entries);
    // The object value holds, shared as value shares it; nothing when it is no object.
    explicit SharedObject(SharedValue value);

    const boost::json::object& operator*() const { return Value().get_object(); }
    const boost::json::object* operator->() const { return &**this; }
    bool empty() const { return (*this)->empty(); }
    // The object as a value, for a reader of records; an empty object when there is none.
    const boost::json::value& Value() const { return m_value->is_object() ? *m_value : EmptyObject(); }

private:
    static const boost::json::value& EmptyObject();

    SharedValue m_value;
};

}
