/*
 * Numbers the kinds of purchase offers and describes them for reflection.
 */
#pragma once
#include <boost/describe/enum.hpp>
#include <cstdint>

// Kinds of purchase offers, the iap_type of an offer record.
enum class IAPTypeConstants : int32_t {
    // The values are explicit because iap_type arrives as a plain number in server replies;
    // renumbering would misread offers.
    SPECIAL = 1,
    ADVANCE = 2,
    NORMAL = 3,
    WEEK_CARD = 4,
    MONTH_CARD = 5,
    QUARTER_CARD = 6,
    YEAR_CARD = 7,
    DAILY = 8,
    DRAGON_IAP = 9,
    GROWTH_FUND_IAP = 10,
    FUNCTION = 11,
    RANDOM = 99,
};
BOOST_DESCRIBE_ENUM(IAPTypeConstants, SPECIAL, ADVANCE, NORMAL, WEEK_CARD, MONTH_CARD, QUARTER_CARD, YEAR_CARD, DAILY, DRAGON_IAP,
    GROWTH_FUND_IAP, FUNCTION, RANDOM)
