#include <gtest/gtest.h>

#include "tests/play/Playtest.h"

namespace {

class Monkey : public testing::TestWithParam<int> {};

// A restore ends in a quit, after which the next sitting goes on from the save.
TEST_P(Monkey, NeverBreaksTheGame) {
    Testing::Playtest game({"--seed", std::to_string(GetParam())});
    int runs = 0;
    for (int left = 300, sitting = GetParam() * 100; left > 0; ++sitting) {
        const nlohmann::json tally = game.Do("monkey " + std::to_string(left) + ' ' + std::to_string(sitting));
        left -= tally["seconds"].get<int>();
        runs += tally["runs"].get<int>();
        game.Quit();
    }
    EXPECT_GT(runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

}  // namespace
