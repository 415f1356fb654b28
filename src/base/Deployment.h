#pragma once

#include <QString>

/// The values that belong to whoever runs the service; `--config FILE` names a JSON object that replaces any of them.
struct Deployment {
    QString ApplicationID = "kindora";
    QString ServerURL = "http://127.0.0.1:1337/parse";
    QString ClientKey;
    QString ProbeObjectID = "probe";
    /// The food search service; empty means the origin of `ServerURL` (its address without the path).
    QString SearchAddress;
    /// The search service's public key; empty means the server's, from the configuration's "SearchKey".
    QString SearchKey;

    // An anonymous account's password is derived from these anew at every login: once a service has users, a change
    // locks them out.
    int64_t AnonymousPasswordSeed = 7'046'029'254'386'353'131;
    int64_t AnonymousPasswordMultiplier = 5'871'781'006'564'002'453;
    QString AnonymousEmailDomain = "anonymous.invalid";
    // With both set, every start drops the stored session and local data in favour of this developer's account.
    QString AdminUsername;
    QString AdminPassword;

    // Addresses. A control whose address is empty is hidden.
    QString HelpSiteAddress;
    QString HandbookPageAddress;
    QString TutorialVideoAddress;
    QString AppStorePageAddress;
    QString HandbookAddress;
    QString PlumfallAddress;
    QString PrivacyPolicyAddress;
    QString RecipeBlogAddress;
    QString SupportMailAddress;
    /// The number users text to reach coaching until a coach is assigned: "+1" and ten digits, as the server's.
    QString CoachingTextNumber = "+15555550100";
    /// Where the nutrition editor says the catalogue's values come from.
    QString NutritionSourceAddress;
    /// Stands as the reply address of anonymous feedback, which nobody answers.
    QString AnonymousFeedbackAddress;

    // The account whose meals every user has as a friend's. The server's settings of the same names must agree.
    QString OfficialAccountID = "kindoraofficial";
    QString OfficialAccountEmail = "recipes@kindora.invalid";

    /// Fills a short cipher key. Stored pictures depend on it, so it never changes.
    QString CipherFiller = "#";
    /// File addresses that name the first storage project are read from the second.
    QString DevelopmentStorageProjectID;
    QString ProductionStorageProjectID;

    static Deployment& Current();

    /// The search service's address without a closing slash.
    QString SearchServiceAddress() const;
    /// This deployment's search key when it has one, else the one that the server publishes.
    QString SearchKeyOr(const QString& published) const;

    /// Takes over the file's values. Returns what is wrong with the file, or an empty text.
    QString Load(const QString& path);
};
