/*
 * Keeps read and write flags per user id beside a public pair, and converts them to and from the
 * map form in which the public pair has the key "*".
 */
#include "backend/rest/ParseACL.h"

#include "backend/rest/ParseUser.h"
#include "base/Log.h"

ParseACL::ParseACL(const ParseUser& owner)
    : PublicReadAccess(false)
    , PublicWriteAccess(false)
{
    // An owner without an id gets no entry, which leaves an ACL that grants nothing to anyone.
    if (owner.ObjectId().isEmpty())
        Log::Error(Log::Network, "ALERT! Owner passed into ParseACL did not have a valid object id set!");
    else
        SetAccess(owner, true, true);
}

void ParseACL::SetAccess(const ParseUser& user, bool read, bool write)
{
    SetAccess(user.ObjectId(), read, write);
}

bool ParseACL::GetReadAccess(const ParseUser& user) const
{
    return GetReadAccess(user.ObjectId());
}

bool ParseACL::GetWriteAccess(const ParseUser& user) const
{
    return GetWriteAccess(user.ObjectId());
}

ParseMap ParseACL::Serialize() const
{
    ParseMap map;
    for (const auto& [userId, access] : m_auth)
        map.Set(userId, ParseMap{{"read", access.Read}, {"write", access.Write}});
    map.Set("*", ParseMap{{"read", PublicReadAccess}, {"write", PublicWriteAccess}});
    return map;
}

// Resets the public flags but keeps user entries that the map does not mention, so a full
// replacement needs a new ACL.
void ParseACL::FillData(const ParseMap& map)
{
    PublicReadAccess = PublicWriteAccess = false;
    for (const auto& [who, value] : map) {
        const ParseMap* flags = value.As<ParseMap>();
        // A missing flag, or an entry that is not a map, counts as false.
        const bool read = flags && flags->Get("read") == true;
        const bool write = flags && flags->Get("write") == true;
        if (who == u"*") {
            PublicReadAccess = read;
            PublicWriteAccess = write;
        } else {
            SetAccess(who, read, write);
        }
    }
}
