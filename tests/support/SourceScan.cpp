/*
 * Finds text keys in C++ sources by scanning characters, without a real parser. ReadSources loads
 * files with comments blanked, Calls picks out the calls of given functions, and CollectTextKeys
 * combines these with the literal and constant readers into the list of keys. The scanners step
 * over string literals through LiteralEnd, so brackets, commas and names inside quotes don't
 * mislead them. Offsets in the blanked text still match the file, which is what makes the reported
 * line numbers right.
 */
#include "tests/support/SourceScan.h"
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>

namespace testsupport {

namespace {

// Where the literal starting at text[at] (a quote) ends: one past its closing quote.
size_t LiteralEnd(const std::string& text, size_t at)
{
    // A backslash takes the next character with it, so the inner quote of "a\"b" doesn't end the
    // literal. An unclosed literal ends at the end of the text.
    size_t i = at + 1;
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    return std::min(i + 1, text.size());
}

// Comments blanked, literals and line breaks kept.
std::string WithoutComments(const std::string& text)
{
    // Characters are overwritten and never removed, so the result has the same length as the
    // input.
    std::string out = text;
    for (size_t i = 0; i < out.size();) {
        if (out[i] == '"') {
            i = LiteralEnd(out, i);
        } else if (out[i] == '\'') {
            // Steps over 'x' as three characters and '\n' as four, so that a quote written as a
            // character doesn't open a string.
            i += (i + 1 < out.size() && out[i + 1] == '\\') ? 4 : 3;
        } else if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const size_t end = out.find("*/", i + 2);
            // A block comment that is never closed is blanked to the end of the text.
            const size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n')
                    out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int LineAt(const std::string& text, size_t at)
{
    // Lines count from 1: the line breaks before the offset, plus one.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(at, text.size())), '\n'));
}

// The top-level arguments of the call whose "(" is at open, up to its closing parenthesis.
std::vector<std::string> Arguments(const std::string& text, size_t open)
{
    std::vector<std::string> out;
    // Depth 0 is directly inside the call's own parenthesis. For (a, f(b, c)) the inner comma is
    // at depth 1, so the result is "a" and " f(b, c)", spaces kept.
    int depth = 0;
    size_t start = open + 1;
    size_t i = start;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // One short of the literal's end, because the loop's ++i takes the last step.
            i = LiteralEnd(text, i) - 1;
        } else if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            // A closing bracket met at depth 0 is the call's own and ends the list.
            if (depth-- == 0)
                break;
        } else if (c == ',' && depth == 0) {
            out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(text.substr(start, std::min(i, text.size()) - start));
    return out;
}

// Whether the argument joins texts: a "+" outside literals.
bool Joins(const std::string& argument)
{
    for (size_t i = 0; i < argument.size(); ++i) {
        // A "+" inside quotes is part of the text, so "a+b" alone is no join.
        if (argument[i] == '"')
            i = LiteralEnd(argument, i) - 1;
        else if (argument[i] == '+')
            return true;
    }
    return false;
}

std::string Trimmed(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    // Text of nothing but spaces has to be caught here, since substr would throw on npos.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Upper-case names of three or more characters in the code, outside literals.
std::vector<std::string> ConstantNames(const std::string& code)
{
    std::vector<std::string> names;
    for (size_t i = 0; i < code.size();) {
        if (code[i] == '"') {
            i = LiteralEnd(code, i);
            continue;
        }
        if (!IsWordChar(code[i]) || (i > 0 && IsWordChar(code[i - 1]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < code.size() && IsWordChar(code[end]))
            ++end;
        const std::string word = code.substr(i, end - i);
        // MENU_KEYS and T12 count as constants; OK is too short and Key has lower-case letters.
        const bool constant = word.size() >= 3 && std::isupper(static_cast<unsigned char>(word[0]))
            && std::all_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; });
        if (constant)
            names.push_back(word);
        i = end;
    }
    return names;
}

}

std::vector<SourceFile> ReadSources(const std::filesystem::path& root, const std::vector<std::string>& folders)
{
    std::vector<SourceFile> out;
    for (const auto& folder : folders) {
        std::error_code ec;
        // A folder that can't be opened sets ec and adds no files, without an exception.
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto ext = it->path().extension();
            if (!it->is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            // Paths use forward slashes and are relative to root; ConstantLiterals compares them
            // as text.
            out.push_back({ std::filesystem::relative(it->path(), root).generic_string(), WithoutComments(text) });
        }
    }
    // Directory iteration has no fixed order, so sorting keeps results the same from run to run.
    std::sort(out.begin(), out.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return out;
}

std::vector<Call> Calls(const std::vector<SourceFile>& sources, const std::vector<std::string>& functions)
{
    std::vector<Call> out;
    for (const auto& source : sources) {
        const std::string& text = source.text;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '"') {
                i = LiteralEnd(text, i) - 1;
                continue;
            }
            // Names match only at the start of a word: "Translate" is found in "ZR::Translate("
            // but not in "ReTranslate(".
            if (i > 0 && IsWordChar(text[i - 1]))
                continue;
            for (const auto& name : functions) {
                if (text.compare(i, name.size(), name) != 0)
                    continue;
                size_t open = i + name.size();
                while (open < text.size() && text[open] == ' ')
                    ++open;
                // The scan goes on just behind the name's first character, so a call nested in
                // these arguments is found as well.
                if (open < text.size() && text[open] == '(')
                    out.push_back({ name, Arguments(text, open), source.path, LineAt(text, i) });
            }
        }
    }
    return out;
}

std::vector<CallArgument> FirstArguments(const std::vector<SourceFile>& sources, const std::vector<std::string>& functions)
{
    std::vector<CallArgument> out;
    // front() is always there, because Arguments returns at least one entry, empty for a call
    // without arguments.
    for (auto& call : Calls(sources, functions))
        out.push_back({ std::move(call.arguments.front()), std::move(call.file), call.line });
    return out;
}

std::vector<std::string> Literals(const std::string& code)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < code.size(); ++i) {
        if (code[i] != '"')
            continue;
        const size_t end = LiteralEnd(code, i);
        std::string value;
        for (size_t j = i + 1; j + 1 < end; ++j) {
            if (code[j] == '\\' && j + 2 < end) {
                ++j;
                // \n becomes a line break; any other escape just loses its backslash, as \"
                // becomes a plain quote.
                value += code[j] == 'n' ? '\n' : code[j];
            } else {
                value += code[j];
            }
        }
        out.push_back(std::move(value));
        i = end - 1;
    }
    return out;
}

std::vector<std::string> ConstantLiterals(const std::vector<SourceFile>& sources, const std::string& file, const std::string& name)
{
    // For "ui/Menu.cpp" the header "ui/Menu.h" is searched too; a header given as file stands for
    // itself.
    std::string header = file;
    if (header.size() > 4 && header.compare(header.size() - 4, 4, ".cpp") == 0)
        header.replace(header.size() - 4, 4, ".h");
    std::vector<std::string> out;
    for (const auto& source : sources) {
        if (source.path != file && source.path != header)
            continue;
        const std::string& text = source.text;
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + name.size())) {
            // Whole words only: KEY must not match within MENU_KEY or KEY_2.
            if ((at > 0 && IsWordChar(text[at - 1])) || (at + name.size() < text.size() && IsWordChar(text[at + name.size()])))
                continue;
            size_t i = at + name.size();
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n'))
                ++i;
            if (i < text.size() && text[i] == '[')
                i = text.find(']', i) + 1;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\n'))
                ++i;
            // Without "=" or "{" next, this is a use of the name, not its setting.
            if (i >= text.size() || (text[i] != '=' && text[i] != '{'))
                continue;
            const size_t end = text.find(';', i);
            for (auto& literal : Literals(text.substr(i, end == std::string::npos ? std::string::npos : end - i)))
                out.push_back(std::move(literal));
        }
    }
    return out;
}

bool LooksLikeKey(std::string_view text)
{
    // The search for a dot comes first, so an empty text returns before front() and back() are
    // reached. "common.ok" passes, "common." and ".cpp" don't.
    if (text.find('.') == std::string_view::npos || text.front() == '.' || text.back() == '.' || text.back() == '-')
        return false;
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

// Works in two passes: the arguments of the look-up calls first, then every literal in the
// sources, judged by the key families the first pass found.
TextKeyUses CollectTextKeys(const std::vector<SourceFile>& sources)
{
    TextKeyUses out;
    for (const auto& call : FirstArguments(sources, { "Translate", "I18n::T" })) {
        if (Joins(call.text)) {
            // A key joined from texts: the literal before the first "+" and after the last.
            BuiltKey built { {}, {}, Trimmed(call.text), call.file, call.line };
            const std::string& a = built.expression;
            if (!a.empty() && a.front() == '"') {
                // From "item." + id + ".name" come the prefix "item." and the suffix ".name"; an
                // end that isn't a literal leaves its part empty.
                const size_t end = LiteralEnd(a, 0);
                built.prefix = Literals(a.substr(0, end)).front();
            }
            if (!a.empty() && a.back() == '"') {
                // Searches backwards from just before the closing quote, to reach the one that
                // opens the last literal.
                const size_t open = a.rfind('"', a.size() - 2);
                built.suffix = Literals(a.substr(open)).front();
            }
            out.built.push_back(std::move(built));
            continue;
        }
        for (auto& literal : Literals(call.text))
            out.keys.push_back({ std::move(literal), call.file, call.line });
        // Constants are looked up in the calling file and its header only.
        for (const auto& name : ConstantNames(call.text))
            for (auto& literal : ConstantLiterals(sources, call.file, name))
                out.keys.push_back({ std::move(literal), call.file, call.line });
    }
    // Gathered in full before the second pass, so literals found there can't add families.
    // "common.ok" gives "common".
    std::set<std::string> families;
    for (const auto& use : out.keys)
        if (LooksLikeKey(use.key))
            families.insert(use.key.substr(0, use.key.find('.')));
    for (const auto& source : sources) {
        const std::string& text = source.text;
        for (size_t i = text.find('"'); i != std::string::npos; i = text.find('"', LiteralEnd(text, i))) {
            const size_t end = LiteralEnd(text, i);
            // Drops both quotes. Escapes can stay as they are, since LooksLikeKey refuses a
            // backslash.
            const std::string literal = text.substr(i + 1, end - i - 2);
            // The family test keeps out dotted texts that are no keys, such as file names. A
            // literal already taken from a call is added again here, so the list may hold
            // duplicates.
            if (LooksLikeKey(literal) && families.count(literal.substr(0, literal.find('.'))))
                out.keys.push_back({ literal, source.path, LineAt(text, i) });
        }
    }
    return out;
}

}
