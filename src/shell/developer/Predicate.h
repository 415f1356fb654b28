#pragma once

#include <QString>
#include <memory>
#include <vector>

class QXmlStreamWriter;

/// A condition of a query for health data, which writes itself as XML: `<predicate><format>…</format></predicate>`.
class Predicate {
public:
    Predicate() = default;
    explicit Predicate(QString format);
    virtual ~Predicate() = default;

    /// The condition in its textual format.
    QString formatString;

    /// Writes the element, its text escaped.
    virtual void ToXML(QXmlStreamWriter& writer) const;
    /// The element on its own, as the writer puts it by default.
    QString ToXMLString() const;
};

enum class CompoundPredicateType { NotPredicate = 0, AndPredicate = 1, OrPredicate = 2 };

/// Conditions joined by "not", "and" or "or", nested to any depth.
class CompoundPredicate : public Predicate {
public:
    CompoundPredicate(CompoundPredicateType type, std::vector<std::shared_ptr<Predicate>> parts);

    CompoundPredicateType predicateType;
    std::vector<std::shared_ptr<Predicate>> subPredicates;

    /// `<compoundPredicate><type>AndPredicate</type><subPredicates>…</subPredicates></compoundPredicate>`.
    void ToXML(QXmlStreamWriter& writer) const override;
    static QString TypeName(CompoundPredicateType type);
};
