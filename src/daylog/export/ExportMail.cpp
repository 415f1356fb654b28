#include "daylog/export/ExportMail.h"

#include "base/Numbers.h"
#include "common/notes/DayNote.h"
#include "model/food/BaseFood.h"
#include "model/food/BodyUnits.h"
#include "model/user/LocalUser.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr int LongName = 7;

QString Grams(float value)
{
    return GeneralText(value, NumberStyle::Device);
}

QString Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

/// The day's notes as one text: the plain ones as they are, the others after their tag.
QString NotesText(const QString& stored)
{
    const DayNote plain;
    QStringList parts;
    for (const DayNote& note : DayNote::Parse(stored)) {
        if (note.IsEmpty() || note.Text.trimmed().isEmpty())
            continue;
        parts << (note.Tag == plain.Tag ? note.Text : note.Tag + ": " + note.Text);
    }
    return parts.join("; ");
}

} // namespace

ExportMail ExportMail::ForUser()
{
    ExportMail mail;
    if (LocalUser::Instance) {
        mail.UsesMetric = LocalUser::Instance->UsesMetric();
        mail.UsesMLVolume = LocalUser::Instance->UsesMLVolume();
    }
    return mail;
}

QString ExportMail::Text(const std::vector<DayLogPtr>& logs) const
{
    QString text = "Kindora " + UIManager::AppID + " Exercise Records\n";
    for (const DayLogPtr& log : logs)
        text += DayBlock(*log);
    return text;
}

QString ExportMail::DayBlock(const DayLog& log) const
{
    const QString weight =
        UsesMetric ? Grams(BodyUnits::PoundsToKG(log.WeightRecord())) + " KG" : Grams(log.WeightRecord()) + " LBS";
    const QString notes = NotesText(log.Notes());
    QString text = "DAY " + QString::number(log.Day()) + ": " + log.LogDate().ToShortDateString() + " | "
                   + QString::number(log.CaloriesEaten()) + " Calories |  " + Grams(log.CarbsEaten()) + "g Carbs |  "
                   + Grams(log.FatEaten()) + "g Fat |  " + Grams(log.ProteinEaten()) + "g Protein | " + weight
                   + (notes.isEmpty() ? QString() : " | " + Escaped(notes)) + "<br>\n";
    text += QString(90, u'-') + "<br>\n";

    std::vector<EatenFood> breakfast, lunch, snacks, dinner;
    for (const EatenFood& food : log.FoodToday()) {
        if (food.MealLabel == u"Breakfast")
            breakfast.push_back(food);
        else if (food.MealLabel == u"Lunch")
            lunch.push_back(food);
        else if (food.MealLabel == u"Dinner")
            dinner.push_back(food);
        else
            snacks.push_back(food);
    }
    const std::pair<const char*, const std::vector<EatenFood>*> sections[] = {
        {"Breakfast===", &breakfast}, {"Lunch=====", &lunch}, {"Snacks=====", &snacks}, {"Dinner=====", &dinner}};
    for (const auto& [heading, foods] : sections) {
        if (foods->empty())
            continue;
        text += QString(heading) + "<br><br>\n";
        text += AddExportLogLine(*foods) + u'\n';
    }
    text += "<br><br>\n\n";
    return text;
}

QString ExportMail::AddExportLogLine(const std::vector<EatenFood>& foods) const
{
    QString line;
    for (const EatenFood& food : foods) {
        const QString name = food.DisplayName();
        line += Escaped(name) + (name.size() > LongName ? "&emsp;&emsp;&emsp;" : "&emsp;&emsp;&emsp;&emsp;") + " | "
                + Quantity(food) + " | " + QString::number(food.Calories()) + " Calories  |  " + Grams(food.Carbs())
                + "g Carbs  |  " + Grams(food.Fat()) + "g Fat  |  " + Grams(food.Protein()) + "g Protein<br>";
    }
    return line + "<br>";
}

QString ExportMail::Quantity(const EatenFood& food) const
{
    float amount = 0;
    QString label;
    // A food that the catalogue no longer has leaves its amount unknown.
    if (const std::shared_ptr<BaseFood> known = food.Food()) {
        if (food.UsedServingWeight) {
            amount = food.Portion / (1 / known->ServingSizeWeight());
            label = known->ServingSizeLabelWeight();
        } else {
            amount = food.Portion / (1 / known->ServingSizeVolume());
            label = known->ServingSizeLabelVolume();
            if (label == u"alt_OZ")
                label = "oz";
        }
    }
    LocalizePortion(amount, label);
    if (!std::isfinite(amount))
        amount = 0;
    return FormatNumber(amount, u"####0.##") + u' ' + Escaped(label);
}

void ExportMail::LocalizePortion(float& value, QString& label) const
{
    if (!UsesMLVolume)
        return;
    const QString unit = label.toLower();
    const double factor = unit == u"tsp"                      ? 4.92892
                          : unit == u"tbsp"                   ? 14.7868
                          : unit == u"cup" || unit == u"cups" ? 236.588
                                                              : 0;
    if (factor == 0)
        return;
    value = float(RoundHalfEven(double(value) * factor));
    label = "ML";
}
