/*
 * Runs the counting on the tutorial's example tiles and its two exits. A tap touches only the
 * tile's own count and label, and changed() is what makes the label and the goal mark be read
 * again.
 */
#include "vormack/tutorial/VormackTutorial.h"

#include "backend/services/ServiceRecords.h"
#include "base/Numbers.h"
#include "ui/stack/UIManager.h"

TutorialSetTapper::TutorialSetTapper(QObject* parent, int setNumber, const QString& label)
    : QObject(parent)
    , SetNumber(setNumber)
    , m_label(label)
{
    bool number = false;
    const float count = label.toFloat(&number);
    m_count = number && std::isfinite(count) ? count : 0;
    Goal = m_count;
}

void TutorialSetTapper::SetDisplayCount(float count)
{
    m_count = count;
    m_label = FormatNumber(count, u"#0");
    emit changed();
}

void TutorialSetTapper::Tap()
{
    if (m_label == u"?") {
        SetDisplayCount(Goal);
        return;
    }
    SetDisplayCount(m_count - 1);
    // From 0 a tap gives -1, which is replaced at once: with a goal of 10, by 20.
    if (m_count < 0)
        SetDisplayCount(Goal * 2);
}

VormackTutorial::VormackTutorial()
{
    for (int set = 0; set < ExampleSets; ++set)
        m_sets.append(new TutorialSetTapper(this, set, ExampleGoal));
}

void VormackTutorial::CancelTutorial()
{
    Analytics::Track("TutorialCancelled");
    Manager()->Remove(this);
}

void VormackTutorial::TutorialEnded()
{
    PopToDefault();
}
