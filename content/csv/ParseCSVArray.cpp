/*
 * Maps each brace to its bracket in a copy of equal length: "{{1,2},{3}}" becomes "[[1,2],[3]]".
 */
#include "content/csv/ParseCSVArray.h"

namespace Utils {

std::string ParseCSVArray(std::string_view src)
{
    std::string out(src);
    for (char& c : out) {
        if (c == '{')
            c = '[';
        else if (c == '}')
            c = ']';
    }
    return out;
}

}
