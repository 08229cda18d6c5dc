/*
 * Turns the command line into an Options value or an error text, and builds the help text.
 * ParseOptions walks the arguments once, left to right, and gives up at the first bad one, so a
 * caller gets either a complete Options or none. It takes the environment name and the line server
 * URL as typed; StartClient judges those two.
 */
#include "app/Options.h"
#include "net/transport/HostSettings.h"
#include <charconv>
#include <cmath>

namespace {
// The whole text must be a number: "1.5" passes, while "1.5s" stops before the end and fails.
// from_chars also reads "inf" and "nan", which isfinite turns away.
bool ParseSeconds(const std::string& text, double& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0;
}
}

std::string UsageText()
{
    return "usage: zrclient [options]\n"
           "  --seconds N        stop after N seconds (default: run until stopped)\n"
           "  --data-dir DIR     the persistent data folder (default: $XDG_DATA_HOME/zrclient)\n"
           "  --env NAME         the server set: dev, beta, stage or prod (default: dev in a\n"
           "                     development build, which confirms its login panel with it; prod\n"
           "                     in a release build)\n"
           "  --line-server URL  the line server to log in through (overrides the environment's)\n"
           "  --dump             print the scene tree and dialog stack at the end\n"
           "  --help             show this text\n"
        + HostSettings::HelpText();
}

ParsedOptions ParseOptions(const std::vector<std::string>& args)
{
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i onto it, so the loop's own ++i then skips it: in
        // "--seconds 5 --dump", i goes from 0 to 1 here, then to 2. A missing or empty value
        // leaves i and the target unchanged.
        auto value = [&](std::string& into) -> bool {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return false;
            into = args[++i];
            return true;
        };
        // Parsing goes on after --help, so a bad argument later still fails the whole line.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--dump") {
            o.dump = true;
        } else if (a == "--seconds") {
            std::string text;
            if (!value(text) || !ParseSeconds(text, o.seconds))
                return { std::nullopt, "--seconds needs a number of seconds (0 or more)" };
        } else if (a == "--data-dir") {
            if (!value(o.dataDir))
                return { std::nullopt, "--data-dir needs a folder" };
        } else if (a == "--env") {
            if (!value(o.env))
                return { std::nullopt, "--env needs an environment name" };
        } else if (a == "--line-server") {
            if (!value(o.lineServer))
                return { std::nullopt, "--line-server needs a URL" };
        } else {
            return { std::nullopt, "unknown option: " + a };
        }
    }
    return { o, {} };
}
