/*
 * Tests the text made for map coordinates, with and without a kingdom and underline tags. Each
 * case installs a language service, or none, and the order of the parts follows its right-to-left
 * answer. The service slot is shared, so the fixture clears it after each test.
 */
#include "core/map/CoordUtils.h"
#include "core/services/ILanguageManager.h"
#include "core/services/Service.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class FixedLanguage final : public ILanguageManager {
public:
    explicit FixedLanguage(bool rtl) : m_rtl(rtl) { }
    bool isGameLangRTL() const override { return m_rtl; }

private:
    bool m_rtl;
};

struct CoordText : ::testing::Test {
    void TearDown() override { Service<ILanguageManager>::Install(nullptr); }
};

TEST_F(CoordText, UnderlinedAndInReadingOrder)
{
    struct Case {
        std::shared_ptr<ILanguageManager> language;
        std::string twoD, threeD;
    };
    // Right to left reverses the parts and also puts a space inside each underline tag; the plain
    // texts tested further down have no such spaces.
    const Case cases[] = {
        { nullptr, "[u]X:12 Y:345[/u]", "[u]K:7 X:12 Y:345[/u]" }, // no language service: left to right
        { std::make_shared<FixedLanguage>(false), "[u]X:12 Y:345[/u]", "[u]K:7 X:12 Y:345[/u]" },
        { std::make_shared<FixedLanguage>(true), "[u] Y:345 X:12 [/u]", "[u] Y:345 X:12 K:7 [/u]" },
    };
    for (const auto& c : cases) {
        Service<ILanguageManager>::Install(c.language);
        EXPECT_EQ(CoordUtils::FormatCoord2D_U(12, 345), c.twoD);
        EXPECT_EQ(CoordUtils::FormatCoord3D_U(7, 12, 345), c.threeD);
    }
    Service<ILanguageManager>::Install(nullptr);
    // Negative numbers are printed as they are, with no range check.
    EXPECT_EQ(CoordUtils::FormatCoord3D_U(-1, 0, -5), "[u]K:-1 X:0 Y:-5[/u]");
}

}

namespace {

TEST_F(CoordText, PlainTextsInReadingOrder)
{
    Service<ILanguageManager>::Install(nullptr);
    EXPECT_EQ(CoordUtils::FormatCoord2D(345, 67), "X:345 Y:67");
    EXPECT_EQ(CoordUtils::FormatCoord3D(12, 345, 67), "K:12 X:345 Y:67");
    Service<ILanguageManager>::Install(std::make_shared<FixedLanguage>(true));
    EXPECT_EQ(CoordUtils::FormatCoord2D(345, 67), "Y:67 X:345");
    EXPECT_EQ(CoordUtils::FormatCoord3D(12, 345, 67), "Y:67 X:345 K:12");
    // Large values get no digit grouping.
    EXPECT_EQ(CoordUtils::FormatCoord3D(-1, -20, 1000000), "Y:1000000 X:-20 K:-1");
}

}
