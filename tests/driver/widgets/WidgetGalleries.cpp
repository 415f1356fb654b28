#include "driver/widgets/WidgetGalleries.h"

#include "driver/widgets/DebugStartupTime.h"
#include "ui/stack/ScreenRegistry.h"

void RegisterWidgetGalleries(ScreenRegistry& registry)
{
    const auto view = [](const QString& name) {
        return ScreenRegistry::ViewUrl("Kindora.Driver", name + "GalleryView");
    };
    registry.AddAs<SmallWidgetGallery>("Widgets", view("SmallWidget"));
    registry.AddAs<WheelGallery>("Wheels", view("Wheel"));
    registry.AddAs<SwipeGallery>("Swipes", view("Swipe"));
    registry.AddAs<WidgetGallery>("Grids", view("Grid"));
    registry.Add<DebugStartupTime>("Kindora.Driver");
}

SmallWidgetGallery::SmallWidgetGallery()
{
    auto* hold = new HoldButton(this);
    connect(hold, &HoldButton::OnButtonHeld, this, [this] { Report("Held"); });
    connect(hold, &HoldButton::OnButtonReleased, this, [this] { Report("Released"); });
    m_hold = hold;

    auto* longPress = new EventClick(this);
    connect(longPress, &EventClick::OnMouseHoldStartFunction, this, [this] { Report("Keep holding"); });
    connect(longPress, &EventClick::OnMouseHoldCompletedFunction, this, [this] { Report("Held long enough"); });
    m_longPress = longPress;
}

WheelGallery::WheelGallery()
{
    ReportAmount();
}

SnapScrollBar* WheelGallery::AddWheel(const QStringList& texts, int selected)
{
    auto* wheel = new SnapScrollBar(texts.isEmpty() ? SnapScrollBar::Mode::Numbers : SnapScrollBar::Mode::List, this);
    wheel->Init();
    for (const QString& text : texts)
        wheel->AddElement(text);
    wheel->ScrollToElementInstant(selected);
    wheel->SetDisableSnapping(false);
    connect(wheel, &SnapScrollBar::OnChangeSelection, this, &WheelGallery::ReportAmount);
    return wheel;
}

void WheelGallery::ReportAmount()
{
    Report(QStringList{m_whole->CurrentSelectedText(), m_fraction->CurrentSelectedText(), m_unit->CurrentSelectedText(),
                       "for", m_meal->CurrentSelectedText()}
               .join(u' '));
}
