#pragma once
#include <string>
#include <vector>

#include "engine/headless/Harness.h"

namespace eng {

// Replays a session script. One step a line:
//   wait MS | tap X Y | touch began|moved|ended|cancelled X Y | drag X1 Y1 X2 Y2 ...
//   key back | screenshot NAME        (# starts a comment; blank lines are skipped)
// Screenshots go to outDir/NAME.png. A bad line is reported with its number and skipped.
class ScriptRunner {
  public:
    ScriptRunner(Harness& h, std::string outDir);

    // False when the file is unreadable or any line was bad.
    bool runFile(const std::string& path);
    bool runText(const std::string& text, const std::string& sourceName = "script");

    const std::vector<std::string>& errors() const { return errors_; }
    const std::vector<std::string>& screenshots() const { return shots_; }

  private:
    bool runLine(const std::string& line, std::string& err);

    Harness& h_;
    std::string outDir_;
    std::vector<std::string> errors_;
    std::vector<std::string> shots_;
};

// What a headless run does: replays the script into outDir ("out" when empty) and prints
// the screenshots it wrote, or, without a script, runs one second. 0 when every line ran.
int runHeadless(Harness& h, const std::string& script, const std::string& outDir);

}  // namespace eng
