/*
 * Turns the program's arguments into a CommandLineOptions, and those options into an EngineConfig.
 * The argc/argv form builds a string list and hands it to the vector form, which walks it once,
 * left to right, and stops at the first error. Rules that tie options together are checked after
 * the walk, so the order of options doesn't matter to them. Callers should test ok() before using
 * the options, since a failed parse returns whatever was filled in so far.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace eng {

namespace {
// "1280x768" splits at index 4 into "1280" and "768". Each half must be used up entirely, so
// "1x2x3" and "800x600px" fail. A bad height can leave w already overwritten.
bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= s.size()) return false;
    auto num = [](const std::string& t, int& out) {
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size() && out > 0 && out <= 16384;
    };
    return num(s.substr(0, x), w) && num(s.substr(x + 1), h);
}
}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    CommandLineOptions& o = r.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i], value;
        bool inlineValue = false;
        // Only long options split, and at the first '=': "--res=a=b" gives the value "a=b", while
        // "-h=1" stays whole and ends up as unknown.
        if (a.rfind("--", 0) == 0) {
            auto eq = a.find('=');
            if (eq != std::string::npos) {
                value = a.substr(eq + 1);
                a = a.substr(0, eq);
                inlineValue = true;
            }
        }
        auto takeValue = [&](const char* what) {
            if (inlineValue) {
                if (value.empty()) r.error = a + " needs " + what;
                return !value.empty();
            }
            // A following "--" word counts as the next option, not as a value; a folder whose name
            // starts that way needs the "--res=--name" form.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                r.error = a + " needs " + what;
                return false;
            }
            // Advancing i here keeps the loop from reading the value as an option.
            value = args[++i];
            return true;
        };
        auto noValue = [&]() {
            if (inlineValue) r.error = a + " takes no value";
            return !inlineValue;
        };
        if (a == "--help" || a == "-h") {
            if (!noValue()) return r;
            o.help = true;
        } else if (a == "--version") {
            if (!noValue()) return r;
            o.version = true;
        } else if (a == "--fullscreen") {
            if (!noValue()) return r;
            o.fullscreen = true;
        } else if (a == "--headless") {
            if (!noValue()) return r;
            o.headless = true;
        } else if (a == "--res") {
            if (!takeValue("a folder")) return r;
            o.resDir = value;
        } else if (a == "--data") {
            if (!takeValue("a folder")) return r;
            o.dataDir = value;
        } else if (a == "--script") {
            if (!takeValue("a file")) return r;
            o.script = value;
        } else if (a == "--out") {
            if (!takeValue("a folder")) return r;
            o.outDir = value;
        } else if (a == "--window") {
            if (!takeValue("a size such as 1280x768")) return r;
            if (!parseSize(value, o.windowWidth, o.windowHeight)) {
                r.error = "--window wants WIDTHxHEIGHT in pixels, such as 1280x768, not \"" +
                          value + "\"";
                return r;
            }
            o.hasWindow = true;
        } else {
            r.error = "unknown option \"" + args[i] + "\" (try --help)";
            return r;
        }
    }
    // Help and version skip the checks below, but a bad option anywhere in the line has already
    // failed.
    if (o.help || o.version) return r;
    if (!o.script.empty() && !o.headless)
        r.error = "--script needs --headless";
    else if (!o.outDir.empty() && o.script.empty())
        r.error = "--out needs --script";
    return r;
}

CommandLineResult parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // argv[0] is the program's name, not an option.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseCommandLine(args);
}

// The defaults shown are plain text, so a change to those in CommandLineOptions must be repeated
// here.
std::string usageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --res DIR           art folder (the generated res tree)\n"
           "  --data DIR          folder for settings and caches\n"
           "  --window WxH        window size in pixels (default 800x480)\n"
           "  --fullscreen        start in full screen (F11 toggles)\n"
           "  --headless          run without a window, on a virtual clock\n"
           "  --script FILE       with --headless: replay the steps in FILE\n"
           "  --out DIR           where the script's screenshots go (default: out)\n"
           "Keys:\n"
           "  F11                 full screen on or off\n"
           "  Escape, Backspace   back\n";
}

EngineConfig engineConfigFor(const CommandLineOptions& o) {
    EngineConfig cfg;
    cfg.resDir = o.resDir;
    cfg.dataDir = o.dataDir;
    cfg.fullscreen = o.fullscreen;
    cfg.headless = o.headless;
    // Without --window, EngineConfig keeps its own default size.
    if (o.hasWindow) {
        cfg.windowWidth = o.windowWidth;
        cfg.windowHeight = o.windowHeight;
    }
    return cfg;
}

}  // namespace eng
