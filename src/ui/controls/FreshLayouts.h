#pragma once

#include <QtQml/qqml.h>
#include <QtQuickLayouts/private/qquicklinearlayout_p.h>

// Qt 6.4's layouts arrange themselves as soon as their size changes, with the children and the sizes that they took in
// at their last polish: a child shown since is left where it was, and one deleted since is read after its end. These
// take in their children first, and stand in for QtQuick.Layouts' own in every view that imports Kindora.Ui after it.

/// A `ColumnLayout` that takes in its children before it arranges them.
class FreshColumnLayout : public QQuickColumnLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColumnLayout)
public:
    void rearrange(const QSizeF& size) override;
};

/// A `RowLayout` that takes in its children before it arranges them.
class FreshRowLayout : public QQuickRowLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(RowLayout)
public:
    void rearrange(const QSizeF& size) override;
};

/// A `GridLayout` that takes in its children before it arranges them.
class FreshGridLayout : public QQuickGridLayout {
    Q_OBJECT
    QML_NAMED_ELEMENT(GridLayout)
public:
    void rearrange(const QSizeF& size) override;
};
