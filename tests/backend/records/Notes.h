/*
 * Supplies the record tests with a small note record, a subclass kept under a class name of its
 * own, a manager that loads both, and a fixture that reaches the backend through a proxy able to
 * spoil requests. A test adds notes through the fixture, lets the requests settle, and then
 * compares the texts on the server with those on the disk. Both lists are sorted, so the order of
 * arrival does not matter.
 */
#pragma once

#include "backend/records/SaveableManager.h"
#include "backend/records/Server.h"
#include "backend/rest/ParseObject.h"
#include "support/BackendSandbox.h"
#include "support/FaultyProxy.h"

/// A small private record, kept in a class that the real server has.
class Note : public SaveableSyncObject {
public:
    RECORD_CLASS("DayLog")
    Note() { PublicRead = PublicWrite = false; }

    RECORD_PROPERTY(QString, Notes, {})
    RECORD_PROPERTY(CloudFilePtr, Selfie, {})

    void Write(const QString& text)
    {
        // The text goes in before the dirty mark, so what is saved and sent because of the mark
        // already holds it.
        SetNotes(text);
        SetDirty(true);
    }
};

/// A subclass with a folder and a backend class of its own.
class FoodNote : public Note {
public:
    RECORD_CLASS("CustomFood")
};

class NoteManager : public SaveableManager<Note> {
public:
    NoteManager() { HoldsSubclass<FoodNote>(); }

    void LoadAllFromDisk(const QString& = {}) override
    {
        SaveableManager::LoadAllFromDisk();
        LoadAllSubClassFromDisk<FoodNote>();
    }
    void LoadAllFromServer() override
    {
        LoadClassFromServer(false);
        LoadAllSubclassFromServer<FoodNote>(false);
    }

    // Lets a test prove that a failed query was not taken for an empty answer.
    int orphans = 0;

protected:
    void OrphanObjectFound(Ptr record) override
    {
        ++orphans;
        SaveableManager::OrphanObjectFound(record);
    }
};

/// The backend with a manager of notes, behind a proxy.
class NoteSandbox : public BackendSandbox {
protected:
    NoteSandbox() { m_serverUrl = m_proxy.Url(); }
    void CreateComponents() override { m_notes = Make<NoteManager>(); }

    template <class T = Note>
    std::shared_ptr<T> Add(const QString& text)
    {
        const auto note = std::make_shared<T>();
        note->SetNotes(text);
        m_notes->AddObject(note);
        note->SetDirty(true);
        return note;
    }

    std::shared_ptr<Note> OnlyNote() const
    {
        EXPECT_EQ(m_notes->Count(), 1);
        return m_notes->GetAll().at(0);
    }

    QStringList TextsOnServer(const QString& className = "DayLog")
    {
        QStringList texts;
        for (const ParseObjectPtr& object : OwnedOnServer(className))
            texts.append(object->Get<QString>("Notes"));
        texts.sort();
        return texts;
    }

    // Reads the files anew instead of asking the manager, so it shows what a restart would find.
    static QStringList TextsOnDisk()
    {
        QStringList texts;
        for (const auto& note : SaveableSyncObject::LoadAllFromDisk<Note>())
            texts.append(note->Notes());
        texts.sort();
        return texts;
    }

    void RunUntilHeld()
    {
        ASSERT_TRUE(RunUntil([&] { return m_proxy.HeldCount() > 0; }));
    }
    void HealAndSettle()
    {
        // Healing comes first, so requests that follow the released replies meet no fault.
        m_proxy.Heal();
        m_proxy.Release();
        Settle();
    }

    /// Runs an operation to its result.
    bool Succeeds(const std::function<void(NetworkOperationResult)>& start)
    {
        std::optional<bool> result;
        const QObject receiver;
        start({&receiver, [&](bool success) { result = success; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        // A callback that did not come in time counts as a failure.
        return result.value_or(false);
    }

    FaultyProxy m_proxy;
    NoteManager* m_notes = nullptr;
};
