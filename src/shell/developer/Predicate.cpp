/*
 * Writes a tree of conditions as nested XML. ToXMLString opens a writer over a string and calls
 * the virtual ToXML, and a compound passes that same writer on to its parts in list order.
 */
#include "shell/developer/Predicate.h"

#include <QXmlStreamWriter>

Predicate::Predicate(QString format)
    : formatString(std::move(format))
{
}

void Predicate::ToXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("predicate");
    writer.writeTextElement("format", formatString);
    writer.writeEndElement();
}

QString Predicate::ToXMLString() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    // Only the element is written, with no document start, so the text carries no XML declaration.
    ToXML(writer);
    return text;
}

CompoundPredicate::CompoundPredicate(CompoundPredicateType type, std::vector<std::shared_ptr<Predicate>> parts)
    : predicateType(type)
    , subPredicates(std::move(parts))
{
}

QString CompoundPredicate::TypeName(CompoundPredicateType type)
{
    switch (type) {
    case CompoundPredicateType::NotPredicate:
        return "NotPredicate";
    case CompoundPredicateType::AndPredicate:
        return "AndPredicate";
    case CompoundPredicateType::OrPredicate:
        return "OrPredicate";
    }
    // Reached only by a value outside the enum: one cast from 7 is written as "7".
    return QString::number(int(type));
}

void CompoundPredicate::ToXML(QXmlStreamWriter& writer) const
{
    writer.writeStartElement("compoundPredicate");
    // A compound's inherited formatString is not written.
    writer.writeTextElement("type", TypeName(predicateType));
    writer.writeStartElement("subPredicates");
    for (const std::shared_ptr<Predicate>& part : subPredicates) {
        // A null part is skipped, so it leaves no empty element behind.
        if (part)
            part->ToXML(writer);
    }
    writer.writeEndElement();
    writer.writeEndElement();
}
