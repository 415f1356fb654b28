#pragma once

#include <QStringList>
#include <vector>

/// The changes to backend objects that the device still has to send, kept in the device store so that they outlast the
/// run. A record that was never uploaded needs no entry: it is known by having no server id.
class OwedChanges {
public:
    struct Object {
        QString className;
        QString id;
    };

    static const OwedChanges Updates;
    static const OwedChanges Deletes;

    bool Contains(const Object& object) const;
    void Set(const Object& object, bool owed) const;
    std::vector<Object> All() const;
    void ForgetClass(const QString& className) const;

private:
    constexpr explicit OwedChanges(const char* group)
        : m_group(group)
    {
    }

    const char* m_group;
};
