#pragma once

#include <QStringList>

/// What this process was started as; set once, before the first scene.
struct AppInfo {
    /// The edition: one of `Editions()`.
    QString ProductName = "Tressin";
    /// The folder that holds everything the app stores, without a closing "/".
    QString DataDirectory;

    static AppInfo& Current();
    static QString Version();
    static QStringList Editions() { return {"Zolvi", "Quandel", "Tressin", "Ildrun", "Vormack"}; }

    /// The path of a file or folder inside the data folder.
    static QString DataPath(const QString& name) { return Current().DataDirectory + u'/' + name; }
};
