// textgen: renders the text images and the menus' sprite sheets into the res tree, checks them
// against what the screens need, and writes the contact sheet and screen mock-ups for review.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "build.h"
#include "checks.h"
#include "look.h"
#include "preview.h"

namespace {

// Returns 2, which a caller can tell from the 1 of fail().
int usage() {
    std::fprintf(stderr,
                 "usage: textgen --art DIR --res DIR [--mockups DIR] [--stamp FILE]\n"
                 "       textgen --check --art DIR --res DIR\n");
    return 2;
}

int fail(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) std::fprintf(stderr, "textgen: error: %s\n", e.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string art, res, mockups, stamp;
    bool checkOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the word after the flag and moves i past it. A flag that ends the command line
        // yields an empty string, which for --art and --res leads to the usage text.
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--art") {
            art = next();
        } else if (a == "--res") {
            res = next();
        } else if (a == "--mockups") {
            mockups = next();
        } else if (a == "--stamp") {
            stamp = next();
        } else if (a == "--check") {
            checkOnly = true;
        } else {
            return usage();
        }
    }
    if (art.empty() || res.empty()) return usage();

    // The load and check steps add to one list and run on after a problem, so a single run can
    // report several.
    std::vector<std::string> errors;
    textgen::Texts texts = textgen::loadTexts(art + "/text/texts.tsv", errors);
    textgen::checkTexts(texts, errors);
    textgen::checkManifests(art, errors);
    // A check run ends here, before the font test and the building of sheets.
    if (checkOnly) {
        textgen::checkSheets(res, errors);
        return errors.empty() ? 0 : fail(errors);
    }
    for (const std::string& face : textgen::missingFaces())
        errors.push_back("font " + face + " is not installed (fonts-comfortaa, fonts-noto-cjk)");
    if (!errors.empty()) return fail(errors);

    textgen::Plan plan{art, {}};
    {
        // A file that did not open also ends in the catch, because parsing a stream without input
        // throws.
        std::ifstream in(art + "/text/sheets.json");
        try {
            plan.json = nlohmann::json::parse(in);
        } catch (const std::exception& e) {
            return fail({art + "/text/sheets.json: " + e.what()});
        }
    }
    std::vector<textgen::Sheet> sheets = textgen::buildSheets(plan, texts, errors);
    if (!errors.empty()) return fail(errors);
    for (const textgen::Sheet& s : sheets) {
        std::string err;
        if (!textgen::writeSheet(s, res, &err)) return fail({err});
    }
    // Has to follow the writeSheet loop, so that the new sheets pass the same check as in a
    // --check run.
    textgen::checkSheets(res, errors);
    if (!errors.empty()) return fail(errors);

    std::string err;
    if (!textgen::writeContactSheet(art, sheets, res + "/contact-menus.png", &err))
        return fail({err});
    if (!mockups.empty()) {
        std::filesystem::create_directories(mockups);
        if (!textgen::writeMockups(art, sheets, mockups, &err)) return fail({err});
    }
    // Comes last, so a run that failed on the way leaves the stamp as it was.
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
    return 0;
}
