// stavoro_monkey [--seed N] [--frames N] [--report N] [--trace 1] [gtest flags]: plays the game at random
// from a seed and fails at the first broken invariant, with the steps that led there.

#include "tests/monkey/monkey.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

Testing::MonkeyOptions options;

TEST(Monkey, PlaysTheWholeGameWithoutBreakingAnything) {
    const auto start = std::chrono::steady_clock::now();
    const Testing::MonkeyResult result = Testing::RunMonkey(options);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::cout << "seed " << options.seed << ": " << result.frames << " frames, " << result.steps << " steps, "
              << result.launches << " launches, " << result.routesHome << " ways back to the menu, in "
              << took.count() << " s\n";
    EXPECT_EQ(result.fault, "");
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; i += 2) {
        const long long value = std::atoll(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = uint64_t(value);
        else if (std::strcmp(argv[i], "--frames") == 0)
            options.frames = value;
        else if (std::strcmp(argv[i], "--report") == 0)
            options.reportEvery = value;
        else if (std::strcmp(argv[i], "--trace") == 0)
            options.trace = value != 0;
        else {
            std::cerr << "Unknown option " << argv[i] << "\n";
            return EXIT_FAILURE;
        }
    }
    return RUN_ALL_TESTS();
}
