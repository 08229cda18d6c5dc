// A second net behind the outside-text type (core/text/OutsideText.h), which is the guard:
// a label setter on one line with a field of a record that still holds players' text as a
// plain string goes through the escaping helper or an outside text's Markup(). Read from the
// sources, one line at a time.
#include "tests/support/SourcePaths.h"
#include <gtest/gtest.h>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Fields and getters of outside records that carry player-written text.
constexpr std::array<std::string_view, 12> OUTSIDE_FIELDS {
    "player_name", "alliance_name", "alliance_tag", "king_player_name", "playerName()", "title_alliance_name()", "from_name", "playername",
    "->notice", ".notice", "chatMSG()", "source_msg()",
};

// What escapes on the way to a label: the helper, outside text's own markup, and getters
// that compose outside text.
constexpr std::array<std::string_view, 2> ESCAPING { "Markup(", "title_alliance_name()" };

// The line without the contents of its string literals ("alliance.default.notice" is a key).
std::string WithoutLiterals(const std::string& line)
{
    static const std::regex literal(R"("([^"\\]|\\.)*")");
    return std::regex_replace(line, literal, "\"\"");
}

TEST(PlayerTextLabels, EveryLabelFedFromAPlayersTextEscapesIt)
{
    const std::filesystem::path root = std::filesystem::path(testsupport::SourceDir()) / "game";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    std::vector<std::string> unescaped;
    size_t setters = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string code = WithoutLiterals(line);
            if (code.find("SetText(") == std::string::npos)
                continue;
            bool outside = false;
            for (std::string_view field : OUTSIDE_FIELDS)
                outside = outside || code.find(field) != std::string::npos;
            if (!outside)
                continue;
            ++setters;
            bool escaped = false;
            for (std::string_view path : ESCAPING)
                escaped = escaped || code.find(path) != std::string::npos;
            if (!escaped)
                unescaped.push_back(std::filesystem::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + line);
        }
    }
    EXPECT_GT(setters, 10u) << "the scan finds the views it is about";
    EXPECT_EQ(unescaped, std::vector<std::string> {});
}

}
