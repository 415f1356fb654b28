#pragma once

#include <QString>

/// The values that belong to whoever runs the service; `--config FILE` names a JSON object that replaces any of them.
struct Deployment {
    QString ApplicationID = "kindora";
    QString ServerURL = "http://127.0.0.1:1337/parse";
    QString ClientKey;
    QString ProbeObjectID = "probe";

    // Addresses. A control whose address is empty is hidden.
    QString AppStorePageAddress;
    QString PrivacyPolicyAddress;
    QString SupportMailAddress;

    static Deployment& Current();

    /// Takes over the file's values. Returns what is wrong with the file, or an empty text.
    QString Load(const QString& path);
};
