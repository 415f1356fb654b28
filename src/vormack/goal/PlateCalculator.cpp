/*
 * Breaks a weight into pairs of plates by taking the heaviest pair that still fits, again and
 * again, then picks the few plates that the picture of one side can show. `Calculate` keeps no
 * state: the hand-added pairs come in with each call, and everything it finds goes out in the
 * `Load`.
 */
#include "vormack/goal/PlateCalculator.h"

#include <cmath>

namespace {

// The least pair weight of each class; a class holds at most three pairs, and the next one goes to a lower class.
constexpr std::array<int, PlateCalculator::ClassCount> PoundThresholds{90, 70, 45, 20, 10};
constexpr std::array<int, PlateCalculator::ClassCount> KiloThresholds{40, 30, 20, 10, 5};
constexpr int MostOfAClass = 3;

} // namespace

const std::array<int, PlateCalculator::ClassCount>& PlateCalculator::Pairs(bool metric)
{
    static constexpr std::array<int, ClassCount> pounds{90, 70, 50, 20, 10};
    static constexpr std::array<int, ClassCount> kilos{40, 30, 20, 10, 5};
    return metric ? kilos : pounds;
}

PlateCalculator::Load PlateCalculator::Calculate(float weight, int bar, const std::vector<int>& stack, bool metric)
{
    Load load;
    load.pairs.assign(stack.rbegin(), stack.rend());

    // Rounds up to the next half, so 134.8 counts as 135. A weight below the bar leaves no rest,
    // and the total is then the bar with any hand-added pairs.
    const float base = std::ceil(weight * 2) / 2;
    float rest = base >= float(bar) ? base - float(bar) : 0;
    const std::array<int, ClassCount>& pairs = Pairs(metric);
    // 200 pounds on a 45 bar leaves 155, which becomes 90, 50 and 10; the last 5 is below the
    // smallest pair, so a 0 is listed and the total is 195.
    while (rest > 0) {
        if (rest < float(pairs.back())) {
            load.pairs.push_back(0);
            break;
        }
        for (int pair : pairs)
            if (float(pair) <= rest) {
                load.pairs.push_back(pair);
                rest -= float(pair);
                break;
            }
    }

    load.total = float(bar);
    std::array<int, ClassCount> counts{};
    int other = 0;
    const std::array<int, ClassCount>& thresholds = metric ? KiloThresholds : PoundThresholds;
    for (int pair : load.pairs) {
        load.total += float(pair);
        bool counted = false;
        // A fourth pair of 90 finds its class full and is counted in the class of 70, which
        // changes its picture but not the total.
        for (int place = 0; place < ClassCount && !counted; ++place)
            if (pair >= thresholds[place] && counts[place] < MostOfAClass) {
                ++counts[place];
                counted = true;
            }
        if (!counted && other < MostOfAClass)
            ++other;
    }
    for (int count : counts)
        load.anyPlate = load.anyPlate || count > 0;
    load.anyPlate = load.anyPlate || other > 0;

    // Fills the slots from the bar outwards, heaviest class first, so when there are more plates
    // than slots the lighter ones go unshown.
    for (int& slot : load.sides) {
        for (int place = 0; place < ClassCount && slot == NoPlate; ++place)
            if (counts[place] > 0) {
                --counts[place];
                slot = place;
            }
        if (slot == NoPlate && other > 0) {
            --other;
            slot = OtherPlate;
        }
    }
    return load;
}
