// artgen: makes the res tree and the compiled-in pieces tables from the sources in art/.
#include <cstring>
#include <iostream>

#include "tools/artgen/pipeline.h"
#include "tools/artgen/util.h"

// Exit status 2 marks a bad command line, 1 a run that ended with faults, and 0 a run without any;
// warnings do not change it.
int main(int argc, char** argv) {
    artgen::Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The next
        // argument is taken as it stands, even when it begins with dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "artgen: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        // A repeated option replaces the earlier value. atoi gives 0 for --jobs text that is no
        // number, and runPipeline then uses the hardware's thread count.
        if (a == "--art")
            o.art = value();
        else if (a == "--res")
            o.res = value();
        else if (a == "--gen")
            o.gen = value();
        else if (a == "--cache")
            o.cache = value();
        else if (a == "--jobs")
            o.jobs = std::atoi(value().c_str());
        else {
            std::cerr << "usage: artgen --art DIR --res DIR --gen DIR [--cache DIR] [--jobs N]\n";
            return 2;
        }
    }
    if (o.art.empty() || o.res.empty() || o.gen.empty()) {
        std::cerr << "usage: artgen --art DIR --res DIR --gen DIR [--cache DIR] [--jobs N]\n";
        return 2;
    }
    if (o.cache.empty()) o.cache = o.gen / "artgen-cache";
    std::vector<std::string> faults;
    // An exception that leaves the pipeline becomes a fault, so it is printed and counted like the
    // returned ones.
    try {
        faults = artgen::runPipeline(o);
    } catch (const std::exception& e) {
        faults.push_back(e.what());
    }
    for (const auto& f : faults) std::cerr << "artgen: error: " << f << "\n";
    if (!faults.empty()) {
        std::cerr << "artgen: " << faults.size() << " fault(s); see "
                  << (o.res / "artgen-report.txt").string() << "\n";
        return 1;
    }
    return 0;
}
