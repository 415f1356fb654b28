#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// One of the picker's places for a favourite fast: blank, with a grey star, or showing the favourite with a gold one.
class SavedCustomButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(QString timeNameText READ TimeNameText NOTIFY changed)
    Q_PROPERTY(QString lastDateText READ LastDateText NOTIFY changed)
public:
    using QObject::QObject;

    /// `fastTime` is the length in hours as shown, `saveNum` the place counted from 1.
    void SetAsActive(const QString& fastTime, const QString& lastDate, int saveNum);
    void SetAsBlank();

    /// The gold star shows; otherwise the grey one.
    bool IsActive() const { return m_active; }
    const QString& TimeNameText() const { return m_timeName; }
    const QString& LastDateText() const { return m_lastDate; }

signals:
    void changed();

private:
    bool m_active = false;
    QString m_timeName;
    QString m_lastDate;
};
