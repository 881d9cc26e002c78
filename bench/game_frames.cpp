// The real game on the headless GL renderer: the main screen, a picture at rest, a picture
// being painted, the bubble stage and the board, a few hundred frames each. Prints the CPU
// time of the whole process per frame (every thread: the GL driver rasterises on threads of
// its own) and what the renderer drew per frame.
//
//   bench_game_frames [--frames N] [--window WxH] [--res DIR] [--no-present] [--output-kept]
//
// Frames are drawn as a windowed run draws them for its present (a changed frame is put on
// the output whole: a window through GLX), unless --no-present (what a headless run does).
// --output-kept draws as a window whose swap keeps the back buffer does (through EGL, the
// usual way on X11): by region, straight on the output. Besides CPU time: the share of
// frames that changed at all, and the wall time of a frame's drawing.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/display/Mask.h"
#include "engine/headless/Harness.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"
#include "game/levels/levelscene.h"
#include "game/startup.h"

namespace fs = std::filesystem;

namespace {

double processCpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Bench {
    eng::Harness& h;
    int frames;
    fs::path res;
    bool present = true;

    levelscene* level() { return dynamic_cast<levelscene*>(h.engine().scenes().currentScene()); }

    // Runs the frames, calling drive (when given) before each; prints one row.
    void measure(const char* what, const std::function<void(int)>& drive = {}) {
        eng::Engine& e = h.engine();
        std::vector<double> cpu, wall;
        double pixels = 0, calls = 0;
        int changed = 0;
        for (int i = 0; i < frames; ++i) {
            if (drive) drive(i);
            e.finishDrawing();
            e.renderContext().resetStats();
            double before = processCpuMs();
            auto wallStart = std::chrono::steady_clock::now();
            h.frames(1);
            // As a windowed run draws, up to its present.
            if (e.drawFrame(present) && present) e.renderContext().presentFrame();
            e.finishDrawing();
            cpu.push_back(processCpuMs() - before);
            wall.push_back(std::chrono::duration<double, std::milli>(
                               std::chrono::steady_clock::now() - wallStart)
                               .count());
            pixels += e.renderContext().stats().pixels;
            if (e.renderContext().stats().pixels > 0) ++changed;
            calls += double(e.renderContext().stats().drawCalls);
        }
        double sum = 0;
        for (double c : cpu) sum += c;
        std::printf(
            "%-22s cpu ms/frame median %6.2f mean %6.2f   pixels/frame %9.0f   draws/frame %6.1f"
            "   changed %3.0f%%   wall ms median %6.2f\n",
            what, median(cpu), sum / double(cpu.size()), pixels / frames, calls / frames,
            100.0 * changed / frames, median(wall));
        std::fflush(stdout);
    }

    // A point well inside a piece: the opaque mask pixel nearest the middle of its opaque ones.
    eng::Point inside(const PieceRecord& p) {
        auto m = h.engine().newMask(
            (res / "mask" / (level()->data().maskPrefix() + p.path + ".png")).string());
        eng::Point mid{p.x + p.w / 2.0f, p.y + p.h / 2.0f};
        if (!m) return mid;
        const auto& lum = m->luminance();
        double sx = 0, sy = 0, n = 0;
        for (int y = 0; y < m->height(); ++y)
            for (int x = 0; x < m->width(); ++x)
                if (lum[std::size_t(y * m->width() + x)] > 200) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        if (n == 0) return mid;
        double cx = sx / n, cy = sy / n, best = 1e18;
        int bx = 0, by = 0;
        for (int y = 2; y + 2 < m->height(); ++y)
            for (int x = 2; x + 2 < m->width(); ++x) {
                auto at = [&](int xx, int yy) { return lum[std::size_t(yy * m->width() + xx)]; };
                if (at(x, y) <= 200 || at(x - 2, y) <= 200 || at(x + 2, y) <= 200 ||
                    at(x, y - 2) <= 200 || at(x, y + 2) <= 200)
                    continue;
                double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                if (d < best) {
                    best = d;
                    bx = x;
                    by = y;
                }
            }
        return {p.x + (bx + 0.5f) * float(p.w) / float(m->width()),
                p.y + (by + 0.5f) * float(p.h) / float(m->height())};
    }

    void choosePot(const std::string& key) {
        auto& img = level()->paint_helper->buttons.at(key).img;
        if (img) h.tap(img->x, img->y);
    }

    // The pieces in colouring order, each with its key.
    std::vector<std::pair<std::string, PieceRecord>> pieces() {
        std::vector<std::pair<std::string, PieceRecord>> out;
        for (const auto& [key, list] : level()->data().pieces)
            for (const auto& p : list) out.emplace_back(key, p);
        return out;
    }

    void colour(const std::string& key, const PieceRecord& p) {
        auto& ph = *level()->paint_helper;
        if (!ph.current_color || *ph.current_color != key) choosePot(key);
        eng::Point at = inside(p);
        h.tap(at.x, at.y);
    }

    // Pops bubbles and drags their drops into the pots until the board comes.
    bool fillPots() {
        auto& ph = *level()->paint_helper;
        for (int frame = 0; frame < 6000 && !ph.congrat_group; ++frame) {
            h.frames(1);
            eng::ParticleSystem& ps = *GB.particles;
            for (std::size_t s = 0; s < ps.maxParticles(); ++s) {
                eng::Particle* b = ps.particleAt(s);
                if (!b || b->emitter() != "BubbleEmitter") continue;
                auto* held = std::any_cast<std::shared_ptr<painthelper::Drop>>(&b->data);
                if (!held || !*held || b->y < 60 || b->y > 420 || b->x < 90 || b->x > 590) continue;
                auto pot = ph.buttons.find((*held)->color);
                if (pot == ph.buttons.end() || pot->second.scaleCoef <= 0) continue;
                h.touch("began", b->x, b->y);
                h.touch("moved", pot->second.img->x, pot->second.img->y);
                h.touch("ended", pot->second.img->x, pot->second.img->y);
                break;
            }
        }
        return ph.congrat_group != nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    int ww = 800, wh = 480;
    fs::path res = fs::path(ZOLVY_TEST_RES) / "res";
    bool present = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--no-present") present = false;
    bool kept = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--output-kept") kept = true;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames") frames = std::max(10, std::atoi(argv[i + 1]));
        if (a == "--window") std::sscanf(argv[i + 1], "%dx%d", &ww, &wh);
        if (a == "--res") res = argv[i + 1];
    }
    if (!fs::exists(res / "color" / "l01" / "l01_atlas.json")) {
        std::fprintf(stderr, "no art in %s: build it first\n", res.string().c_str());
        return 1;
    }
    char tmpl[] = "/tmp/zolvy-bench-XXXXXX";
    fs::path data = ::mkdtemp(tmpl);
    std::ofstream(data / "settings.json") << R"({"show_tutorial": false})";

    eng::EngineConfig cfg;
    cfg.windowWidth = ww;
    cfg.windowHeight = wh;
    int rc = 0;
    {
        eng::Harness h(cfg);
        if (!h.ok()) {
            std::fprintf(stderr, "no renderer\n");
            return 1;
        }
        Services services(h.engine(), eng::Files(res, data),
                          eng::Platform([](const char*) -> const char* { return nullptr; }));
        StartupOptions o;
        o.seed = 5;
        o.userConfigDir = data / "no-user-config";
        startup(h.engine(), services, o);
        GB.console = [](const std::string&) {};
        h.engine().renderContext().setOutputKept(kept);
        GB.build.analytics_url.clear();
        std::printf("renderer %s, window %dx%d, %d frames a screen%s%s\n",
                    h.engine().rendererName().c_str(), ww, wh, frames,
                    present ? "" : ", nothing presented", kept ? ", output kept" : "");

        Bench b{h, frames, res, present};
        h.wait(2000);
        b.measure("main screen");

        gotoSceneFaded("color.l01");
        h.wait(2500);
        if (!b.level() || !b.level()->paint_helper) {
            std::fprintf(stderr, "the picture did not open\n");
            rc = 1;
        } else {
            b.measure("picture at rest");

            // A piece every 12 frames, a finger wandering over the picture in between;
            // the last piece is left for the bubble stage.
            auto order = b.pieces();
            std::size_t next = 0;
            b.measure("picture being painted", [&](int i) {
                if (i % 12 == 0 && next + 1 < order.size()) {
                    b.colour(order[next].first, order[next].second);
                    ++next;
                } else if (i % 12 == 3) {
                    h.engine().injectTouch("began", 300, 200);
                } else if (i % 12 > 3 && i % 12 < 10) {
                    h.engine().injectTouch("moved", 300.0f + float(i % 12) * 20, 200);
                } else if (i % 12 == 10) {
                    h.engine().injectTouch("ended", 420, 200);
                }
            });
            while (next < order.size()) {
                b.colour(order[next].first, order[next].second);
                ++next;
            }
            h.wait(1000);
            b.measure("bubble stage");
            if (b.fillPots()) {
                h.wait(1500);
                b.measure("board");
            } else {
                std::fprintf(stderr, "the board never came\n");
                rc = 1;
            }
        }
        shutdown();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    return rc;
}
