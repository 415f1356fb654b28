/*
 * Checks the services that stand on top of the records: the library with the user's settings,
 * built-in and downloaded pictures, the records sent for reports and logs, and the cipher. Most
 * tests switch between online and offline starts and look at what the server holds, what the proxy
 * saw, or which files lie in the picture folder. A shared helper puts a note with a picture on the
 * server, because several tests need an address that really answers.
 */
#include "backend/account/FitnessUser.h"
#include "backend/records/Notes.h"
#include "backend/services/Crypto.h"
#include "backend/services/FitnessLibrary.h"
#include "backend/services/IconManager.h"
#include "backend/services/SaveSystem.h"
#include "backend/services/ServiceRecords.h"
#include "base/Files.h"

/// The backend with a note that has a picture on the server.
class ServicesTest : public NoteSandbox {
protected:
    std::shared_ptr<Note> AddPicture()
    {
        // The size of 4 by 3 is how a later download is recognised as this picture.
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const auto note = Add("picture");
        note->SetSelfie(std::make_shared<CloudFileReference>("icon", picture));
        note->SetDirty(true);
        Settle();
        return note;
    }
};

TEST_F(ServicesTest, AnAccountHasOneLibraryWhoseOfflineChangesLast)
{
    StartOnline();
    FitnessLibrary::Instance->SetKey("Volume", "7");
    Settle();
    StartOffline();
    // The offline change has to be clearly newer than the copy on the server, or the download at
    // the next start would win.
    PassTime(60);
    FitnessLibrary::Instance->SetHiddenFoods("egg|ham");
    StartOnline();

    const auto libraries = OwnedOnServer("FitnessLibrary");
    ASSERT_EQ(libraries.size(), 1u);
    EXPECT_EQ(libraries[0]->Get<QString>("HiddenFoods"), "egg|ham");
    // Both online starts used the same account: a single request created a user.
    EXPECT_EQ(m_proxy.Seen("POST", "users").size(), 1);
    EXPECT_EQ(FitnessLibrary::Instance->GetKeyAsInt("Volume", 0), 7);
    EXPECT_EQ(FitnessLibrary::Instance->GetKeyAsInt("Other", 3), 3);

    EXPECT_EQ(FitnessLibrary::Instance->Favorites(), QStringList{""});
    // The favourites are read from this stored text, split at each bar.
    SaveSystem::SetString("FavoritesSave", "a|b");
    EXPECT_EQ(FitnessLibrary::Instance->Favorites(), QStringList({"a", "b"}));
}

TEST_F(ServicesTest, ALibraryThatNeverWentUpIsNotReplaced)
{
    // The library now exists on the device alone. The next start finds none on the server and must
    // send this one up instead of putting a new one in its place.
    m_proxy.Spoil(FaultyProxy::ServerError, "POST", "classes/FitnessLibrary");
    StartOnline();
    FitnessLibrary::Instance->SetHiddenFoods("egg");
    Settle();
    m_proxy.Heal();
    StartOnline();
    EXPECT_EQ(FitnessLibrary::Instance->HiddenFoods(), "egg");
    EXPECT_EQ(OwnedOnServer("FitnessLibrary").size(), 1u);
}

TEST_F(ServicesTest, BuiltInPicturesAreFoundByNameAndGroup)
{
    StartOffline();
    const IconManager& icons = *IconManager::Instance;
    // The name is looked up without regard to case.
    EXPECT_EQ(icons.GetSpriteByName("QuickWater").Url(), QUrl("image://picture/quickwater"));
    EXPECT_EQ(icons.GetSpriteByName("no such picture"), icons.DefaultSprite);
    // Every built-in picture, as the folder lists it.
    QStringList missing;
    // Taking the names from the folder means that a newly added picture is tested without a change
    // here. The four characters cut off are ".svg".
    for (const QString& file : QDir(":/pictures").entryList({"*.svg"}, QDir::Files)) {
        if (icons.GetSpriteByName(file.chopped(4)).Url() != QUrl("image://picture/" + file.chopped(4)))
            missing << file;
    }
    EXPECT_EQ(missing, QStringList());
    EXPECT_FALSE(icons.GetTextureByName("").isNull());
    EXPECT_FALSE(icons.GetSpritesByGroup(icons.GroupNames().value(0)).isEmpty());
    EXPECT_TRUE(icons.GetSpritesByGroup("no such group").isEmpty());
}

TEST_F(ServicesTest, AnIconIsDownloadedOnceAndThenShownOffline)
{
    StartOnline();
    const QString url = AddPicture()->Selfie()->URL();
    const auto load = [&] {
        // A new reference for each load has no bytes from an earlier one, so a picture seen
        // offline must come from the disk. The key tries to leave the folder.
        const auto file = std::make_shared<CloudFileReference>(url);
        IconManager::Instance->LoadSprite("../key", file);
        Settle();
        return file->AsTexture().size();
    };
    StartOffline();
    EXPECT_TRUE(load().isEmpty());
    GoOnline();
    EXPECT_EQ(load(), QSize(4, 3));
    StartOffline();
    EXPECT_EQ(load(), QSize(4, 3));
    EXPECT_TRUE(IconManager::Instance->GetSpriteByName("../key").Url().isLocalFile());

    // One file after three loads: the key with ".." stayed within the folder, and the second
    // offline load added nothing.
    EXPECT_EQ(Files::List(IconManager::SpriteFolder()).size(), 1);
    FitnessUser::Instance->PlainLogout();
    EXPECT_TRUE(Files::List(IconManager::SpriteFolder()).isEmpty());
}

TEST_F(ServicesTest, TheIconCacheIsTrimmedAtTheStart)
{
    StartOffline();
    // Opening for writing creates the empty file. The next start must bring the 205 files down to
    // 200.
    for (int number = 0; number < 205; ++number)
        QFile(IconManager::SpriteFolder() + QString("/%1.png").arg(number)).open(QIODevice::WriteOnly);
    StartOffline();
    EXPECT_EQ(Files::List(IconManager::SpriteFolder()).size(), 200);
}

TEST_F(ServicesTest, OnlyWebAddressesAreFetchedAndOnlyThisMachineWithoutEncryption)
{
    StartOnline();
    // The host has to be compared whole. This one merely begins with "localhost" and so gets
    // https.
    EXPECT_EQ(CloudFileReference("http://localhost.example.com/a").URL(), "https://localhost.example.com/a");
    EXPECT_EQ(CloudFileReference("http://127.0.0.1:1/a").URL(), "http://127.0.0.1:1/a");

    // Points at a file of the backend itself. The request must fail and leave no bytes.
    const auto file = std::make_shared<CloudFileReference>("file://" + ParseUser::UserFilePath());
    bool failed = false;
    QObject::connect(file.get(), &CloudFileReference::fileFailed, Scene(), [&] { failed = true; });
    file->Request();
    Settle();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(file->Bytes().isEmpty());
}

TEST_F(ServicesTest, TheServerAcceptsTheServiceRecords)
{
    StartOnline();
    const auto note = AddPicture();
    const auto report = std::make_shared<ReportedImage>();
    report->SetImageOwner(std::make_shared<CloudObjectReference>(note));
    report->SetImage(std::make_shared<CloudFileReference>(note->Selfie()->URL()));

    const RecordPtr records[] = {report, std::make_shared<ErrorReport>("error"), std::make_shared<AccountSignup>(),
                                 std::make_shared<ActivityLog>("ResetFoodLogs"), std::make_shared<SearchRecord>("egg")};
    for (const RecordPtr& record : records) {
        record->Register();
        Settle();
        EXPECT_TRUE(record->Registered()) << record->ServerClassName();
    }
    const QByteArray body = m_proxy.Seen("POST", "classes/ReportedImage").value(0).body;
    // The report has to carry both the picture's address and the id of its note. Both exist
    // because the helper let the upload settle first.
    EXPECT_TRUE(body.contains(note->Selfie()->URL().toUtf8()));
    EXPECT_TRUE(body.contains(note->ServerID().toUtf8()));
}

TEST_F(ServicesTest, TheCipherIsAes256WithRandomPadding)
{
    using namespace Orbisk::Crypto;
    // The padding fills up to the next multiple of 16 and adds a whole block when the text already
    // ends on one: 0 and 15 bytes give 16, while 16 and 17 give 32.
    for (const int size : {0, 15, 16, 17}) {
        const QByteArray plain(size, 'p');
        const QByteArray enciphered = encrypt(plain, "short key").value();
        EXPECT_EQ(enciphered.size(), (size / 16 + 1) * 16);
        EXPECT_EQ(decrypt(enciphered, "short key"), plain);
    }
    // The same text under the same key differs each time, because the padding is random.
    EXPECT_NE(encrypt(QByteArray(), "key"), encrypt(QByteArray(), "key"));
    EXPECT_FALSE(decrypt(QByteArray(15, 'x'), "key"));

    // From `openssl enc -aes-256-ecb -nopad`: stored pictures depend on the filler and the cut.
    const QByteArray block = "0123456789abcdef";
    // The text fills the first block completely, so the random padding falls into the second and
    // these 16 bytes are fixed.
    EXPECT_EQ(encrypt(block, "key")->left(16).toHex(), "ddec0d345bb56a8f3b74816d74e4672f");
    // A key is cut after 32 characters, so 40 of them encipher like the first 32.
    EXPECT_EQ(encrypt(block, QString(40, u'k'))->left(16), encrypt(block, QString(32, u'k'))->left(16));
}
