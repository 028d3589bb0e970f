// The software extended type against the x87 unit in every test run: the
// extended fuzzer's operand generator (extended_differential.h) fed by a seeded
// generator, 100 000 cases per operation, after the arithmetic rules are put
// in force. The seed is fixed unless SPORENIE_EXTENDED_SEED gives another
// (decimal or 0x hexadecimal); every run prints it, and a difference fails
// with the seed, the case and the operands.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "extended_differential.h"

namespace {

using extended_differential::Differential;
using extended_differential::Operation;

constexpr std::uint64_t kDefaultSeed = 20261215;
constexpr int kCases = 100000;

std::uint64_t Seed() {
    const char* text = std::getenv("SPORENIE_EXTENDED_SEED");
    if (text == nullptr || *text == '\0') return kDefaultSeed;
    char* end = nullptr;
    const std::uint64_t seed = std::strtoull(text, &end, 0);
    if (*end != '\0') {
        ADD_FAILURE() << "SPORENIE_EXTENDED_SEED is not a number: \"" << text << "\"";
        return kDefaultSeed;
    }
    return seed;
}

class SoftwareAgainstX87 : public ::testing::TestWithParam<Operation> {};

TEST_P(SoftwareAgainstX87, AgreesOnEveryCase) {
    core::hardware::ApplyArithmeticRules();
    const std::uint64_t seed = Seed();
    std::printf("%s: seed %llu (SPORENIE_EXTENDED_SEED=%llu repeats this run)\n", Name(GetParam()),
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    // One stream per operation, so that each runs the same cases alone or with the others.
    std::mt19937_64 random(seed ^ (0x9E3779B97F4A7C15u * (static_cast<std::uint64_t>(GetParam()) + 1)));
    Differential differential;
    std::array<std::uint8_t, 64> bytes{};
    for (int i = 0; i < kCases; ++i) {
        for (std::size_t at = 0; at < bytes.size(); at += 8) {
            const std::uint64_t word = random();
            for (std::size_t k = 0; k < 8; ++k) bytes[at + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
        extended_differential::Input in(bytes.data(), bytes.size());
        const std::string difference = differential.Run(GetParam(), in);
        ASSERT_TRUE(difference.empty()) << "seed " << seed << ", case " << i << ": " << difference;
    }
    for (const auto* step : {&differential.log2Steps, &differential.exp2Steps}) {
        if (step->calls == 0) continue;
        std::printf("%s: %llu of %llu results one unit in the last place from the x87's\n", Name(GetParam()),
                    static_cast<unsigned long long>(step->differing), static_cast<unsigned long long>(step->calls));
    }
}

std::array<Operation, extended_differential::kOperations> AllOperations() {
    std::array<Operation, extended_differential::kOperations> operations{};
    for (int i = 0; i < extended_differential::kOperations; ++i) operations[static_cast<std::size_t>(i)] = static_cast<Operation>(i);
    return operations;
}

INSTANTIATE_TEST_SUITE_P(Core, SoftwareAgainstX87, ::testing::ValuesIn(AllOperations()),
                         [](const ::testing::TestParamInfo<Operation>& row) { return std::string(Name(row.param)); });

}  // namespace
