/*
 * Keeps the screen templates in a map by name, beside a table from a screen's meta-object to a
 * name, so that a lookup by class goes through the name.
 */
#include "ui/stack/ScreenRegistry.h"

ScreenRegistry& ScreenRegistry::Instance()
{
    static ScreenRegistry registry;
    return registry;
}

QUrl ScreenRegistry::ViewUrl(const QString& module, const QString& name)
{
    // `Kindora.Ui` and `NotePageView` give `qrc:/qt/qml/Kindora/Ui/NotePageView.qml`.
    return QUrl(QString("qrc:/qt/qml/%1/%2.qml").arg(QString(module).replace(u'.', u'/'), name));
}

ScreenTemplate& ScreenRegistry::Add(ScreenTemplate entry, const QMetaObject* type)
{
    const QString name = entry.name;
    // A class keeps the first name it was added under; its later templates are found by name only.
    if (type && !m_names.contains(type))
        m_names.insert(type, name);
    return m_templates[name] = std::move(entry);
}

void ScreenRegistry::Clear()
{
    m_templates.clear();
    m_names.clear();
}

QStringList ScreenRegistry::Names() const
{
    QStringList names;
    for (const auto& entry : m_templates)
        names.append(entry.first);
    return names;
}

const ScreenTemplate* ScreenRegistry::Find(const QString& name) const
{
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : &found->second;
}

const ScreenTemplate* ScreenRegistry::Find(const QMetaObject& type) const
{
    return m_names.contains(&type) ? Find(m_names.value(&type)) : nullptr;
}

QString ScreenRegistry::NameOf(const QMetaObject& type)
{
    return QString::fromLatin1(type.className()).section("::", -1);
}
