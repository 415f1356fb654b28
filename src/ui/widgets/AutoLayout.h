#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// How many columns of items fit into a width, and how much is left over beside each.
class AutoGridConstraint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double width MEMBER Width NOTIFY changed)
    Q_PROPERTY(double itemWidth MEMBER ItemWidth NOTIFY changed)
    Q_PROPERTY(double minPadding MEMBER MinPadding NOTIFY changed)
    Q_PROPERTY(int constraintCount READ ConstraintCount NOTIFY changed)
    Q_PROPERTY(double spacing READ Spacing NOTIFY changed)
public:
    using QObject::QObject;

    /// The grid's width inside its margins.
    double Width = 0;
    double ItemWidth = 0;
    double MinPadding = 10;

    /// At least 1.
    int ConstraintCount() const;
    double Spacing() const;

signals:
    void changed();
};

/// The length that a grid needs along its growing axis to hold its items, with room to spare at the end.
class AutoExpander : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool expandHorizontally MEMBER ExpandHorizontally NOTIFY changed)
    Q_PROPERTY(double padding MEMBER Padding NOTIFY changed)
    Q_PROPERTY(int itemCountPadding MEMBER ItemCountPadding NOTIFY changed)
    Q_PROPERTY(int itemColumnNums MEMBER ItemColumnNums NOTIFY changed)
    Q_PROPERTY(int count MEMBER Count NOTIFY changed)
    Q_PROPERTY(int constraintCount MEMBER ConstraintCount NOTIFY changed)
    Q_PROPERTY(double cellLength MEMBER CellLength NOTIFY changed)
    Q_PROPERTY(double spacing MEMBER Spacing NOTIFY changed)
    Q_PROPERTY(double length READ Length NOTIFY changed)
public:
    using QObject::QObject;

    bool ExpandHorizontally = false;
    double Padding = 0;
    /// Spare rows, or columns.
    int ItemCountPadding = 2;
    /// How many items share one gap, in a grid that grows downward.
    int ItemColumnNums = 1;

    // The grid as it is now.
    int Count = 0;
    int ConstraintCount = 1;
    double CellLength = 0;
    double Spacing = 0;

    double Length() const;

signals:
    void changed();
};
