#pragma once

#include "ui/stack/CurrentManager.h"

/// Tells a button of a bottom bar whether the top screen is one of those it stands for.
class ToolbarButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stateName MEMBER StateName NOTIFY changed)
    Q_PROPERTY(QStringList alternativeNames MEMBER AlternativeNames NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)
public:
    ToolbarButton();

    /// Class names of screens, joined by "+". A subclass does not count.
    QString StateName;
    /// More of the same.
    QStringList AlternativeNames;

    bool IsSelected() const;

signals:
    void changed();

private:
    void FollowManager();

    CurrentManager m_current;
    QMetaObject::Connection m_topChanged;
};
