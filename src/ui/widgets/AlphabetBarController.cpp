/*
 * Keeps one selected index into the alphabet and tells views when it moves. Presses, from a tap or
 * a step to a neighbour, pass the availability check and then go through `SelectCharacter`, which
 * does not check availability itself.
 */
#include "ui/widgets/AlphabetBarController.h"

namespace {

bool IsLetterIndex(int index)
{
    return index >= 0 && index < AlphabetBarController::Alphabet().size();
}

} // namespace

void AlphabetBarController::SelectCharacter(QChar letter, bool invokeCallback)
{
    // A character outside the alphabet becomes -1, which the other overload ignores.
    SelectCharacter(int(Alphabet().indexOf(letter)), invokeCallback);
}

void AlphabetBarController::SelectCharacter(int index, bool invokeCallback)
{
    if (!IsLetterIndex(index) || index == m_selectedAlphabetIndex)
        return;
    m_selectedAlphabetIndex = index;
    emit changed();
    if (invokeCallback)
        emit characterSelected(Alphabet().at(index));
}

QChar AlphabetBarController::CurrentSelectedCharacter() const
{
    return IsLetterIndex(m_selectedAlphabetIndex) ? Alphabet().at(m_selectedAlphabetIndex) : QChar();
}

void AlphabetBarController::SetAvailableLetters(const QString& letters)
{
    if (std::exchange(m_availableLetters, letters) != letters)
        emit changed();
}

void AlphabetBarController::Press(int index)
{
    if (!IsAvailable(index))
        return;
    SelectCharacter(index, true);
    // Sent even when the selection stayed put, where `SelectCharacter` returns silently.
    emit letterPressed(Alphabet().at(index));
}

void AlphabetBarController::PressNext(int direction)
{
    const int step = direction < 0 ? -1 : 1;
    // With nothing selected (-1), a step of 1 starts at A, while -1 gives -2, which `Press`
    // ignores, as it does 26 past Z.
    int index = m_selectedAlphabetIndex + step;
    while (IsLetterIndex(index) && !IsAvailable(index))
        index += step;
    Press(index);
}

bool AlphabetBarController::IsAvailable(int index) const
{
    return IsLetterIndex(index) && m_availableLetters.contains(Alphabet().at(index));
}

void AlphabetBarController::SetMissingLettersHidden(bool hidden)
{
    if (std::exchange(m_missingLettersHidden, hidden) != hidden)
        emit changed();
}
