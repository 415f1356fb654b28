#pragma once

#include "backend/records/SyncObject.h"

#include <QVariantMap>

// Small records for the people who run the service. Each is sent once with `Register()`, and has no file on the device.

/// Tells the operators of something that went wrong on a device.
class ErrorReport : public SyncObject {
public:
    RECORD_CLASS("ErrorReport")
    ErrorReport();
    explicit ErrorReport(const QString& error);
    /// Makes a report and registers it.
    static void Send(const QString& error, const QString& message = {});

    RECORD_PROPERTY(QString, Build, {})
    RECORD_PROPERTY(QString, DeviceID, {})
    RECORD_PROPERTY(QString, Username, {})
    RECORD_PROPERTY(QString, Error, {})
    QString Message() const { return Get<QString>("Message"); }
    void SetMessage(const QString& message);
};

/// The trail of a destructive action on an account.
class ActivityLog : public SyncObject {
public:
    RECORD_CLASS("ActivityLog")
    explicit ActivityLog(const QString& name = {}, const QString& info = {});

    RECORD_PROPERTY(QString, ActivityName, {})
    RECORD_PROPERTY(DateTime, ActivityTimestamp, DateTime::UtcNow())
    RECORD_PROPERTY(QString, Info, {})
};

/// The notice that the current account has become an e-mail account.
class AccountSignup : public SyncObject {
public:
    RECORD_CLASS("AccountSignup")
    AccountSignup();

    RECORD_PROPERTY(QString, Email, {})
    RECORD_PROPERTY(QString, Name, {})
    RECORD_PROPERTY(bool, WelcomeMessageSent, false)
    RECORD_PROPERTY(QString, App, {})
    RECORD_PROPERTY_KEY(QString, DeviceName, "Device", {})
};

/// A link to another of our apps; read, never written.
class AppLink : public SyncObject {
public:
    RECORD_CLASS("AppLink")
    AppLink();

    RECORD_PROPERTY(CloudFilePtr, Icon, {})
    RECORD_PROPERTY(QString, Title, {})
    RECORD_PROPERTY(QString, IosLink, {})
    RECORD_PROPERTY(QString, AndroidLink, {})
    RECORD_PROPERTY(QString, AmazonLink, {})
    RECORD_PROPERTY(bool, DietApp, true)
    RECORD_PROPERTY(bool, VormackApp, false)
    RECORD_PROPERTY(QString, ID, {})
    QString Link() const { return AndroidLink(); }
};

/// A user's complaint about a food's picture.
class ReportedImage : public SyncObject {
public:
    RECORD_CLASS("ReportedImage")
    ReportedImage() { LinkOwner = true; }

    RECORD_PROPERTY(CloudObjectPtr, ImageOwner, {})
    RECORD_PROPERTY(CloudFilePtr, Image, {})
    RECORD_PROPERTY(QString, UserNote, {})
    RECORD_PROPERTY(QString, ExtraNote, {})
    void DownloadImage() const;
    /// Null while the picture has to be downloaded first, which this starts.
    QImage GetImage() const;
};

/// A text that was searched for.
class SearchRecord : public SyncObject {
public:
    RECORD_CLASS("SearchRecord")
    SearchRecord();
    explicit SearchRecord(const QString& searchText);

    RECORD_PROPERTY(QString, SearchParam, {})
    RECORD_PROPERTY(QString, App, {})
};

/// How one profile stands to another.
class Interaction : public SyncObject {
public:
    RECORD_CLASS("Interaction")
    Interaction();

    RECORD_PROPERTY(CloudObjectPtr, OwnerProfile, {})
    RECORD_PROPERTY(CloudObjectPtr, OtherProfile, {})
    RECORD_PROPERTY(bool, Blocked, false)
    RECORD_PROPERTY(bool, Favorite, false)
    RECORD_PROPERTY(bool, HasLiked, false)
    RECORD_PROPERTY(bool, HasChatted, false)
};

/// A phone number that asked for text messages.
class TextSignup : public SyncObject {
public:
    RECORD_CLASS("TextSignup")
    TextSignup();
    TextSignup(int countryCode, int64_t number);
    /// Takes the digits of each text.
    TextSignup(const QString& countryCode, const QString& number);

    RECORD_PROPERTY(int, CountryCode, 1)
    RECORD_PROPERTY(int64_t, PhoneNumber, 5555550100)
};

/// Counts uses of the app, through the device's analytics client.
struct Analytics {
    static void Track(const QString& name) { Track(name, QVariantMap()); }
    static void Track(const QString& name, const QString& dataName, const QVariant& data)
    {
        Track(name, QVariantMap{{dataName, data}});
    }
    static void Track(const QString& name, const QVariantMap& data);
};
