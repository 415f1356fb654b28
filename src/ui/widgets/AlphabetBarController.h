#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// The letters A to Z beside a sorted list: which one is selected, and which ones have anything to jump to.
class AlphabetBarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString alphabet READ Alphabet CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedAlphabetIndex NOTIFY changed)
    Q_PROPERTY(QString availableLetters READ AvailableLetters WRITE SetAvailableLetters NOTIFY changed)
    Q_PROPERTY(bool missingLettersHidden READ MissingLettersHidden NOTIFY changed)
public:
    using QObject::QObject;

    static QString Alphabet() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }

    /// Does nothing for the selected letter, and for anything but a capital from A to Z.
    void SelectCharacter(QChar letter, bool invokeCallback);
    void SelectCharacter(int index, bool invokeCallback);
    void UpdateSelection(int index) { SelectCharacter(index, false); }
    /// The null character before any selection.
    QChar CurrentSelectedCharacter() const;

    /// The others are drawn grey and cannot be pressed. At first all are available.
    QString AvailableLetters() const { return m_availableLetters; }
    void SetAvailableLetters(const QString& letters);
    /// The letters that are not available are left out rather than drawn grey.
    bool MissingLettersHidden() const { return m_missingLettersHidden; }
    void SetMissingLettersHidden(bool hidden);

    /// The person pressed a letter.
    Q_INVOKABLE void Press(int index);
    /// Presses the next available letter in this direction, 1 or -1.
    Q_INVOKABLE void PressNext(int direction);

signals:
    void characterSelected(QChar letter);
    /// Every press of an available letter, the selected one too.
    void letterPressed(QChar letter);
    void changed();

private:
    bool IsAvailable(int index) const;

    int m_selectedAlphabetIndex = -1;
    QString m_availableLetters = Alphabet();
    bool m_missingLettersHidden = false;
};
