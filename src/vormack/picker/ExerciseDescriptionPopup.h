#pragma once

#include "ui/stack/UIState.h"

#include <QUrl>

/// An exercise's name, how it is done, and its icon.
class ExerciseDescriptionPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool iconShown READ IconShown NOTIFY changed)
public:
    /// Stands for a description that is empty.
    static inline const QString NoDescription = QStringLiteral("-------------");

    /// An empty icon hides the picture.
    void SetUpDescription(const QString& name, const QString& description, const QUrl& icon);

    const QString& Title() const { return m_title; }
    const QString& Description() const { return m_description; }
    const QUrl& Icon() const { return m_icon; }
    bool IconShown() const { return !m_icon.isEmpty(); }

private:
    QString m_title;
    QString m_description = NoDescription;
    QUrl m_icon;
};
