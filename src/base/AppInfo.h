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
    /// The diet editions: for eating few carbohydrates, for eating whole foods, and for counting calories.
    static constexpr char LowCarb[] = "Zolvi";
    static constexpr char WholeFoods[] = "Quandel";
    static constexpr char Calories[] = "Tressin";
    /// The fasting and the exercise editions.
    static constexpr char Fasting[] = "Ildrun";
    static constexpr char Exercise[] = "Vormack";
    static QStringList Editions() { return {LowCarb, WholeFoods, Calories, Fasting, Exercise}; }

    /// Whether the process was started as `edition`: a screen of that edition then stands in its own app.
    static bool IsRunning(const char* edition) { return Current().ProductName == QLatin1String(edition); }
    /// Whether the process runs one of the diet editions.
    static bool IsDiet() { return !IsRunning(Fasting) && !IsRunning(Exercise); }

    /// The path of a file or folder inside the data folder.
    static QString DataPath(const QString& name) { return Current().DataDirectory + u'/' + name; }
};
