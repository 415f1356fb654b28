#pragma once

#include <QString>

/// This process's hold on the data folder, which keeps a second copy of the app out of it.
class DataFolder {
public:
    DataFolder() = default;
    ~DataFolder();
    Q_DISABLE_COPY_MOVE(DataFolder)

    static QString DefaultPath();

    /// Makes the folder if needed, for its owner only, locks it and enters it in `AppInfo`. Returns why that failed, or
    /// an empty text.
    QString Open(const QString& path);

private:
    int m_lock = -1;
};
