#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Whether a section shows what is under its heading.
class Expandable : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool expanded READ Expanded WRITE SetExpanded NOTIFY changed)
    Q_PROPERTY(QString expansionText READ ExpansionText NOTIFY changed)
public:
    explicit Expandable(QObject* parent = nullptr, bool startExpanded = false);

    QString ExpandedCharacter = "-";
    QString CollapsedCharacter = "+";

    bool Expanded() const { return m_isExpanded; }
    void SetExpanded(bool expanded);
    Q_INVOKABLE void Toggle() { SetExpanded(!m_isExpanded); }
    QString ExpansionText() const { return m_isExpanded ? ExpandedCharacter : CollapsedCharacter; }

signals:
    /// Comes before the section hides its rows, for those that can be expanded themselves to collapse.
    void collapsing();
    void changed();

private:
    bool m_isExpanded;
};
