/*
 * Reads a script line by line, checks each step's arguments in full and then calls the matching
 * Harness method. A line that fails its checks therefore sends no input. Failures go to errors_
 * and the log while the run carries on, and the paths of written screenshots collect in shots_.
 * runHeadless() turns the outcome into an exit code.
 */
#include "engine/headless/Script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/log/Log.h"

namespace eng {

namespace {
// The limit itself is accepted: "wait 3600000" runs.
constexpr float kMaxWaitMs = 3600.0f * 1000.0f;

// Consumes the rest of the line. With nothing left it returns true and adds no values, so callers
// must check the count as well.
bool readFloats(std::istringstream& in, std::vector<float>& out) {
    std::string tok;
    while (in >> tok) {
        try {
            // Catches trailing text: for "12px" stof returns 12 and sets used to 2, short of the
            // token's 4 characters.
            std::size_t used = 0;
            float v = std::stof(tok, &used);
            // "nan" and "inf" parse, but no point or duration is made of them.
            if (used != tok.size() || !std::isfinite(v)) return false;
            out.push_back(v);
        } catch (...) {
            // stof throws when a token does not start with a number or its value does not fit a
            // float.
            return false;
        }
    }
    return true;
}
}  // namespace

ScriptRunner::ScriptRunner(Harness& h, std::string outDir) : h_(h), outDir_(std::move(outDir)) {}

bool ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        errors_.push_back("cannot read script " + path);
        logError(errors_.back());
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return runText(ss.str(), path);
}

// The result covers this call alone, while errors_ and shots_ keep growing over the runner's
// lifetime.
bool ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
    std::istringstream in(text);
    std::string line;
    int n = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        // Counted before parsing, so blank and comment lines keep the reported numbers in step
        // with the file.
        ++n;
        std::string err;
        if (!runLine(line, err)) {
            ok = false;
            errors_.push_back(sourceName + ":" + std::to_string(n) + ": " + err);
            logError(errors_.back());
        }
    }
    return ok;
}

bool ScriptRunner::runLine(const std::string& raw, std::string& err) {
    // Without a '#', find() gives npos and substr() keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd)) return true;
    if (cmd == "wait") {
        std::vector<float> v;
        // Past an hour a replay would seem to hang: that is a typing slip, not a session.
        if (!readFloats(in, v) || v.size() != 1 || v[0] < 0 || v[0] > kMaxWaitMs) {
            err = "wait needs one duration in ms, up to an hour";
            return false;
        }
        // Zero passes the check above, but Harness::wait() runs no frame for it.
        h_.wait(v[0]);
    } else if (cmd == "tap") {
        std::vector<float> v;
        if (!readFloats(in, v) || v.size() != 2) {
            err = "tap needs X Y";
            return false;
        }
        h_.tap(v[0], v[1]);
    } else if (cmd == "touch") {
        std::string phase;
        in >> phase;
        std::vector<float> v;
        // Tested before the coordinates, so "touch 10 20", where "10" is read as the phase, gets
        // the message about phases.
        if (phase != "began" && phase != "moved" && phase != "ended" && phase != "cancelled") {
            err = "touch needs a phase: began, moved, ended or cancelled";
            return false;
        }
        if (!readFloats(in, v) || v.size() != 2) {
            err = "touch needs a phase and X Y";
            return false;
        }
        // No id is passed, so every scripted touch is touch 0.
        h_.touch(phase, v[0], v[1]);
    } else if (cmd == "drag") {
        std::vector<float> v;
        if (!readFloats(in, v) || v.size() < 4 || v.size() % 2 != 0) {
            err = "drag needs at least two X Y points";
            return false;
        }
        std::vector<Point> pts;
        for (std::size_t i = 0; i < v.size(); i += 2) pts.push_back({v[i], v[i + 1]});
        h_.drag(pts);
    } else if (cmd == "key") {
        std::string k, extra;
        in >> k;
        if (k != "back" || (in >> extra)) {
            err = "only \"key back\" is known";
            return false;
        }
        h_.keyBack();
    } else if (cmd == "screenshot") {
        std::string name, extra;
        in >> name;
        // The ".." test matches anywhere in the name, so "a..b" is refused too.
        if (name.empty() || (in >> extra) || name.find('/') != std::string::npos ||
            name.find("..") != std::string::npos) {
            err = "screenshot needs one plain NAME";
            return false;
        }
        std::error_code ec;
        // ec is not looked at: if the folder is missing, writing the PNG fails and reports the
        // line.
        std::filesystem::create_directories(outDir_, ec);
        // "menu" becomes "menu.png" and "menu.png" stays. The length is tested first because
        // size() - 4 would wrap around for shorter names.
        if (name.size() < 4 || name.substr(name.size() - 4) != ".png") name += ".png";
        std::string path = (std::filesystem::path(outDir_) / name).string();
        if (!h_.screenshot(path)) {
            err = "cannot write screenshot " + path;
            return false;
        }
        shots_.push_back(path);
    } else {
        err = "unknown step \"" + cmd + "\"";
        return false;
    }
    return true;
}

int runHeadless(Harness& h, const std::string& script, const std::string& outDir) {
    if (script.empty()) {
        h.wait(1000);
        return 0;
    }
    ScriptRunner runner(h, outDir.empty() ? "out" : outDir);
    bool ok = runner.runFile(script);
    // Printed even after a failed run, since good lines still produce their screenshots.
    for (const auto& s : runner.screenshots()) std::cout << "wrote " << s << "\n";
    return ok ? 0 : 1;
}

}  // namespace eng
