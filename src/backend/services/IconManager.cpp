/*
 * Keeps a table of sprites, filled at start from the built-in pictures and later from downloads
 * that are cached as PNG files. LoadSprite serves a file reference from the table, the disk or the
 * picture it already holds, and otherwise queues it behind one download per id. When that ends,
 * the picture is stored and the queued references are told. References that were lent a cached
 * file are remembered, so that ClearCache can take the path back from them.
 */
#include "backend/services/IconManager.h"

#include "backend/rest/ParseConnection.h"
#include "base/AppInfo.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/SceneManager.h"

#include <QBuffer>
#include <QDir>
#include <QResource>

namespace {

/// The names in a folder of the resources, read from its index: listing it as files would look each one up again.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::QResource;
};

Json ReadPictureGroups()
{
    // The file is read and parsed anew at each call. One that is missing or malformed gives an
    // empty object, and so no groups.
    return ParseJson(Files::Read(":/pictures/groups.json").value_or(QByteArray())).value_or(Json::object());
}

} // namespace

QString IconManager::SpriteFolder()
{
    return AppInfo::DataPath("CachedSprites");
}

QString IconManager::CachePath(const QString& id)
{
    return SpriteFolder() + u'/' + Files::SafeName(id) + ".png";
}

void IconManager::Awake()
{
    // An object that fails to claim the instance stops here, before it touches the cache or the
    // table.
    if (!ClaimInstance(Instance, this))
        return;
    SceneManager::Instance().KeepAcrossScenes(this);
    QDir().mkpath(SpriteFolder());
    // Before any record is loaded, so that no sprite points to a file that then goes.
    TrimCache();

    for (const QString& file : ResourceFolder(":/pictures").children()) {
        if (!file.endsWith(u".svg"))
            continue;
        const QString name = file.chopped(4);
        // The name is stored as it is, while GetSpriteByName looks up a lower-case name with
        // underscores. Resource files must be named that way to be found.
        AddSprite(name, Sprite::BuiltIn(name));
    }
    if (ParseConnection::Instance)
        connect(ParseConnection::Instance, &ParseConnection::localDataErased, this, &IconManager::ClearCache);
}

void IconManager::TrimCache() const
{
    const QDir folder(SpriteFolder());
    // QDir::Time puts the newest first, so skipping the first MaxCachedImages leaves the oldest.
    // With a limit of 3 and five files, the two oldest go. Age counts from the last write, not the
    // last use.
    for (const QString& name : folder.entryList(QDir::Files, QDir::Time).mid(MaxCachedImages)) {
        if (QFile file(folder.filePath(name)); !file.remove())
            Log::Warning(Log::Storage, "Cached Image Deletion Error: " + file.errorString());
    }
}

void IconManager::AddSprite(const QString& key, const Sprite& sprite)
{
    m_table.insert(key, sprite);
}

bool IconManager::GetSpriteByName(const QString& name, Sprite& sprite) const
{
    // "Green Apple" is looked up as "green_apple". An empty name is never found.
    const auto found = name.isEmpty() ? m_table.end() : m_table.find(name.toLower().replace(u' ', u'_'));
    // A miss still sets the sprite, to the default one; only the return value tells the
    // difference.
    sprite = found == m_table.end() ? DefaultSprite : *found;
    return found != m_table.end();
}

Sprite IconManager::GetSpriteByName(const QString& name) const
{
    Sprite sprite;
    GetSpriteByName(name, sprite);
    return sprite;
}

QImage IconManager::GetTextureByName(const QString& name) const
{
    return GetSpriteByName(name).Texture();
}

QStringList IconManager::GroupNames() const
{
    const Json groups = ReadPictureGroups();
    QStringList names;
    for (const auto& group : groups.items())
        names.append(QString::fromStdString(group.key()));
    return names;
}

QList<Sprite> IconManager::GetSpritesByGroup(const QString& group) const
{
    const Json groups = ReadPictureGroups();
    QList<Sprite> sprites;
    for (const Json& name : JsonMember(groups, group.toUtf8().constData()))
        sprites.append(Sprite::BuiltIn(QString::fromStdString(name.get<std::string>())));
    return sprites;
}

void IconManager::LoadSprite(const QString& id, const CloudFilePtr& file)
{
    if (!file || file->URL().isEmpty())
        return;
    // The disk is tried before the picture in the reference, since Store would write the file
    // again and emit spriteLoaded.
    if (!m_table.contains(id)) {
        if (QFile::exists(CachePath(id)))
            AddSprite(id, Sprite::FromFile(CachePath(id)));
        else if (const QImage picture = file->AsTexture(); !picture.isNull())
            Store(id, file->URL(), picture);
    }
    if (m_table.contains(id))
        return Lend(m_table.value(id), file);

    // The download has a reference of its own, so that the callers' are told only once the sprite is there.
    file->SetStatus(CloudFileReference::FileStatus::Transfering);
    // A reference that asks twice is queued once, and so is told once.
    if (std::ranges::count(m_waiting[id], file) == 0)
        m_waiting[id].push_back(file);
    // Later requests for the same id join the download under way, which uses the URL of the first.
    if (!m_downloads.contains(id))
        Download(id, file->URL());
}

void IconManager::Download(const QString& id, const QString& url)
{
    Log::Debug(Log::Network, "Requesting file " + url.section(u'?', 0, 0));
    const auto download = std::make_shared<CloudFileReference>(url);
    // The lambda finds the download through m_downloads instead of capturing its pointer, because
    // a connection that owned its own sender would keep it alive.
    const auto finish = [this, id, url] {
        // After ClearCache there is no entry to take, so the picture stays null, nothing is stored
        // and the waiting references are told of a failure.
        const CloudFilePtr done = m_downloads.take(id);
        const QImage picture = done ? done->AsTexture() : QImage();
        if (!picture.isNull()) {
            Log::Debug(Log::Network, "File downloaded " + id + ".png");
            Store(id, url, picture);
        }
        // Taking the list empties it before anyone is told. A listener that calls LoadSprite again
        // at once therefore starts a new list and a new download.
        for (const CloudFilePtr& file : m_waiting.take(id)) {
            if (file->URL().isEmpty())
                continue; // It was given new content in the meantime.
            if (picture.isNull()) {
                file->SetStatus(CloudFileReference::FileStatus::ServerOnly);
                emit file->fileFailed();
            } else {
                file->LocalObject = picture;
                file->SetStatus(CloudFileReference::FileStatus::Syncronized);
            }
        }
    };
    connect(download.get(), &CloudFileReference::fileReady, this, finish);
    connect(download.get(), &CloudFileReference::fileFailed, this, finish);
    // The entry must be there before the request starts. If the download finished at once, finish
    // would find none and treat the result as a failure.
    m_downloads.insert(id, download);
    download->Request();
}

void IconManager::Store(const QString& id, const QString& url, const QImage& picture)
{
    QBuffer png;
    // When the file cannot be written, the sprite is made from the picture in memory, and Lend
    // then hands over the picture instead of a path.
    const bool written = picture.save(&png, "PNG") && Files::WriteAtomically(CachePath(id), png.data());
    const Sprite sprite = written ? Sprite::FromFile(CachePath(id)) : Sprite::FromImage(picture);
    AddSprite(url, sprite);
    AddSprite(id, sprite);
    // Emitted last, so that a listener finds the sprite under both its URL and its id.
    emit spriteLoaded(id);
}

void IconManager::Lend(const Sprite& sprite, const CloudFilePtr& file)
{
    // A sprite on disk is lent by its path. The borrower is noted because ClearCache deletes that
    // file; the note does not keep the reference alive.
    if (sprite.Url().isLocalFile()) {
        file->SetPictureFile(sprite.Url().toLocalFile());
        m_borrowers.push_back(file);
    } else {
        file->LocalObject = sprite.Texture();
    }
    file->SetStatus(CloudFileReference::FileStatus::Syncronized);
}

void IconManager::ClearCache()
{
    for (const QString& path : Files::List(SpriteFolder()))
        Files::Remove(path);
    // Sprites whose files were just deleted leave the table, so the next LoadSprite does not lend
    // a path that is gone.
    m_table.removeIf([](const auto& entry) { return entry.value().Url().isLocalFile(); });
    m_downloads.clear(); // Those under way end as failures, and write no file.
    // The list is emptied first, so a reference that is lent a sprite during the loop goes into
    // the new list.
    for (const auto& borrower : std::exchange(m_borrowers, {})) {
        const CloudFilePtr file = borrower.lock();
        if (!file)
            continue;
        file->SetPictureFile({});
        // A reference whose LocalObject holds another alternative than the first keeps its status,
        // as it did not depend on the file alone.
        if (file->LocalObject.index() == 0)
            file->SetStatus(CloudFileReference::FileStatus::ServerOnly);
    }
}
