#pragma once

#include <QCommandLineParser>
#include <QSize>

/// The command line that the app and the driver share.
class Options {
public:
    static constexpr int UsageError = 2;

    QString edition = "Tressin";
    QString dataDirectory; ///< Empty for the default.
    bool offline = false;
    QSize size{390, 844};

    explicit Options(const QString& description);

    /// For adding further options before `Read`, and asking for them after it.
    QCommandLineParser& Parser() { return m_parser; }

    /// Reads the arguments, and fills `AppInfo` and `Deployment` from them. Returns the exit status when the program
    /// has nothing more to do: it printed its help, its version or what is wrong.
    std::optional<int> Read(int argc, char** argv);

    /// Prints the problem as one line and returns `UsageError`.
    static int Refuse(const QString& problem);

private:
    QString Apply();

    QCommandLineParser m_parser;
};
