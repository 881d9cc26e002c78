#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Engine.h"
#include "engine/headless/Harness.h"
#include "engine/io/Files.h"
#include "engine/particles/ParticleSystem.h"
#include "game/globals.h"
#include "game/painting/painthelper.h"

namespace painttest {

namespace fs = std::filesystem;

// Settings kept in memory.
class MemoryDocs : public Documents {
  public:
    std::map<std::string, std::string> files;
    int writes = 0;
    std::optional<std::string> read(const std::string& name) override {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    bool write(const std::string& name, const std::string& text) override {
        ++writes;
        files[name] = text;
        return true;
    }
};

// Writes a mask of w x h: white inside the inscribed ellipse, black outside. Written as a
// greyscale PNM: the image loader knows a file by its content, not its name.
inline void writeEllipseMask(const fs::path& p, int w, int h) {
    std::ofstream out(p, std::ios::binary);
    out << "P5\n" << w << " " << h << "\n255\n";
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = (x + 0.5) / w - 0.5, v = (y + 0.5) / h - 0.5;
            out.put(char(u * u + v * v <= 0.25 ? 255 : 0));
        }
}

inline nlohmann::json readJson(const fs::path& p) {
    std::ifstream in(p);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_discarded() ? nlohmann::json::object() : j;
}

// A table of n pieces, 60 x 60 each, spread over the picture area in groups by key.
inline PiecesTable gridPieces(const std::vector<std::pair<std::string, int>>& groups) {
    PiecesTable t;
    int i = 0;
    for (const auto& [key, count] : groups)
        for (int j = 1; j <= count; ++j, ++i)
            t[key].push_back(
                {key + "-" + std::to_string(j), 60, 60, 100 + (i % 5) * 95, 90 + (i / 5) * 95});
    return t;
}

// The headless engine with the game's registry over a resource folder, and the scene group
// a level would give the painting engine.
struct HeadlessGame : ::testing::Test {
    void boot(const fs::path& resources, const fs::path& documents) {
        eng::DisplayObject::setDefaultAnchor(0, 0);
        h = std::make_unique<eng::Harness>(engineConfig);
        ASSERT_TRUE(h->ok());
        files = std::make_unique<eng::Files>(resources, documents);

        GB.reset();
        eng::Engine& en = h->engine();
        GB.engine = &en;
        GB.timerService = &en.timers();
        GB.transitions = &en.transitions();
        GB.files = files.get();
        GB.documents = docs;
        GB.console = [this](const std::string& line) { console.push_back(line); };
        GB.GD.load("en");
        GB.rng->seed(7);
        ps = std::make_unique<eng::ParticleSystem>(en.clock());
        GB.particles = ps.get();
        en.addFrameListener([](const eng::FrameEvent& e) { enterframe_dispatch({e.time}); });

        scene = en.newGroup();
        en.sceneLayer().insert(scene);
    }

    void TearDown() override {
        inst.reset();
        GB.reset();
        ps.reset();
        h.reset();
        eng::DisplayObject::setDefaultAnchor(0.5f, 0.5f);
        if (!root.empty()) fs::remove_all(root);
    }

    // A fresh folder of the test's own under the temporary folder.
    fs::path makeRoot() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("zolvy-paint-" + std::to_string(long(getpid())) + "-" +
                                            info->test_suite_name() + "-" + info->name());
        fs::remove_all(root);
        fs::create_directories(root);
        return root;
    }

    // Callbacks of the paint parameters that note what they are given.
    void noteCallbacks(PaintParams& pp) {
        pp.need_next_button = [this] { return nextOffered; };
        pp.onEndLevel = [this](int s) {
            endStars.push_back(s);
            bubblesAtEnd = ps->emitter("BubbleEmitter") != nullptr;
        };
        pp.onNextLevel = [this](int s) { nextStars.push_back(s); };
        pp.onRepeatLevel = [this](int s) { repeatStars.push_back(s); };
    }

    // Where a pot's unselected button stands (its centre).
    static std::pair<float, float> potCentre(int n) {
        const auto& s = palette::pots[size_t(n - 1)];
        static const float w[] = {68, 72, 66, 70, 71, 68, 69, 69, 66, 67};
        static const float hh[] = {67, 65, 71, 70, 66, 67, 68, 69, 65, 67};
        return {s.unselected.x + w[n - 1] / 2, s.unselected.y + hh[n - 1] / 2};
    }
    void choosePot(int n) {
        auto [x, y] = potCentre(n);
        h->tap(x, y);
    }
    void choosePot(const std::string& key) { choosePot(*palette::keyNumber(key)); }
    const PieceRecord& piece(const std::string& key, int j) {
        return inst->pieces.at(key).at(size_t(j - 1));
    }
    double waterHeight() const { return inst->water_level * inst->water_one_level_value; }

    eng::EngineConfig engineConfig;  // set before boot, e.g. a larger window
    std::unique_ptr<eng::Harness> h;
    fs::path root;
    std::unique_ptr<eng::Files> files;
    std::shared_ptr<MemoryDocs> docs = std::make_shared<MemoryDocs>();
    std::unique_ptr<eng::ParticleSystem> ps;
    std::shared_ptr<eng::Group> scene;
    std::vector<std::string> console;
    std::shared_ptr<painthelper> inst;
    bool nextOffered = true;
    std::vector<int> endStars, nextStars, repeatStars;
    bool bubblesAtEnd = false;
};

// A small picture: the real painting art, a resource folder whose masks are ellipses of
// the fixture's pieces, and covers cut from the water frame.
struct PaintFixture : HeadlessGame {
    static constexpr const char* kPrefix = "res_test_l01_";

    void SetUp() override {
        const fs::path real = fs::path(ZOLVY_TEST_RES) / "res";
        if (!fs::exists(real / "paint" / "paint.json")) GTEST_SKIP() << "no art built";
        makeRoot();
        fs::create_directories(root / "res" / "mask");
        fs::create_directories(root / "data");
        for (const char* sub : {"paint", "gfx_particles", "snd", "color"})
            fs::create_directory_symlink(real / sub, root / "res" / sub);
        for (const char* f : {"common.json", "rays.png", "tex_next.png", "tex_repeat.png"})
            fs::create_symlink(real / f, root / "res" / f);
        boot(root / "res", root / "data");
        if (HasFatalFailure()) return;

        eng::Engine& en = h->engine();
        // A ground under the picture that notes the touches that reach it.
        ground = en.newRect(0, 0, 800, 480);
        ground->setFillColor(0.9f, 0.95f, 1);
        ground->addTouchListener([this](eng::TouchEvent& e) {
            groundTouches.push_back(e.phase);
            return false;
        });
        scene->insert(ground);
        front = en.newGroup();
        scene->insert(front);
    }

    // The picture's sheet list: its covers first (cut from the water frame), then the
    // painting engine's and the common image lists.
    SheetList sheets(const PiecesTable& table) {
        auto covers = std::make_shared<Descriptor>();
        covers->name = "res.test.l01.covers";
        covers->images.emplace();
        for (const auto& [k, list] : table)
            for (const auto& p : list)
                (*covers->images)[p.path] = {"res/paint/tex_voda.png", float(p.w), float(p.h)};
        SheetList list = GB.ih.collectSheets("res", {AtlasEntry{"res.paint.paint", std::nullopt},
                                                     AtlasEntry{"res.common", std::nullopt}});
        list.insert(list.begin(), SheetEntry{covers, nullptr, nullptr});
        return list;
    }

    PaintParams params(const PiecesTable& table) {
        for (const auto& [k, list] : table)
            for (const auto& p : list)
                if (!fs::exists(root / "res" / "mask" / (std::string(kPrefix) + p.path + ".png")))
                    writeEllipseMask(
                        root / "res" / "mask" / (std::string(kPrefix) + p.path + ".png"), p.w, p.h);
        PaintParams pp;
        pp.pieces = table;
        pp.group = front;
        // The back picture: each piece in its group's colour, under the covers.
        for (const auto& [k, list] : table)
            for (const auto& p : list) {
                auto r = h->engine().newRect(float(p.x), float(p.y), float(p.w), float(p.h));
                const auto& c = palette::colors[size_t(*palette::keyNumber(k) - 1)];
                r->setFillColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f);
                scene->insert(scene->indexOf(front.get()), r);
            }
        auto pic = h->engine().newRect(100, 80, 480, 320);
        pic->setFillColor(0.3f, 0.6f, 0.9f);
        scene->insert(1, pic);
        pp.level_image = pic;
        noteCallbacks(pp);
        pp.mask_prefix = kPrefix;
        pp.sheets = sheets(table);
        return pp;
    }

    void start(const PiecesTable& table) {
        auto pp = params(table);
        inst = GB.painthelper.init(pp);
    }

    // Content centre of a piece: inside its ellipse.
    static std::pair<float, float> centre(const PieceRecord& p) {
        return {p.x + p.w / 2.0f, p.y + p.h / 2.0f};
    }
    void tapPiece(const PieceRecord& p) {
        auto [x, y] = centre(p);
        h->tap(x, y);
    }
    std::shared_ptr<eng::Group> front;
    std::shared_ptr<eng::Rect> ground;
    std::vector<std::string> groundTouches;
};

}  // namespace painttest
