#pragma once

#include <array>
#include <vector>

/// Turns a weight into the plates to load on each side of a bar: the pairs added by hand, then the largest pairs that
/// fit the rest. A remainder below the smallest pair is dropped.
struct PlateCalculator {
    /// Where a plate side shows no plate.
    static constexpr int NoPlate = -1;
    /// The picture of a plate that fits no class.
    static constexpr int OtherPlate = 5;
    static constexpr int ClassCount = 5;
    /// Plates a side that the picture shows.
    static constexpr int SlotsPerSide = 3;

    struct Load {
        /// The bar and every pair, in the user's unit.
        float total = 0;
        /// The pairs, most recently added first, then those that the rest was made of; a 0 is a dropped remainder.
        std::vector<int> pairs;
        /// The picture of each plate from the inside of the bar out: 0 to 4 by class, `OtherPlate`, or `NoPlate`.
        std::array<int, SlotsPerSide> sides{NoPlate, NoPlate, NoPlate};
        /// Some plate was counted.
        bool anyPlate = false;
    };

    /// The pair weights of each class, largest first: pounds, or kilograms when metric.
    static const std::array<int, ClassCount>& Pairs(bool metric);
    /// The bar weights: standard, small.
    static int StandardBar(bool metric) { return metric ? 20 : 45; }
    static int SmallBar(bool metric) { return metric ? 10 : 25; }

    /// `stack` holds the pairs added by hand in the order they were added.
    static Load Calculate(float weight, int bar, const std::vector<int>& stack, bool metric);
};
