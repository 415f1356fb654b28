#pragma once

#include <QMap>
#include <QTemporaryDir>

/// Takes each figure from scenarios that it plays in processes of their own, and prints it beside its limit.
class Benchmark {
public:
    /// Those figures whose names contain one of the words; all for none. Details go to standard error.
    void Run(const QStringList& words);

private:
    using Readings = QMap<QString, QList<double>>;

    /// Plays the scenario once more and adds what it reported. "ready" becomes the time since the process was started.
    void Play(Readings& readings, const QString& scenario, const QString& folder, bool online = false,
              const QString& edition = {});
    Readings Repeat(int times, const QString& scenario, const QString& folder, const QString& edition = {});

    // Each is made at its first use.
    QString Diary(const QString& name);
    QString UploadedDiary(const QString& diary = "five-years");
    const Readings& Floor();
    const Readings& Browsing();

    /// The median start on the diary, and the floor's median timed in turns with it.
    std::pair<double, double> StartTime(const QString& diary, const QString& edition = {});
    /// The screens' opening times of the diet editions, the fasting history, and the exercise screens.
    const Readings& Openings();
    double LogGrowth();
    double IdleShare();
    double FirstSyncStall(const QString& diary = "five-years");
    /// The 99th percentiles of the server's food search, by "search_" or "suggest_" and "seeded" or "large".
    const Readings& ServerSearch();
    /// What the server's benchmark script (of server/bench) printed, by name.
    Readings ServerScript(const QString& script, const QString& what);
    /// The 99th percentiles of another user's reads on a server that one account attacks, by "reads_under_abuse" (every
    /// costly request at once) and "stall_server" (everything that could stall the others at once).
    const Readings& ServerAbuse();
    /// The median time to read a camera's frame for a code, with one and without.
    double ScanFrame();

    QTemporaryDir m_scratch;
    Readings m_floor;
    Readings m_browsing;
    Readings m_openings;
    Readings m_serverSearch;
    Readings m_serverAbuse;
    /// The address and password of each uploaded diary's account.
    QMap<QString, QString> m_accounts;
};
