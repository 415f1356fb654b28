#pragma once

#include "ui/stack/UIState.h"
#include "ui/widgets/links/LinkButton.h"
#include "ui/widgets/motion/HoldButtons.h"
#include "ui/widgets/scrolling/SnapScrollBar.h"
#include "ui/widgets/scrolling/SwipeMenu.h"

class ScreenRegistry;

/// Adds the screens that show every widget to a developer: Widgets, Wheels, Swipes, Grids, SettingRows and
/// DebugStartupTime. The app itself opens none of them.
void RegisterWidgetGalleries(ScreenRegistry& registry);

/// A developer's screen of widgets, with a line that says what they last reported.
class WidgetGallery : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString report MEMBER m_report NOTIFY changed)
protected:
    void Report(const QString& text) { Set(m_report, text); }

private:
    QString m_report;
};

/// The faders, presses, links and labels.
class SmallWidgetGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TimedPress* hold MEMBER m_hold CONSTANT)
    Q_PROPERTY(TimedPress* longPress MEMBER m_longPress CONSTANT)
    Q_PROPERTY(LinkButton* link MEMBER m_link CONSTANT)
public:
    SmallWidgetGallery();

private:
    TimedPress* m_hold;
    TimedPress* m_longPress;
    LinkButton* m_link = new LinkButton(this);
};

/// Three wheels that make an amount, and a tilted one.
class WheelGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SnapScrollBar* whole MEMBER m_whole CONSTANT)
    Q_PROPERTY(SnapScrollBar* fraction MEMBER m_fraction CONSTANT)
    Q_PROPERTY(SnapScrollBar* unit MEMBER m_unit CONSTANT)
    Q_PROPERTY(SnapScrollBar* meal MEMBER m_meal CONSTANT)
public:
    WheelGallery();

private:
    SnapScrollBar* AddWheel(const QStringList& texts, int selected);
    void ReportAmount();

    SnapScrollBar* m_whole = AddWheel({}, 1);
    SnapScrollBar* m_fraction = AddWheel({"-", "1/8", "1/4", "1/3", "1/2", "2/3", "3/4"}, 4);
    SnapScrollBar* m_unit = AddWheel({"g", "oz", "lbs", "kg", "medium"}, 4);
    SnapScrollBar* m_meal = AddWheel({"Breakfast", "Brunch", "Lunch", "Dinner", "Snack"}, 2);
};

/// The carousel, rows that slide, and a strip that scrolls across a page.
class SwipeGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SwipeMenu* menu MEMBER m_menu CONSTANT)
private:
    SwipeMenu* m_menu = new SwipeMenu(this);
};

/// A settings row of each kind.
class SettingRowGallery : public WidgetGallery {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQmlListProperty<QObject> rows READ Rows CONSTANT)
public:
    SettingRowGallery();

    QQmlListProperty<QObject> Rows() { return {this, &m_rows}; }

private:
    QList<QObject*> m_rows;
};
