/*
 * Fills in the small service records as they are made: constructors stamp them with the edition,
 * account and device where the record asks for these, and close some of them to the public.
 * `ErrorReport::Send` goes further and registers its record at once. `Analytics::Track` makes no
 * record and hands its event straight to the device.
 */
#include "backend/services/ServiceRecords.h"

#include "backend/account/FitnessUser.h"
#include "base/AppInfo.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "device/Device.h"

namespace {

QString EditionAndVersion()
{
    return AppInfo::Current().ProductName + u' ' + AppInfo::Version();
}

QString AccountName()
{
    // An error can be reported before there is a user object; the name is then empty.
    return FitnessUser::Instance ? FitnessUser::Instance->Username() : QString();
}

QString DigitsOf(QString text)
{
    // Keeps the digits 0 to 9 alone, so "+44 (0)" becomes "440", and a text without digits becomes
    // empty.
    return text.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
}

} // namespace

ErrorReport::ErrorReport()
{
    PublicRead = false;
    SetBuild(EditionAndVersion());
    SetDeviceID(FitnessUser::DeviceID());
    SetUsername(AccountName());
}

ErrorReport::ErrorReport(const QString& error)
    : ErrorReport()
{
    SetError(error);
}

void ErrorReport::Send(const QString& error, const QString& message)
{
    const auto report = std::make_shared<ErrorReport>(error);
    // `SetMessage` also writes to the log, so an empty message is kept away from both the field
    // and the log.
    if (!message.isEmpty())
        report->SetMessage(message);
    report->Register();
}

void ErrorReport::SetMessage(const QString& message)
{
    Log::Debug(Log::Sync, "ERROR REPORT: " + message);
    Set("Message", message);
}

ActivityLog::ActivityLog(const QString& name, const QString& info)
{
    PublicRead = PublicWrite = false;
    SetActivityName(name);
    SetActivityTimestamp(DateTime::UtcNow());
    SetInfo(info);
}

AccountSignup::AccountSignup()
{
    PublicRead = PublicWrite = false;
    SetEmail(AccountName());
    SetName(FitnessUser::Get<QString>("FullName", {}));
    SetWelcomeMessageSent(false);
    SetApp(EditionAndVersion());
    SetDeviceName(Device::Instance().TypeName() + u' ' + Device::Instance().Model());
}

AppLink::AppLink()
{
    // The property's own default is empty, so a new link is given a reference object to start
    // with.
    SetIcon(std::make_shared<CloudFileReference>());
    SetTitle({});
    SetIosLink({});
    SetAndroidLink({});
    SetAmazonLink({});
    SetDietApp(true);
    SetVormackApp(false);
}

void ReportedImage::DownloadImage() const
{
    // Asks for the picture only while the server alone has it, so repeated calls in another state
    // request nothing. The record must have its `Image` by then.
    if (Image()->Status() == CloudFileReference::FileStatus::ServerOnly)
        Image()->Request();
}

QImage ReportedImage::GetImage() const
{
    // Taken before the download is requested: the call that starts a download returns what was
    // there at that moment, and a later call has to fetch the result.
    const QImage picture = Image()->AsTexture();
    DownloadImage();
    return picture;
}

SearchRecord::SearchRecord()
{
    SetApp(AppInfo::Current().ProductName);
}

SearchRecord::SearchRecord(const QString& searchText)
{
    SetSearchParam(searchText);
    SetApp(AppInfo::Current().ProductName);
}

Interaction::Interaction()
{
    SetOwnerProfile(std::make_shared<CloudObjectReference>());
    SetOtherProfile(std::make_shared<CloudObjectReference>());
    SetBlocked(false);
    SetFavorite(false);
}

TextSignup::TextSignup()
{
    PublicRead = PublicWrite = false;
}

TextSignup::TextSignup(int countryCode, int64_t number)
    : TextSignup()
{
    SetCountryCode(countryCode);
    SetPhoneNumber(number);
}

TextSignup::TextSignup(const QString& countryCode, const QString& number)
    : TextSignup()
{
    // Text without a readable number leaves its field unset, and the other field is still filled.
    if (const auto code = ParseInt(DigitsOf(countryCode)))
        SetCountryCode(*code);
    // Needs 64 bits, since a ten-digit number such as 5,555,550,100 is beyond the 2,147,483,647 of
    // a 32-bit integer.
    if (const auto digits = ParseInt64(DigitsOf(number)))
        SetPhoneNumber(*digits);
}

void Analytics::Track(const QString& name, const QVariantMap& data)
{
    Device::Instance().TrackEvent(name, data);
}
