#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// A game's one source of chance. It is written out here because the standard distributions differ between libraries.
class random_source {
public:
    explicit random_source(std::uint64_t seed = 0) : state_(seed) {}

    /// A real number in [0, limit).
    double below(double limit) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
    /// A whole number from `first` to `last`, both included.
    int whole(int first, int last) { return first + static_cast<int>(below(last - first + 1.0)); }
    bool one_in(int cases) { return whole(1, cases) == 1; }
    template <class Value>
    Value pick(std::initializer_list<Value> choices) {
        return choices.begin()[whole(0, static_cast<int>(choices.size()) - 1)];
    }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace engine
