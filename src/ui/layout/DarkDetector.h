#pragma once

#include <QObject>

/// Tells whether to draw dark: as the person's theme setting says, or else as the system does.
class DarkDetector : public QObject {
    Q_OBJECT
public:
    /// Follows the setting, through reboots too, and the system's scheme.
    explicit DarkDetector(QObject* parent = nullptr);

    static bool IsDarkModeEnabled();

signals:
    /// The answer is another one.
    void changed();

private:
    void Refresh();

    bool m_dark = false;
};
