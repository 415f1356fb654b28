/*
 * Fills the deployment's settings from a JSON file and answers which search address and key apply.
 * Load parses the file and looks each key up in the name table; the type of the field found there
 * selects the Assign overload that checks and stores the value. The object that Current hands out
 * starts from the header's defaults, so a file need name just what differs. Nothing here locks, so
 * Load has to finish before other threads read the settings.
 */
#include "base/Deployment.h"

#include "base/Files.h"
#include "base/Json.h"

#include <QUrl>

#include <map>
#include <variant>

namespace {

using Member = std::variant<QString Deployment::*, int64_t Deployment::*>;

// A field can be set from a file only when it is listed here. One of a new type also needs an
// alternative in Member and an Assign overload.
const std::map<std::string, Member> Members = {
    {"ApplicationID", &Deployment::ApplicationID},
    {"ServerURL", &Deployment::ServerURL},
    {"ClientKey", &Deployment::ClientKey},
    {"ProbeObjectID", &Deployment::ProbeObjectID},
    {"SearchAddress", &Deployment::SearchAddress},
    {"SearchKey", &Deployment::SearchKey},

    {"AnonymousPasswordSeed", &Deployment::AnonymousPasswordSeed},
    {"AnonymousPasswordMultiplier", &Deployment::AnonymousPasswordMultiplier},
    {"AnonymousEmailDomain", &Deployment::AnonymousEmailDomain},
    {"AdminUsername", &Deployment::AdminUsername},
    {"AdminPassword", &Deployment::AdminPassword},

    {"HelpSiteAddress", &Deployment::HelpSiteAddress},
    {"HandbookPageAddress", &Deployment::HandbookPageAddress},
    {"TutorialVideoAddress", &Deployment::TutorialVideoAddress},
    {"AppStorePageAddress", &Deployment::AppStorePageAddress},
    {"HandbookAddress", &Deployment::HandbookAddress},
    {"PlumfallAddress", &Deployment::PlumfallAddress},
    {"PrivacyPolicyAddress", &Deployment::PrivacyPolicyAddress},
    {"RecipeBlogAddress", &Deployment::RecipeBlogAddress},
    {"SupportMailAddress", &Deployment::SupportMailAddress},
    {"CoachingTextNumber", &Deployment::CoachingTextNumber},
    {"NutritionSourceAddress", &Deployment::NutritionSourceAddress},
    {"AnonymousFeedbackAddress", &Deployment::AnonymousFeedbackAddress},

    {"OfficialAccountID", &Deployment::OfficialAccountID},
    {"OfficialAccountEmail", &Deployment::OfficialAccountEmail},

    {"CipherFiller", &Deployment::CipherFiller},
    {"DevelopmentStorageProjectID", &Deployment::DevelopmentStorageProjectID},
    {"ProductionStorageProjectID", &Deployment::ProductionStorageProjectID},
};

bool Assign(QString& setting, const Json& value)
{
    if (value.is_string())
        setting = QString::fromStdString(value.get<std::string>());
    return value.is_string();
}

// The value must be written as an integer: 7 is taken, while 7.0 and "7" are refused and leave the
// setting as it was.
bool Assign(int64_t& setting, const Json& value)
{
    if (value.is_number_integer())
        setting = value.get<int64_t>();
    return value.is_number_integer();
}

} // namespace

Deployment& Deployment::Current()
{
    static Deployment current;
    return current;
}

// A SearchAddress of its own wins and loses one closing slash. Otherwise the scheme, host and port
// of ServerURL remain, without a path such as "/parse"; a ServerURL that has no host gives an
// empty text.
QString Deployment::SearchServiceAddress() const
{
    if (!SearchAddress.isEmpty())
        return SearchAddress.endsWith(u'/') ? SearchAddress.chopped(1) : SearchAddress;
    const QUrl server(ServerURL);
    return server.isValid() && !server.host().isEmpty()
               ? server.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                     .toString()
               : QString();
}

QString Deployment::SearchKeyOr(const QString& published) const
{
    return SearchKey.isEmpty() ? published : SearchKey;
}

QString Deployment::Load(const QString& path)
{
    const auto bytes = Files::Read(path);
    if (!bytes)
        return "cannot read " + path;
    const auto settings = ParseJson(*bytes);
    if (!settings || !settings->is_object())
        return path + " does not hold a JSON object";

    for (auto entry = settings->begin(); entry != settings->end(); ++entry) {
        const QString name = QString::fromStdString(entry.key());
        const auto member = Members.find(entry.key());
        // Names match exactly, case included, so "serverURL" ends the load with an error instead
        // of being passed over. Entries before it have already been stored.
        if (member == Members.end())
            return path + ": there is no setting \"" + name + '"';
        if (!std::visit([&](auto field) { return Assign(this->*field, entry.value()); }, member->second))
            return path + ": \"" + name + "\" has a value of the wrong type";
    }
    return {};
}
