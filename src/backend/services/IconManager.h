#pragma once

#include "backend/records/CloudFileReference.h"
#include "backend/services/Sprite.h"
#include "engine/Component.h"

/// Hands out the built-in pictures by name, and keeps the pictures that users uploaded in memory and on the device.
class IconManager : public Component {
    Q_OBJECT
public:
    static inline QPointer<IconManager> Instance;

    static QString SpriteFolder();

    void AddSprite(const QString& key, const Sprite& sprite);
    /// Looks the name up in lower case, with "_" for blanks. Gives `DefaultSprite` and false when there is none.
    bool GetSpriteByName(const QString& name, Sprite& sprite) const;
    /// The same, for callers that are content with `DefaultSprite`.
    Sprite GetSpriteByName(const QString& name) const;
    QImage GetTextureByName(const QString& name) const;
    QStringList GroupNames() const;
    /// Empty for an unknown group.
    QList<Sprite> GetSpritesByGroup(const QString& group) const;

    /// Gets the reference's picture from memory, the device or the backend and stores its sprite under the id. The
    /// reference's `fileReady` is raised once the sprite can be looked up.
    void LoadSprite(const QString& id, const CloudFilePtr& file);
    /// Deletes the pictures kept on the device.
    void ClearCache();

    Sprite DefaultSprite = Sprite::BuiltIn("default-food");
    /// How many pictures on the device outlast a start.
    int MaxCachedImages = 200;

signals:
    /// `LoadSprite` has stored a sprite under the id.
    void spriteLoaded(const QString& id);

protected:
    void Awake() override;

private:
    static QString CachePath(const QString& id);
    void TrimCache() const;
    void Download(const QString& id, const QString& url);
    void Store(const QString& id, const QString& url, const QImage& picture);
    void Lend(const Sprite& sprite, const CloudFilePtr& file);

    QHash<QString, Sprite> m_table;
    /// The downloads under way, by id, and the references that wait for each.
    QHash<QString, CloudFilePtr> m_downloads;
    QHash<QString, std::vector<CloudFilePtr>> m_waiting;
    /// The references that lean on a file of the cache.
    std::vector<std::weak_ptr<CloudFileReference>> m_borrowers;
};
