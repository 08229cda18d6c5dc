#pragma once
// Reads the client's own sources for the names its code asks for: the text keys passed to
// the translation look-ups. Kept apart so that other scans (templates, pictures) can use
// the same reading.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A source file with its comments blanked out (line breaks kept, so offsets keep their line).
struct SourceFile {
    std::string path; // relative to the root
    std::string text;
};

// Every .h and .cpp under the folders of root, in path order.
std::vector<SourceFile> ReadSources(const std::filesystem::path& root, const std::vector<std::string>& folders);

// The first argument of every call of one of the functions (a name ending a qualified call,
// "Translate" matches "ZR::Translate("), with the file and line it is in.
struct CallArgument {
    std::string text;
    std::string file;
    int line { 0 };
};
std::vector<CallArgument> FirstArguments(const std::vector<SourceFile>& sources, const std::vector<std::string>& functions);

// Every call of one of the functions, matched as above, with its top-level arguments as
// written (a call without arguments has one empty one).
struct Call {
    std::string function;
    std::vector<std::string> arguments;
    std::string file;
    int line { 0 };
};
std::vector<Call> Calls(const std::vector<SourceFile>& sources, const std::vector<std::string>& functions);

// The string literals of a piece of code, undone of their escapes.
std::vector<std::string> Literals(const std::string& code);

// The literals a named constant of the file (or of the header beside it) is set to:
// NAME = "a"; NAME { "a", "b" }; NAME[] = { ... }.
std::vector<std::string> ConstantLiterals(const std::vector<SourceFile>& sources, const std::string& file, const std::string& name);

// Whether a text has the shape of a text key: dotted words ("common.ok").
bool LooksLikeKey(std::string_view text);

// The text keys the code asks for: literals passed whole to a look-up (a choice between
// literals counts each), literals of the upper-case constants passed, literals of a key's
// shape and family (its first word) elsewhere, handed to helpers that translate them (menu
// entries, toasts, alerts), and keys built by joining texts, given as their literal prefix
// and suffix and the expression between (resolved by the caller).
struct TextKeyUse {
    std::string key;
    std::string file;
    int line { 0 };
};
struct BuiltKey {
    std::string prefix, suffix, expression;
    std::string file;
    int line { 0 };
};
struct TextKeyUses {
    std::vector<TextKeyUse> keys;
    std::vector<BuiltKey> built;
};
TextKeyUses CollectTextKeys(const std::vector<SourceFile>& sources);

}
