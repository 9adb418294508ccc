// The draws the markup property tests make from one seeded generator: a whole number in a range,
// a chance, one of a few values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace test_support {

class RandomDraws {
public:
    explicit RandomDraws(unsigned seed) : random_(seed) {}

    std::int16_t between(int low, int high) {
        return static_cast<std::int16_t>(std::uniform_int_distribution<int>(low, high)(random_));
    }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    template <class T>
    T pick(std::initializer_list<T> values) {
        return *(values.begin() + between(0, static_cast<int>(values.size()) - 1));
    }

private:
    std::mt19937 random_;
};

}  // namespace test_support
