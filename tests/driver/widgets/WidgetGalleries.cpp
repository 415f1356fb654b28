/*
 * Registers the widget galleries and fills them with sample buttons, wheels and setting rows. Each
 * constructor creates its widgets and connects their signals to Report, so that using a widget
 * shows at once what it signalled. The order of filling and connecting decides which of the
 * initial values are reported.
 */
#include "driver/widgets/WidgetGalleries.h"

#include "backend/services/ServiceRecords.h"
#include "driver/widgets/DebugStartupTime.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/widgets/settings/ChangeVariableButton.h"

void RegisterWidgetGalleries(ScreenRegistry& registry)
{
    const auto view = [](const QString& name) {
        // The name "Wheel" leads to the view WheelGalleryView.
        return ScreenRegistry::ViewUrl("Kindora.Driver", name + "GalleryView");
    };
    registry.AddAs<SmallWidgetGallery>("Widgets", view("SmallWidget"));
    registry.AddAs<WheelGallery>("Wheels", view("Wheel"));
    registry.AddAs<SwipeGallery>("Swipes", view("Swipe"));
    // The grids need no state of their own, so the base class serves them.
    registry.AddAs<WidgetGallery>("Grids", view("Grid"));
    registry.AddAs<SettingRowGallery>("SettingRows", view("SettingRow"));
    registry.Add<DebugStartupTime>("Kindora.Driver");
}

SmallWidgetGallery::SmallWidgetGallery()
{
    auto* hold = new HoldButton(this);
    connect(hold, &HoldButton::held, this, [this] { Report("Held"); });
    connect(hold, &HoldButton::released, this, [this] { Report("Released"); });
    m_hold = hold;

    auto* longPress = new EventClick(this);
    connect(longPress, &EventClick::holdStarted, this, [this] { Report("Keep holding"); });
    connect(longPress, &EventClick::holdCompleted, this, [this] { Report("Held long enough"); });
    m_longPress = longPress;

    const auto link = std::make_shared<AppLink>();
    link->SetTitle("Kindora Ildrun");
    link->SetAndroidLink("org.example.ildrun");
    m_link->SetLink(link);
    // Only an Android link is given above, so a sample address steps in wherever SetLink leaves
    // the URL empty.
    if (m_link->URL.isEmpty())
        m_link->URL = QUrl("https://example.org/store");
}

WheelGallery::WheelGallery()
{
    // AddWheel connects a wheel only after its first scroll, so the starting amount has to be
    // reported here.
    ReportAmount();
}

SnapScrollBar* WheelGallery::AddWheel(const QStringList& texts, int selected)
{
    // An empty list of texts asks for a wheel of numbers, and the loop below then adds nothing.
    auto* wheel = new SnapScrollBar(texts.isEmpty() ? SnapScrollBar::Mode::Numbers : SnapScrollBar::Mode::List, this);
    wheel->Init();
    for (const QString& text : texts)
        wheel->AddElement(text);
    // The elements have to be there before the wheel can scroll to one of them.
    wheel->ScrollToElementInstant(selected);
    wheel->SetDisableSnapping(false);
    // Connected last: ReportAmount reads all four wheels, and during the first scroll the others
    // may not be set yet.
    connect(wheel, &SnapScrollBar::selectionChanged, this, &WheelGallery::ReportAmount);
    return wheel;
}

void WheelGallery::ReportAmount()
{
    Report(QStringList{m_whole->CurrentSelectedText(), m_fraction->CurrentSelectedText(), m_unit->CurrentSelectedText(),
                       "for", m_meal->CurrentSelectedText()}
               .join(u' '));
}

SettingRowGallery::SettingRowGallery()
{
    using enum ChangeVariableButton::FieldType;
    const auto add = [this](const QString& name, const QString& title, ChangeVariableButton::FieldType type,
                            const QStringList& labels = {}) {
        auto* row = new ChangeVariableButton(this, name, title, type);
        row->PopupMessage = title;
        row->OptionLables = labels;
        // A row with labels starts at the first one, so "Theme" begins at "Auto". This comes
        // before the connection below and is not reported.
        if (!labels.isEmpty())
            row->StringResult(labels.first());
        connect(row, &SettingRow::valueChanged, this,
                [this, row] { Report(row->TitleField + ": " + row->ValueField()); });
        m_rows.append(row);
        return row;
    };

    // The helper returns the row, so that a starting value can be set on it directly. By then the
    // row is connected, so such a value may be reported.
    add("username", "Account", String)->StringResult("No Account");
    SettingRow* password = add("password", "Password", String);
    password->IsPassword = true;
    password->StringResult("correct horse");
    add("glasses", "Glasses a Day", Int)->IntResult(8);
    SettingRow* weight = add("weight", "Weight", Float);
    weight->ResultLabelText = "lbs";
    weight->FloatResult(150.25f);
    add("metric", "Metric Units", Options, {"Yes", "No"})->MyBoolIndicator->SetType(true);
    add("themeMode", "Theme", Options, {"Auto", "Dark Mode", "Light Mode"});
    add("meal", "First Meal", Options, {"Breakfast", "Lunch", "Dinner", "Snack"});
    add("custom", "Left to the Screen", Custom);
    // Clears whatever the starting values reported, so the gallery opens with an empty report.
    Report({});
}
