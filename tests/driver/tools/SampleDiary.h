#pragma once

/// Fills a diary that has hardly begun with two months of meals, weights and blood-sugar notes, with a few days
/// missed, for looking at the statistics.
void SeedSampleDiary();
