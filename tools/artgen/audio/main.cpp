// zolvy-audio: the music and sound steps of the art pipeline.
//   midi   SCORE OUT.mid            score to Standard MIDI File (with a ring-out tail)
//   master SCORE RENDER.wav OUT.wav loop-fold or trim the synthesiser's render, normalise
//   drop   N OUT.wav                synthesise water drop N (1..3)
//   info   SCORE                    print length in bars and seconds
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "drop.hpp"
#include "master.hpp"
#include "score.hpp"
#include "smf.hpp"
#include "wav.hpp"

namespace {

constexpr double kTailSeconds = 4.0;

int usage() {
    std::fprintf(stderr,
                 "usage: zolvy-audio midi SCORE OUT.mid | master SCORE IN.wav OUT.wav | "
                 "drop N OUT.wav | info SCORE\n");
    return 2;
}

int run(int argc, char** argv) {
    using namespace zolvy::audio;
    if (argc < 3) return usage();
    const std::string cmd = argv[1];
    if (cmd == "midi" && argc == 4) {
        const auto bytes = writeSmf(loadScore(argv[2]), kTailSeconds);
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return out ? 0 : 1;
    }
    if (cmd == "master" && argc == 5) {
        const Score score = loadScore(argv[2]);
        Audio audio = readWav(argv[3]);
        const auto frames = static_cast<std::size_t>(std::llround(score.seconds() * audio.rate));
        if (score.loop) {
            foldLoop(audio, frames);
        } else {
            trimTail(audio, frames);
        }
        normalise(audio);
        writeWav16(argv[4], audio);
        return 0;
    }
    if (cmd == "drop" && argc == 4) {
        Audio audio = synthDrop(dropVoice(std::stoi(argv[2])));
        normalise(audio);
        writeWav16(argv[3], audio);
        return 0;
    }
    if (cmd == "info" && argc == 3) {
        const Score s = loadScore(argv[2]);
        std::printf("%lld bars, %.3f s, %s\n", static_cast<long long>(s.length / s.barTicks()),
                    s.seconds(), s.loop ? "loop" : "one-shot");
        return 0;
    }
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zolvy-audio: %s\n", e.what());
        return 1;
    }
}
