/*
 * Holds the texts and sample foods for each way of eating in a constant table and turns one entry
 * into a map for QML. The edition's product name picks the entry, and the accessors of the class
 * each take one value out of the map. The map's keys therefore have to match the names that those
 * accessors ask for.
 */
#include "diet/help/DietIdea.h"

#include "base/AppInfo.h"

namespace {

// The order of the fields is also the order in which QML receives them, as a list without names.
struct Food {
    const char* name;
    const char* picture;
    int calories;
};

struct Point {
    const char* glyph;
    const char* title;
    const char* text;
};

// The array sizes are fixed and the loops below run over all of them, so every edition needs six
// foods and two points; an entry left out would still appear, with null texts.
struct Idea {
    const char* edition;
    const char* motto;
    const char* summary;
    Food foods[6];
    Point points[2];
};

// The first is that of every diet edition not named here.
const Idea Ideas[] = {
    {"Tressin",
     "Every food fits",
     "Nothing is off limits. You get a daily budget of calories, carbs, fat and protein, and spend it as you like.",
     {{"Apple", "red-apple", 95},
      {"Egg", "egg", 72},
      {"Pasta", "pasta", 221},
      {"Salmon", "salmon", 367},
      {"Broccoli", "broccoli", 31},
      {"Cookie", "cookie", 59}},
     {{"balance-scale", "Three nutrients, one budget",
       "A gram of carbs or protein has about 4 calories, a gram of fat about 9. Your plan divides the day's calories "
       "between the three."},
      {"pig-face", "Days even out",
       "Calories that you leave go into your bank, and calories over your goal come out of it."}}},
    {"Zolvi",
     "Keep the carbs low",
     "Meals are built on meat, fish, eggs, cheese and green vegetables. Starchy and sweet foods start out hidden.",
     {{"Avocado", "avocado", 227},
      {"Egg", "egg", 72},
      {"Bacon", "bacon", 54},
      {"Salmon", "salmon", 367},
      {"Broccoli", "broccoli", 31},
      {"Cheddar", "cheese-wedge", 113}},
     {{"leafy-green", "Watch the carb bar",
       "It is the smallest of your budgets. With net carbs on, fiber does not count against it."},
      {"magnifying-glass-tilted-left", "Hidden is not forbidden",
       "Bread, pasta, sweets and most fruit are kept off your grid. Search finds them when you need to log one."}}},
    {"Quandel",
     "Eat whole foods",
     "Meals are built on food that is close to how it grew. Sweets and highly processed foods start out hidden.",
     {{"Apple", "red-apple", 95},
      {"Egg", "egg", 72},
      {"Almonds", "almonds", 207},
      {"Salmon", "salmon", 367},
      {"Broccoli", "broccoli", 31},
      {"Blueberries", "blueberries", 42}},
     {{"carrot", "Simple ingredients",
       "Your grid shows vegetables, fruit, meat, fish, eggs, nuts and other plain foods."},
      {"magnifying-glass-tilted-left", "Hidden is not forbidden",
       "Soda, chips and desserts are kept off your grid. Search finds them when you need to log one."}}},
};

} // namespace

QVariantMap DietIdea::Current()
{
    return Of(AppInfo::Current().ProductName);
}

QVariantMap DietIdea::Of(const QString& edition)
{
    // Starting from the first entry makes it the fallback. The comparison is exact and minds the
    // case: "Zolvi" finds its own entry, while "zolvi" or an empty name gets that of Tressin.
    const Idea* idea = &Ideas[0];
    for (const Idea& candidate : Ideas) {
        if (edition == QLatin1String(candidate.edition))
            idea = &candidate;
    }
    // Each row is wrapped in a QVariant, because appending a bare list to a list would join the
    // two. The foods thus stay six rows of three values and do not become eighteen loose ones.
    QVariantList foods;
    for (const Food& food : idea->foods)
        foods.append(QVariant(QVariantList{food.name, food.picture, food.calories}));
    QVariantList points;
    for (const Point& point : idea->points)
        points.append(QVariant(QVariantList{point.glyph, point.title, point.text}));
    return {{"motto", idea->motto}, {"summary", idea->summary}, {"foods", foods}, {"points", points}};
}
