/*
 * Sorts a day's entries into sections and meals and adds up their nutrients. Sort takes the
 * entries in order, puts those without a group straight into a section, and gathers those that
 * share a group into one EatenMeal, found through the food database. The meal then works out how
 * many servings were eaten by comparing its first entry with the recipe. Sums are kept per section
 * and can be computed per meal.
 */
#include "daylog/day/EatenFoodCategory.h"

#include "base/Numbers.h"
#include "daylog/day/MealLabels.h"
#include "model/food/FoodDatabase.h"
#include "model/food/QuickFoods.h"

void NutrientSums::Add(const EatenFood& entry)
{
    // The running total is cut to a whole number after each entry: two entries of 50.6 calories
    // give 50 and then 100, not 101.
    Calories = TruncateToInt(double(Calories) + entry.Calories());
    // Unrounded, as the day's totals add them: each figure is rounded once, where it is shown.
    Grams[Carbs] += entry.GramsAsEaten(&BaseFood::NetCarbs);
    Grams[Fat] += entry.GramsAsEaten(&BaseFood::Fat);
    Grams[Protein] += entry.GramsAsEaten(&BaseFood::Protein);
    Grams[Fiber] += entry.GramsAsEaten(&BaseFood::Fiber);
}

QString NutrientSums::GramsText(float grams)
{
    return FormatNumber(grams, u"####0.#") + u'g';
}

std::optional<EatenMeal> EatenMeal::Find(const QString& group)
{
    const FoodDatabase* foods = FoodDatabase::Instance;
    // For the group "1:abc" the ID looked up is "abc". The cast gives null when that ID belongs to
    // a food that is no meal.
    const MealPtr recipe = foods ? std::dynamic_pointer_cast<Meal>(foods->GetObject(group.section(u':', 1))) : nullptr;
    return recipe ? std::optional(EatenMeal{recipe, group, {}}) : std::nullopt;
}

std::vector<float> EatenMeal::RecipePortions() const
{
    // Each part is used once, so that a food which the recipe holds twice keeps both of its portions.
    std::vector<EatenFood> parts = Recipe->GetFoods();
    std::vector<float> portions;
    // If the recipe holds egg with portions 1 and 2, two egg entries get 1 and then 2, and a third
    // gets 0. The result has one portion per entry, in the same order.
    for (const EatenFood& entry : Entries) {
        const auto part = std::ranges::find(parts, entry.FoodID, &EatenFood::FoodID);
        portions.push_back(part == parts.end() ? 0 : part->Portion);
        if (part != parts.end())
            parts.erase(part);
    }
    return portions;
}

std::optional<float> EatenMeal::ServingsEaten() const
{
    // A recipe of 4 servings with 2 portions of rice has 0.5 per serving, so a first entry of 1
    // portion means 2 servings. The other entries are not consulted, and a portion of 0 gives no
    // result instead of a division by zero.
    const float perServing = Entries.empty() ? 0 : RecipePortions().front() / Recipe->NumberOfServings();
    return perServing > 0 ? std::optional(Entries.front().Portion / perServing) : std::nullopt;
}

QString EatenMeal::Title() const
{
    const std::optional<float> servings = ServingsEaten();
    const QString name = Recipe->DisplayName().simplified();
    return servings ? GeneralText(*servings, NumberStyle::Device) + u' ' + name : name;
}

NutrientSums EatenMeal::Sums() const
{
    NutrientSums sums;
    for (const EatenFood& entry : Entries)
        sums.Add(entry);
    // Grams are cut after the adding, so parts of 0.6 and 0.6 come to 1 and not 0.
    for (float& grams : sums.Grams)
        grams = std::trunc(grams);
    return sums;
}

std::vector<EatenFoodCategory> EatenFoodCategory::Sort(const std::vector<EatenFood>& entries)
{
    const QStringList labels = MealLabels::All();
    std::vector<EatenFoodCategory> sections;
    for (const QString& label : labels)
        sections.push_back({label, {}, {}, {}});

    // A meal is listed where its first entry belongs, whatever the labels of the others.
    QHash<QString, std::pair<size_t, size_t>> mealPlaces;
    for (const EatenFood& entry : entries) {
        // Early versions made entries for water, which the day's water counts.
        if (QuickFoods::IsWater(entry.FoodID))
            continue;
        // SectionOf has to return one of the labels in All, because the index is used without a
        // check.
        size_t section = size_t(labels.indexOf(MealLabels::SectionOf(entry.MealLabel)));
        if (entry.Group.isEmpty()) {
            sections[section].Foods.push_back(entry);
        } else {
            if (!mealPlaces.contains(entry.Group)) {
                const std::optional<EatenMeal> meal = EatenMeal::Find(entry.Group);
                // An entry whose recipe is not found is in no list and in no section's sums.
                if (!meal)
                    continue;
                mealPlaces.insert(entry.Group, {section, sections[section].Meals.size()});
                sections[section].Meals.push_back(*meal);
            }
            const auto place = mealPlaces.value(entry.Group);
            // The sums must follow the meal: if its first entry is labelled Breakfast and a later
            // one Lunch, both count towards Breakfast.
            section = place.first;
            sections[section].Meals[place.second].Entries.push_back(entry);
        }
        sections[section].Sums.Add(entry);
    }
    return sections;
}
