/*
 * Turns one food record into display texts, and lets the user replace or report that food's
 * picture. SetFood computes the texts in one go and stays connected to the food, so that a picture
 * arriving later reaches the view through UpdateImage. A new picture is written to the shared food
 * record as well as to the label; then changed redraws the view and pictureChanged tells the
 * owner. While no food is set, the picture and report methods return without effect.
 */
#include "catalogue/nutrition/NutritionLabel.h"

#include "backend/services/IconManager.h"
#include "backend/services/ServiceRecords.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "model/user/LocalUser.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/choosers/IconPickerWindow.h"
#include "ui/stack/UIManager.h"

namespace {

constexpr float OuncesPerGram = 0.035274f;
constexpr int PhotoWidth = 64;

QString Grams(float value)
{
    return FormatNumber(value, u"####0.#");
}

} // namespace

NutritionLabel::NutritionLabel(QObject* parent)
    : QObject(parent)
{
}

// The pointer clears itself when its window manager is destroyed, so the label then falls back to
// the global one. That can be null too, which is why callers test the result.
UIManager* NutritionLabel::Manager() const
{
    return m_manager ? m_manager.data() : UIManager::ManagerInstance.data();
}

QString NutritionLabel::Share(float amount, float goal)
{
    // Written as a negation so that a NaN goal ends here as well as 0 and negative ones. An amount
    // of 30 against a goal of 120 gives "25%".
    if (!(goal > 0))
        return NoShare;
    return QString::number(RoundToInt(double(amount) / double(goal) * 100.0)) + u'%';
}

void NutritionLabel::SetFood(const FoodPtr& food, bool convertGrams)
{
    // A null food leaves the label showing what it had.
    if (!food) {
        Log::Warning(Log::Ui, "Food is NULL!");
        return;
    }
    const float weight = food->ServingSizeWeight();
    const QString unit = food->ServingSizeLabelWeight();

    // A catalogue name that repeats its serving ("Granola - 55 g") drops it, in the record too.
    const QString servingSuffix = " - " + GeneralText(weight, NumberStyle::Device) + u' ' + unit;
    if (QString name = food->DisplayName(); name.contains(servingSuffix)) {
        name.remove(servingSuffix);
        food->SetDisplayName(name);
    }
    m_name = food->DisplayName();

    float amount = weight;
    QString unitText = unit;
    // With no user loaded, servings stay in grams.
    const bool metric = !LocalUser::Instance || LocalUser::Instance->UsesMetric();
    // A serving of 55 g becomes 55 * 0.035274 = 1.94 and reads "1.94 Oz (55g)"; one of exactly 14
    // g stays in grams. Only the text changes, not the weight in the record.
    if (convertGrams && !metric && unit.toLower() == u"g" && weight > 14) {
        amount = weight * OuncesPerGram;
        unitText = "Oz (" + GeneralText(weight, NumberStyle::Device) + "g)";
    }
    m_servingSize = FormatNumber(amount, u"####0.##") + u' ' + unitText;
    m_category = food->Category() == u"custom" ? QStringLiteral("My Foods") : food->Category();

    m_calories = QString::number(food->Calories());
    m_fat = Grams(food->Fat());
    m_carbs = Grams(food->Carbs());
    m_protein = Grams(food->Protein());
    m_fiber = Grams(food->Fiber());
    m_sugarAlcohol = Grams(food->SugarAlcohol());

    // Without a user each goal counts as 0, so Share returns NoShare instead of dividing by it.
    const LocalUser* user = LocalUser::Instance;
    m_caloriesPercent = Share(float(food->Calories()), user ? float(user->CalorieGoal()) : 0.f);
    m_fatPercent = Share(food->Fat(), user ? float(user->FatGoal()) : 0.f);
    m_carbsPercent = Share(food->Carbs(), user ? float(user->CarbGoal()) : 0.f);
    m_proteinPercent = Share(food->Protein(), user ? float(user->ProteinGoal()) : 0.f);

    // Refresh passes the same food again, and connecting each time would stack up handlers. For a
    // new food the old connection must go first, or the previous food could still trigger updates
    // here.
    if (m_food != food) {
        disconnect(m_updated);
        m_food = food;
        // A picture that finishes downloading shows at once.
        m_updated = connect(food.get(), &BaseFood::updated, this, &NutritionLabel::UpdateImage);
    }
    m_icon = food->IconSprite();
    if (!m_icon && IconManager::Instance)
        m_icon = IconManager::Instance->DefaultSprite;
    // Assigned directly, not through SetFavorite, so filling the label does not emit
    // favoriteToggled as if the user had moved the star.
    m_favorite = user && user->IsFavorite(food->ID());
    emit changed();
}

void NutritionLabel::Refresh()
{
    if (m_food)
        SetFood(m_food, false);
}

void NutritionLabel::UpdateImage()
{
    if (!m_food)
        return;
    // The food's signal need not mean a new picture: a missing or unchanged one keeps the current
    // icon and emits nothing.
    if (const Sprite shown = m_food->IconSprite(); shown && !(shown == m_icon)) {
        m_icon = shown;
        emit changed();
    }
}

void NutritionLabel::SetFavorite(bool favorite)
{
    // Setting the value already shown ends here, so an owner that writes the star back from its
    // handler starts no loop.
    if (m_favorite == favorite)
        return;
    m_favorite = favorite;
    emit changed();
    emit favoriteToggled(favorite);
}

void NutritionLabel::TakePic()
{
    UIManager* manager = Manager();
    if (!m_food || !manager)
        return;
    if (auto* picker = manager->Push<IconPickerWindow>())
        picker->ImagePickedCallback = {this, [this](Sprite picture) { PictureChosen(picture); }};
}

void NutritionLabel::PictureChosen(const Sprite& picture)
{
    if (!m_food)
        return;
    // The suffix has to go before the lookup, which goes by the bare icon name.
    const QString name = QString(picture.Name()).remove("(Clone)");
    // A built-in icon is stored by name alone. Otherwise the name is cleared and the picture's own
    // pixels are stored as a file; a picture without pixels stores no file and shows the default
    // icon.
    if (Sprite builtIn;
        !name.isEmpty() && IconManager::Instance && IconManager::Instance->GetSpriteByName(name, builtIn)) {
        m_food->SetIconName(name);
        m_icon = builtIn;
    } else {
        m_food->SetIconName({});
        const QImage texture = picture.Texture();
        if (texture.width() > 0) {
            m_food->SetIcon(std::make_shared<CloudFileReference>("icon", texture));
            m_icon = Sprite::FromImage(texture);
        } else if (IconManager::Instance) {
            m_icon = IconManager::Instance->DefaultSprite;
        }
    }
    emit changed();
    emit pictureChanged();
}

void NutritionLabel::PicTaken(const QImage& texture)
{
    if (!m_food || texture.isNull() || texture.width() <= 0)
        return;
    // Keeps the proportions: 4000 x 3000 becomes 64 x 48. The cast to double avoids integer
    // division, and the minimum of 1 keeps a very wide photo, such as 6400 x 40, from rounding to
    // a height of 0.
    const int height = std::max(1, RoundToInt(double(texture.height()) / texture.width() * PhotoWidth));
    const QImage scaled = texture.scaled(PhotoWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_food->SetIcon(std::make_shared<CloudFileReference>("icon.png", scaled));
    m_icon = Sprite::FromImage(scaled);
    emit changed();
    emit pictureChanged();
}

void NutritionLabel::ReportImage()
{
    UIManager* manager = Manager();
    if (!m_food || !manager)
        return;
    manager->PushStringPopup("Why are you reporting this image?", "Report",
                             {this, [this](const QString& note) { SubmitReport(note); }});
}

void NutritionLabel::SubmitReport(const QString& note)
{
    // Tested again because the answer comes later than the question did.
    if (!m_food)
        return;
    auto report = std::make_shared<ReportedImage>();
    report->SetExtraNote(m_food->DisplayName() + " [" + m_food->ID() + "]");
    report->SetImage(m_food->Icon());
    report->SetUserNote(note);
    report->Register({this, [this](RecordPtr, bool failed) {
                          // The manager is looked up when the reply arrives, since the one that
                          // asked may be gone by then.
                          if (UIManager* manager = Manager())
                              manager->ShowMessage(failed
                                                       ? "Something went wrong submitting your report, please try "
                                                         "again or contact support."
                                                       : "Thank you for the report, we will investigate immediately.",
                                                   "OK", "Report");
                      }});
}
