/*
 * Reads one line of a friend list into a card and decides how that person is shown. The
 * constructor fills the identity fields, while the shared day arrives separately through SetStatus
 * and may be missing for the card's whole life. The captions are worked out on each call from the
 * name, the address and the deployment's settings, so they follow later changes to the fields.
 */
#include "friends/FriendCard.h"

#include "backend/services/ServiceRecords.h"
#include "base/AppInfo.h"
#include "base/Deployment.h"
#include "base/Log.h"

namespace {

constexpr char AnonymousCaption[] = "A Kindora user";

} // namespace

FriendCard::FriendCard(const QString& line)
{
    // "7|address|Ann|Sent" splits into four fields, and "7|address" into two, which is the least
    // that is accepted.
    const QStringList fields = line.split(u'|');
    const auto becomeErrorCard = [this] {
        FriendName = "Request Error";
        FriendEmail = "Email Error";
    };
    if (fields.size() < 2) {
        Log::Warning(Log::Sync, "Got bad data: " + line);
        ErrorReport::Send("InvalidEmailAddress", line);
        // An error card keeps an empty id and the state None.
        becomeErrorCard();
        return;
    }
    if (fields.size() > 2 && fields[1] == "undefined") {
        Log::Warning(Log::Sync, "No email found on object, listed as undefined.");
        becomeErrorCard();
        return;
    }
    FriendID = fields[0];
    FriendEmail = fields[1];
    // value() gives an empty name when the line has no third field, where indexing would be out of
    // range.
    FriendName = fields.value(2);
    // Without a fourth field, or with another word in it, the state stays None.
    if (fields.size() >= 4) {
        if (fields[3] == "Sent")
            State = FriendState::Sent;
        else if (fields[3] == "Pending")
            State = FriendState::Pending;
    }
}

QString FriendCard::ShownName() const
{
    if (IsOfficial())
        return "Kindora Official";
    // The backend's literal "Undefined" counts as no name, so the address is used instead.
    if (!FriendName.isEmpty() && FriendName != "Undefined")
        return FriendName;
    if (IsAnonymous())
        return AnonymousCaption;
    const qsizetype at = FriendEmail.indexOf(u'@');
    // An address without "@" has no part to take; it stands for itself.
    return at > 0 ? FriendEmail.left(at) : FriendEmail;
}

QString FriendCard::ShownAddress() const
{
    return IsAnonymous() ? QString("No e-mail address") : FriendEmail;
}

bool FriendCard::IsAnonymous() const
{
    // The "@" is part of the suffix, so a longer domain that merely ends in the same letters does
    // not match.
    return FriendEmail.endsWith(u'@' + Deployment::Current().AnonymousEmailDomain, Qt::CaseInsensitive);
}

bool FriendCard::IsOfficial() const
{
    // A card without an address does not count as official, whatever the deployment has set.
    return !FriendEmail.isEmpty() && FriendEmail == Deployment::Current().OfficialAccountEmail;
}

void FriendCard::SetStatus(const QString& rawData)
{
    std::optional<FriendStatus> status = FriendStatus::Parse(rawData);
    // An unreadable line leaves the earlier status in place instead of clearing it.
    if (!status)
        return;
    m_status = std::move(status);
    Log::Debug(Log::Sync, "Data parsed correctly");
}

std::optional<QString> FriendCard::DietAppName() const
{
    if (!m_status)
        return std::nullopt;
    return m_status->Edition;
}

const FriendStatus& FriendCard::Day() const
{
    // One shared empty day serves all cards without a status, so the returned reference stays
    // valid and the getters need no check.
    static const FriendStatus empty;
    return m_status ? *m_status : empty;
}

QString FriendCard::StateName(FriendState state)
{
    switch (state) {
    case FriendState::Pending:
        return "Pending";
    case FriendState::Sent:
        return "Sent";
    case FriendState::Friends:
        return "Friends";
    case FriendState::Blocked:
        return "Blocked";
    case FriendState::None:
        break;
    }
    return "None";
}

Sprite FriendCard::OfficialPicture()
{
    // Editions other than the two named here get the last picture.
    const QString edition = AppInfo::Current().ProductName;
    return Sprite::BuiltIn(edition == "Quandel"   ? "mark-quandel"
                           : edition == "Tressin" ? "mark-tressin"
                                                  : "mark-zolvi");
}
