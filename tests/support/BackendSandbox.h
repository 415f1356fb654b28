#pragma once

#include "support/Sandbox.h"

/// A sandbox with the backend's components, talking to the real test server. Nothing runs until a `Start…` call.
///
/// A fixture with managers of its own makes them in `CreateComponents`.
class BackendSandbox : public Sandbox {
protected:
    /// Ends the "process" and begins another on the named device, without a network; every manager loads from disk.
    void StartOffline(const QString& deviceName = "first");
    /// The same with a network. The device's session is refreshed, or a new anonymous account made; every manager then
    /// loads from the server, and all of it has settled on return.
    void StartOnline(const QString& deviceName = "first");
    /// Turns the anonymous account into an e-mail account with a fresh address, for `StartLoggedIn`.
    void ConvertAccount();
    /// `StartOnline` on another device that has logged into the converted account.
    void StartLoggedIn(const QString& deviceName = "second");

    /// Gives the running app its network back, as `StartOnline` would.
    void GoOnline();
    void GoOffline();
    /// Runs until no load, upload or request is under way.
    void Settle();

    /// Makes the fixture's own components, after the backend's and before the disk load of each start.
    virtual void CreateComponents() {}
    /// By default, `LoadAllFromServer` of every manager.
    virtual void LoadFromServer();

    /// The signed-in user's objects of the class as the server holds them now, newest first.
    std::vector<std::shared_ptr<class ParseObject>> OwnedOnServer(const QString& className);
    /// The names of the record files in the class folder, sorted.
    static QStringList RecordFiles(const QString& className);

    /// Where the next start connects to; set it to go through a proxy. Empty for the test server itself.
    QString m_serverUrl;
    QString m_email;
    const QString m_password = "correct horse";

private:
    void Boot(const QString& deviceName, bool reachable);
};
