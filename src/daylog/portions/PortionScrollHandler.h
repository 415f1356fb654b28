#pragma once

#include "daylog/portions/PortionUnits.h"
#include "ui/widgets/scrolling/SnapScrollBar.h"

/// The whole-number, fraction and unit wheels of a portion, and what their amount comes to in servings of a food.
class PortionScrollHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SnapScrollBar* wholeNumberScroll MEMBER WholeNumberScroll CONSTANT)
    Q_PROPERTY(SnapScrollBar* fractionScroll MEMBER FractionScroll CONSTANT)
    Q_PROPERTY(SnapScrollBar* measurementUnitScroll MEMBER MeasurementUnitScroll CONSTANT)
    Q_PROPERTY(QVariantList presets READ Presets CONSTANT)
    Q_PROPERTY(int selectedPreset READ SelectedPreset NOTIFY selectedPresetChanged)
    Q_PROPERTY(QString portionDisplayText MEMBER PortionDisplayText NOTIFY readoutChanged)
    Q_PROPERTY(QString portionMeasurementText MEMBER PortionMeasurementText NOTIFY readoutChanged)
public:
    explicit PortionScrollHandler(QObject* parent = nullptr);

    SnapScrollBar* WholeNumberScroll;
    SnapScrollBar* FractionScroll;
    SnapScrollBar* MeasurementUnitScroll;
    // The amount and the unit as texts, once the handler has set itself up.
    QString PortionDisplayText;
    QString PortionMeasurementText;

    /// Sets the wheels up on their own, on one serving of the catalogue's avocado, and keeps the two texts up to date
    /// with them: for a screen that shows the wheels by themselves. False when the catalogue has no avocado.
    bool InitializeSelf();

    /// Fills the unit wheel.
    void SetFood(const BaseFood& food);
    const PortionUnits& Units() const { return m_units; }
    const Nutrition::MeasurementConversionInfo& ConversionInfo() const { return m_units.Table(); }

    /// Jumps to so many servings in the food's default unit. With `useSavedUserUnit` the given unit, or else the one
    /// last logged, takes its place if the food offers it.
    void SetPortionDefault(float portion, bool useSavedUserUnit, const QString& measurementUnit);
    /// Turns to an amount, as the user would; an empty or unknown unit leaves that wheel alone.
    void SetPortion(float amount, const QString& measurementUnit = {});
    void SetPortionInstant(float amount, const QString& measurementUnit);
    /// Jumps to so many servings in the selected unit.
    Q_INVOKABLE void SetPortionByMultiplier(float multiplier);
    /// Asks for a typed amount.
    Q_INVOKABLE void ChangePortionByInput();

    /// In servings; 0 when the amount cannot be expressed in them.
    float Portion() const;
    /// In the selected unit.
    float DisplayedPortionSize() const;
    QString WholeNumberSelected() const;
    QString FractionSelected() const;
    QString MeasurementSelected() const;
    bool IsMeasurementWeight() const;
    static QString GetClosestFractionScrollElement(float dec);

    /// The multipliers of the preset buttons.
    static QVariantList Presets() { return {0.5, 1, 2, 3}; }
    /// The lit button; -1 once anything else has changed the amount.
    int SelectedPreset() const { return m_selectedPreset; }

signals:
    void portionChanged();
    void selectedPresetChanged();
    void readoutChanged();

private:
    enum class Motion { Jump, Glide };

    float OneServing() const;
    void SelectUnit(const QString& unit);
    void Show(float amount, Motion motion);
    void OnUserChangeMeasurementUnit();
    void OnUserChangeNumber();
    void ReportChange(int selectedPreset = -1);

    QString m_foodID;
    PortionUnits m_units;
    /// Where the fraction wheel is gliding to; it counts as selected already.
    QString m_fractionUnderWay;
    int m_selectedPreset = -1;
    /// From then on another unit keeps the number.
    bool m_hasChangedNumericValue = false;
    bool m_initializedSelf = false;
};
