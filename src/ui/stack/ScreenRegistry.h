#pragma once

#include "ui/stack/ScreenTemplate.h"

#include <QHash>
#include <QStringList>
#include <map>
#include <type_traits>

/// Every screen template of the app, by name and by the screen's class.
///
///     registry.Add<HeightPopup>("Kindora.Ui", ScreenOptions::Dialog());
///     registry.Add<NotePage>("Kindora.DayLog", {}, [](NotePage* page) { page->SetText("Slept well"); });
class ScreenRegistry {
public:
    template <class T>
    using Preview = std::type_identity_t<std::function<void(T*)>>;

    static ScreenRegistry& Instance();
    /// Where a QML module keeps the file `<name>.qml`.
    static QUrl ViewUrl(const QString& module, const QString& name);

    /// The template is named after the class, and its view is the module's `<class>View.qml`.
    template <class T>
    ScreenTemplate& Add(const QString& module, ScreenOptions options = {}, Preview<T> preview = {})
    {
        const QString name = NameOf(T::staticMetaObject);
        return AddAs<T>(name, ViewUrl(module, name + "View"), options, std::move(preview));
    }

    /// For a class that borrows another's view, or has several templates; the first is the one its class finds.
    template <class T>
    ScreenTemplate& AddAs(const QString& name, const QUrl& view, ScreenOptions options = {}, Preview<T> preview = {})
    {
        ScreenTemplate entry{name, [] { return new T; }, view, options, {}};
        if (preview)
            entry.preview = [preview](UIState* screen) { preview(static_cast<T*>(screen)); };
        return Add(std::move(entry), &T::staticMetaObject);
    }

    /// Replaces a template of the same name.
    ScreenTemplate& Add(ScreenTemplate entry, const QMetaObject* type = nullptr);
    void Clear();

    /// In alphabetical order.
    QStringList Names() const;
    const ScreenTemplate* Find(const QString& name) const;
    const ScreenTemplate* Find(const QMetaObject& type) const;
    template <class T>
    const ScreenTemplate* Find() const
    {
        return Find(T::staticMetaObject);
    }

    /// The class's name without its namespace.
    static QString NameOf(const QMetaObject& type);

private:
    std::map<QString, ScreenTemplate> m_templates;
    QHash<const QMetaObject*, QString> m_names;
};
