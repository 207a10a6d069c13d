/*
 * Feeds each fuzz target its stored samples, whole and cut short, and expects that none of them
 * makes it throw.
 */
#include "fuzz/Targets.h"
#include "platform/Files.h"
#include "tests/support/EngineTest.h"

namespace {

using Corpus = Testing::EngineTest;

TEST_F(Corpus, EveryReaderSurvivesItsSamplesWholeAndCutShort) {
    for (const Fuzz::Target& target : Fuzz::Targets()) {
        const std::string folder = Testing::SourcePath("fuzz/corpus/" + std::string(target.name) + '/');
        const std::vector<std::string> samples = Engine::Device().files->List(folder);
        EXPECT_FALSE(samples.empty()) << folder;
        for (const std::string& sample : samples) {
            const std::string bytes = Testing::ReadFile(folder + sample);
            // Nine lengths, from nothing to the whole: 20 bytes are cut to 0, 2, 5, 7, 10, 12, 15,
            // 17 and 20.
            for (std::size_t eighths = 0; eighths <= 8; ++eighths) {
                EXPECT_NO_THROW(target.run(bytes.substr(0, bytes.size() * eighths / 8))) << folder << sample;
            }
        }
    }
}

}  // namespace
