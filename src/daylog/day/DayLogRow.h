#pragma once

#include <QUrl>
#include <QVariantList>
#include <QtQml/qqml.h>

/// A nutrient's bar: the day's share of its goal, and the stretch of that which a section makes up.
struct DayLogBar {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString figure MEMBER Figure)
    Q_PROPERTY(float day MEMBER Day)
    Q_PROPERTY(float from MEMBER From)
    Q_PROPERTY(float to MEMBER To)
    Q_PROPERTY(bool over MEMBER Over)
public:
    QString Name;
    QString Figure;
    // From 0 to 1.
    float Day = 0;
    float From = 0;
    float To = 0;
    bool Over = false;

    bool operator==(const DayLogBar&) const = default;
};

/// One line of the day log's list; a run of lines is drawn as a card.
struct DayLogRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool isHeader READ IsHeader)
    Q_PROPERTY(bool isMeal READ IsMeal)
    Q_PROPERTY(bool isPart READ IsPart)
    Q_PROPERTY(bool isNotice READ IsNotice)
    Q_PROPERTY(QString title MEMBER Title)
    Q_PROPERTY(QString detail MEMBER Detail)
    Q_PROPERTY(QString figure MEMBER Figure)
    Q_PROPERTY(QUrl picture MEMBER Picture)
    Q_PROPERTY(QVariantList bars MEMBER Bars)
    Q_PROPERTY(bool expanded MEMBER Expanded)
    Q_PROPERTY(bool opensCard MEMBER OpensCard)
    Q_PROPERTY(bool closesCard MEMBER ClosesCard)
public:
    enum class Kind { Notice, Header, Food, Meal, Part, Water };

    Kind Type = Kind::Notice;
    /// What the row stands for, from one rebuild to the next: a section's label, a meal's group, an entry's id.
    QString Key;
    QString Title;
    QString Detail;
    QString Figure;
    QUrl Picture;
    /// Of `DayLogBar`.
    QVariantList Bars;
    bool Expanded = false;
    bool OpensCard = false;
    bool ClosesCard = false;

    bool IsHeader() const { return Type == Kind::Header; }
    bool IsMeal() const { return Type == Kind::Meal; }
    bool IsPart() const { return Type == Kind::Part; }
    bool IsNotice() const { return Type == Kind::Notice; }

    bool operator==(const DayLogRow&) const = default;
};
