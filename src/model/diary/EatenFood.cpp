/*
 * Turns one logged portion into figures and into stored text. An entry keeps only the food's ID,
 * and each figure looks the food up in the database again, so a changed food also changes the days
 * that logged it. Serialize and the private constructor from a node are the two halves of one
 * format and must name the same members. The list functions are built on them and differ in what
 * becomes of a text that cannot be decoded.
 */
#include "model/diary/EatenFood.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "model/diary/BinaryNode.h"
#include "model/food/Calculator.h"
#include "model/food/FoodDatabase.h"

EatenFood::EatenFood(const std::shared_ptr<BaseFood>& food)
    : EatenFood(food, 1, {})
{
}

EatenFood::EatenFood(const std::shared_ptr<BaseFood>& food, float portion, const QString& measurementLabel)
    : Portion(portion)
    , MeasurementLabel(measurementLabel)
{
    // Without a food the ID stays empty and UsedServingWeight keeps its default of true.
    if (!food)
        return;
    FoodID = food->UniqueID();
    // A unit that the user picked decides between weight and serving; the food's own preference
    // counts only without one.
    UsedServingWeight = measurementLabel.isEmpty() ? food->ServingTypePrefIsWeight()
                                                   : Nutrition::Calculator::IsWeight(measurementLabel);
}

EatenFood::EatenFood(const QString& foodID, float portion)
    : FoodID(foodID)
    , Portion(portion)
{
}

EatenFood::EatenFood(const BinaryNode& stored)
    : InstanceID(stored[u"InstanceID"].AsText())
    , FoodID(stored[u"FoodID"].AsText())
    , Portion(stored[u"Portion"].AsFloat())
    , Group(stored[u"Group"].AsText())
    , MealLabel(stored[u"MealLabel"].AsText())
    , UsedServingWeight(stored[u"UsedServingWeight"].AsBool())
    , MeasurementLabel(stored[u"MeasurementLabel"].AsText())
    , m_expanded(stored[u"Expanded"].AsBool())
{
    // A stored entry without an ID gets a new one at each reading, until it is written back.
    if (InstanceID.isEmpty())
        InstanceID = NewGuid();
}

std::shared_ptr<BaseFood> EatenFood::Food() const
{
    return FoodDatabase::Instance ? FoodDatabase::Instance->GetObject(FoodID) : nullptr;
}

QString EatenFood::DisplayName() const
{
    const auto food = Food();
    return food ? food->DisplayName() : "Unknown";
}

int EatenFood::Calories() const
{
    const auto food = Food();
    // The product is rounded, not its factors: 0.33 of a food with 95 calories is 31.35 and gives
    // 31.
    return food ? RoundToInt(Portion * float(food->Calories())) : 0;
}

// Gives at most two decimals: half of 3.333 g is 1.6665 and comes back as 1.67. The invariant
// style keeps the user's locale out of the text that is parsed again.
float EatenFood::Grams(float (BaseFood::*nutrient)() const) const
{
    const auto food = Food();
    if (!food)
        return 0;
    // Rounded through the text, so that sums agree with the figures that the rows show.
    return ParseFloat(FormatNumber((*food.*nutrient)() * Portion, u"####0.##", NumberStyle::Invariant)).value_or(0);
}

float EatenFood::GramsAsEaten(float (BaseFood::*nutrient)() const) const
{
    const auto food = Food();
    return food ? (*food.*nutrient)() * Portion : 0;
}

float EatenFood::Carbs() const
{
    return Grams(&BaseFood::NetCarbs);
}

float EatenFood::Fat() const
{
    return Grams(&BaseFood::Fat);
}

float EatenFood::Protein() const
{
    return Grams(&BaseFood::Protein);
}

float EatenFood::Fiber() const
{
    return Grams(&BaseFood::Fiber);
}

QString EatenFood::GetPortionString(float multiplier) const
{
    const auto food = Food();
    return food ? food->GetGramsPortionString(multiplier, UsedServingWeight) : QString();
}

QString EatenFood::ConvertPortionToFraction() const
{
    constexpr std::pair<float, const char*> fractions[]{{0.75f, "3/4"}, {0.5f, "1/2"}, {0.33f, "1/3"}, {0.25f, "1/4"}};
    for (const auto& [portion, text] : fractions) {
        // The match is exact, so 0.33 gives "1/3" while 0.3333, like a whole portion, gives an
        // empty text.
        if (Portion == portion)
            return text;
    }
    return {};
}

QString EatenFood::Serialize() const
{
    BinaryNode node = BinaryNode::Object();
    node.Set("FoodID", FoodID);
    node.Set("Portion", Portion);
    node.Set("MealLabel", MealLabel);
    node.Set("InstanceID", InstanceID);
    // Stores the answer of Expanded(), so an entry without a group is written as expanded whatever
    // m_expanded holds.
    node.Set("Expanded", Expanded());
    node.Set("UsedServingWeight", UsedServingWeight);
    node.Set("MeasurementLabel", MeasurementLabel);
    node.Set("Group", Group);
    return node.ToBase64();
}

std::optional<EatenFood> EatenFood::DeSerialize(const QString& text)
{
    QString error;
    const std::optional<BinaryNode> node = BinaryNode::FromBase64(text, &error);
    if (node && node->IsObject())
        return EatenFood(*node);
    Log::Warning(Log::Model, ("EatenFood data is invalid! " + error).trimmed());
    // A text that decodes to something other than an object yields a default entry with a new ID
    // and no food; only an undecodable one yields nothing.
    return node ? std::optional(EatenFood()) : std::nullopt;
}

EatenFood EatenFood::Clone() const
{
    return DeSerialize(Serialize()).value_or(*this);
}

QStringList EatenFood::SerializeAll(const std::vector<EatenFood>& entries)
{
    QStringList texts;
    for (const EatenFood& entry : entries)
        texts.append(entry.Serialize());
    return texts;
}

std::vector<EatenFood> EatenFood::DeSerializeAll(const QStringList& texts)
{
    std::vector<EatenFood> entries;
    entries.reserve(texts.size());
    for (const QString& text : texts) {
        // The result can be shorter than the list of texts, so positions in the two need not
        // agree.
        if (std::optional<EatenFood> entry = DeSerialize(text))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

// Decodes one text at a time instead of using DeSerializeAll, which would lose the unreadable ones
// on the way back to storage. The order is kept, and every readable entry is written anew even if
// the edit left it alone.
QStringList EatenFood::EditStored(const QStringList& texts, const std::function<bool(EatenFood&)>& edit)
{
    QStringList edited;
    for (const QString& text : texts) {
        std::optional<EatenFood> entry = DeSerialize(text);
        if (!entry)
            edited.append(text);
        else if (edit(*entry))
            edited.append(entry->Serialize());
    }
    return edited;
}
