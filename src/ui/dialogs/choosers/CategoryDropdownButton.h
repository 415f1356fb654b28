#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// A category of the food grids: a switch for whether its filter is offered, and whether that filter is the active one.
class CategoryDropdownButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString myDropFilter MEMBER MyDropFilter CONSTANT)
    Q_PROPERTY(bool filterAvailable READ FilterAvailable NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)
public:
    explicit CategoryDropdownButton(QString myDropFilter = {}, QObject* parent = nullptr)
        : QObject(parent)
        , MyDropFilter(std::move(myDropFilter))
    {
    }

    QString MyDropFilter;

    /// The filter row is shown.
    bool FilterAvailable() const { return m_filterAvailable; }
    bool IsSelected() const { return m_selected; }

    void SetAsActiveOnStart(bool isActive);
    Q_INVOKABLE void Clicked();
    void ResetButton();
    void SetSingleFilterButtonActive(const QString& singleFilter);

signals:
    void changed();
    /// The holding screen connects its `ClearSearchField` to this.
    void searchClearRequested();

private:
    bool m_filterAvailable = false;
    bool m_selected = false;
};
