/*
 * Stores the answer to one question and signals the view when it is set.
 */
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// A question inside a screen with a yes and a no button, at first unanswered.
class YesNoQuestionSet : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString myQuestion MEMBER MyQuestion CONSTANT)
    Q_PROPERTY(AnswerStatus status READ Status NOTIFY changed)
public:
    // The view reads these through the status property, so a new question starts with neither
    // button chosen.
    enum class AnswerStatus { Yes = 0, No = 1, Unanswered = 2 };
    Q_ENUM(AnswerStatus)

    explicit YesNoQuestionSet(QString question = {}, QObject* parent = nullptr)
        : QObject(parent)
        , MyQuestion(std::move(question))
    {
    }

    QString MyQuestion;

    AnswerStatus Status() const { return m_status; }
    // Signals even when the status stays the same. It can also take an answer back, by setting
    // Unanswered, which SetQuestion cannot.
    void SetStatus(AnswerStatus status)
    {
        m_status = status;
        emit changed();
    }
    Q_INVOKABLE void SetQuestion(bool yes) { SetStatus(yes ? AnswerStatus::Yes : AnswerStatus::No); }

signals:
    void changed();

private:
    AnswerStatus m_status = AnswerStatus::Unanswered;
};
