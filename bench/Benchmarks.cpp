/*
 * Measures the game in one shared process: start-up, memory over repeated runs, processor time
 * under crowds, frame times of a played stage and drawing load. The crowd benchmarks set the game
 * beside bare Box2D circles of the same radius and speeds, so that their ratio depends less on the
 * machine. The bodies drive the shared Game and write their results to the state's counters. Since
 * that game outlives each benchmark, the order of registration matters.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>

#include "bench/BareCrowd.h"
#include "bench/Game.h"
#include "engine/physics/Collider.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/Enemy.h"
#include "game/battle/actors/EnemyManager.h"
#include "game/battle/actors/Player.h"
#include "game/battle/flow/PlayManager.h"
#include "game/battle/flow/ResourcesManager.h"

// The counters are the results; docs/performance.md gives their targets.
namespace Bench {
namespace {

using Skills = Game::Skills;

// A crowd has closed in after the first stretch, and is measured until shortly before its members grow old.
constexpr int ClosingSeconds = 9;
constexpr int MeasuredSeconds = 10;

// Processor seconds spent on a second of play, as a mean over the measured seconds.
struct CrowdCost {
    double game = 0;
    double bare = 0;
};

// The two take turns second by second, so that a busy machine slows both alike.
CrowdCost MeasureCrowd(int count, Skills skills) {
    Game& game = Game::Get();
    game.StartEmptyRun(skills);
    const Engine::SceneObject& chaser = Tessary::ResourcesManager::RequireTemplate(
        Tessary::EnemyManager::ENEMY_PATH, Tessary::EnemyManager::instance()->EnemyInfos.front().Name);
    BareCrowd bare(count, chaser.GetComponent<Engine::CircleCollider>()->Radius(),
                   chaser.GetComponent<Tessary::Enemy>()->SpeedMax,
                   Tessary::PlayManager::instance()->CurrentPlayer()->SpeedMax);

    CrowdCost cost;
    for (int second = -ClosingSeconds; second < MeasuredSeconds; ++second) {
        // Seconds -9 to -1 only let the crowd close in, and their cost is dropped here. Ten
        // seconds remain, so the shares of a tenth add up to a mean.
        if (second == 0) cost = {};
        cost.game += ProcessorSecondsOf([&] { game.RunSecond(count); }) / MeasuredSeconds;
        cost.bare += ProcessorSecondsOf([&] { bare.RunSecond(); }) / MeasuredSeconds;
    }
    return cost;
}

// Takes the value at `share` of the last index, rounded down, without blending neighbours: of 300
// values, 0.5 takes index 149 and 0.9 takes index 269. The list must not be empty, or size() - 1
// would wrap round. It is passed by value because sorting would destroy the caller's order.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The second number in statm is the resident size in pages, hence the factor of the page size. A
// megabyte is a million bytes here.
double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// It means something only as the first benchmark of the process.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["seconds"] = SecondsOf([] {
            Game::Get();
            Engine::Graphics::Capture();
        });
    }
}

// Before the crowds, whose peak would stay in the process.
void Memory(benchmark::State& state) {
    Game& game = Game::Get();
    for (auto _ : state) {
        double afterTwo = 0;
        for (int run = 1; run <= 20; ++run) {
            // Odd runs play stage 2 and even runs stage 1, so both have been played once when the
            // baseline is taken after run 2.
            game.StartRun(run % 2 + 1);
            for (int stretch = 0; stretch < 20 && game.Do("bot 15")["result"] == "playing"; ++stretch) {
                Engine::Graphics::Capture();
            }
            game.LeaveRun();
            Engine::Graphics::Capture();
            if (run == 2) afterTwo = ResidentMegabytes();
        }
        state.counters["MB"] = ResidentMegabytes();
        state.counters["ofTwoRuns"] = ResidentMegabytes() / afterTwo;
    }
}

void Crowd(benchmark::State& state, Skills skills) {
    for (auto _ : state) {
        const CrowdCost cost = MeasureCrowd(1000, skills);
        state.counters["game_ms"] = cost.game * 1000;
        state.counters["bare_ms"] = cost.bare * 1000;
        state.counters["ratio"] = cost.game / cost.bare;
    }
}

void Growth(benchmark::State& state) {
    for (auto _ : state) {
        // The crowd grows eightfold, so a cost in proportion to its size would give 8. Dividing by
        // the growth of the bare crowd leaves what the game adds: a ratio of 1 means that it
        // scales just as Box2D does.
        const CrowdCost few = MeasureCrowd(250, Skills::Silent);
        const CrowdCost many = MeasureCrowd(2000, Skills::Silent);
        state.counters["game"] = many.game / few.game;
        state.counters["bare"] = many.bare / few.bare;
        state.counters["ratio"] = (many.game / few.game) / (many.bare / few.bare);
    }
}

// The bot plays stage 2 to its end. Frames in which a window holds the game do not count.
void SlowestFrames(benchmark::State& state) {
    constexpr std::ptrdiff_t Minute = 3600;
    Game& game = Game::Get();
    for (auto _ : state) {
        game.StartRun(2);
        std::vector<double> frames;
        game.Driver().SetFrameListener([&](double seconds) {
            if (Engine::Time::Scale() == 1) frames.push_back(seconds);
        });
        game.Do("bot 1200");
        // The listener refers to the local `frames`, so it has to be gone before this iteration
        // ends.
        game.Driver().SetFrameListener(nullptr);

        std::vector<double> sums(frames.size());
        // With running sums, the length of a stretch of 3600 frames is one subtraction, whatever
        // its start.
        std::partial_sum(frames.begin(), frames.end(), sums.begin());
        std::ptrdiff_t busiest = 0;
        for (std::ptrdiff_t start = 0; start + Minute < std::ssize(sums); ++start) {
            if (sums[start + Minute] - sums[start] > sums[busiest + Minute] - sums[busiest]) busiest = start;
        }
        const std::vector<double> minute(frames.begin() + busiest, frames.begin() + busiest + Minute);
        state.counters["median_ms"] = Percentile(minute, 0.5) * 1000;
        state.counters["ratio"] = Percentile(minute, 0.99) / Percentile(minute, 0.5);
    }
}

// The enemies are made to last and are put in view, since a crowd that the skills keep off the screen costs nothing.
void Drawing(benchmark::State& state) {
    constexpr int Count = 300;
    Game& game = Game::Get();
    for (auto _ : state) {
        game.StartEmptyRun(Skills::AtMaximum);
        Tessary::EnemyManager& enemies = *Tessary::EnemyManager::instance();
        for (int i = 0; i < Count; ++i) {
            // Cycles through the first seven kinds, so EnemyInfos must hold at least seven. Of 300
            // enemies, the first six kinds get 43 each and the seventh 42.
            Engine::SceneObject& enemy = *enemies.CreateEnemy(enemies.EnemyInfos[i % 7].ID, false);
            enemy.GetComponent<Tessary::Enemy>()->HP_Max = std::numeric_limits<int>::max();
            // Pulls the enemy towards the origin and keeps its depth: (5, 10) becomes (2, 7).
            enemy.SetPosition(enemy.Position() * Engine::Vector3(0.4f, 0.7f, 1));
        }

        Engine::FrameStatistics most;
        std::vector<double> frames;
        Engine::Graphics::Capture();
        for (int frame = 0; frame < 300; ++frame) {
            frames.push_back(SecondsOf([&] {
                game.Driver().RunSeconds(1.0 / 30);
                Engine::Graphics::Capture();
            }));
            // The two maxima are kept apart, and may come from different frames.
            most.drawCalls = std::max(most.drawCalls, Engine::Graphics::Statistics().drawCalls);
            most.triangles = std::max(most.triangles, Engine::Graphics::Statistics().triangles);
        }
        state.counters["drawCalls"] = most.drawCalls;
        state.counters["triangles"] = most.triangles;
        // Percentiles are taken of times, so a high one means a low rate: a median of 0.02 seconds
        // gives 50, and the 0.9 below gives the rate that the slowest tenth stays at or under.
        state.counters["fps"] = 1 / Percentile(frames, 0.5);
        state.counters["fps_slowestTenth"] = 1 / Percentile(frames, 0.9);
    }
}

// A fixed count stops the library from repeating a body until its timing settles, which would take
// long and would overwrite the counters.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

// By default the library runs these in the order of registration. That keeps FirstFrame ahead of
// whatever else would build the game, and Memory ahead of the crowds.
BENCHMARK(FirstFrame)->Apply(Once);
BENCHMARK(Memory)->Apply(Once);
BENCHMARK_CAPTURE(Crowd, Alone, Skills::Silent)->Apply(Once);
BENCHMARK_CAPTURE(Crowd, AllSkills, Skills::AtMaximum)->Apply(Once);
BENCHMARK(Growth)->Apply(Once);
BENCHMARK(SlowestFrames)->Apply(Once);
BENCHMARK(Drawing)->Apply(Once);

}  // namespace
}  // namespace Bench
