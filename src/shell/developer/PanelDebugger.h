#pragma once

#include "engine/Routine.h"

#include <QQuickItem>

/// Placed inside a panel of a view, it logs every frame where that panel sits, to find one that drifts.
class PanelDebugger : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    /// "Panel named: Card is located at (16, 40)... local pos is (16, 40, 0)".
    static QString Where(const QQuickItem& panel);

protected:
    void componentComplete() override;

private:
    Routine Watch();

    Routine m_watch;
};
