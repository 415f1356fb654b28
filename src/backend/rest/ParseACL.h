/*
 * Declares the access list that an object may carry, with flags for single users and for everyone.
 */
#pragma once

#include "backend/rest/ParseValue.h"

class ParseUser;

/// Who may read and write a backend object.
class ParseACL {
public:
    struct AuthPair {
        bool Read = false;
        bool Write = false;
    };

    // Open to everyone by default, whereas the constructor that takes an owner turns both off.
    bool PublicReadAccess = true;
    bool PublicWriteAccess = true;

    ParseACL() = default;
    /// For the owner alone.
    explicit ParseACL(const ParseUser& owner);

    void SetAccess(const QString& userId, bool read, bool write) { m_auth.Set(userId, {read, write}); }
    void SetAccess(const ParseUser& user, bool read, bool write);
    // Looks only at the user's own entry; PublicReadAccess is not considered.
    bool GetReadAccess(const QString& userId) const { return m_auth.Get(userId).Read; }
    bool GetReadAccess(const ParseUser& user) const;
    bool GetWriteAccess(const QString& userId) const { return m_auth.Get(userId).Write; }
    bool GetWriteAccess(const ParseUser& user) const;

    ParseMap Serialize() const;
    void FillData(const ParseMap& map);

private:
    OrderedMap<QString, AuthPair> m_auth;
};
