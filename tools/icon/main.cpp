// Renders the game's icon at the sizes a desktop asks for: zolvy-icon SVG OUTDIR SIZE...
// writes OUTDIR/<SIZE>.png for each size.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/artgen/raster.h"
#include "tools/artgen/svg.h"
#include "tools/artgen/util.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zolvy-icon SVG OUTDIR SIZE...\n");
        return 2;
    }
    try {
        artgen::Svg svg(artgen::readFile(argv[1]), argv[1]);
        for (int i = 3; i < argc; ++i) {
            int size = std::stoi(argv[i]);
            artgen::writeFileIfChanged(
                std::filesystem::path(argv[2]) / (std::string(argv[i]) + ".png"),
                artgen::encodePng(svg.render(size, size)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolvy-icon: %s\n", e.what());
        return 1;
    }
    return 0;
}
