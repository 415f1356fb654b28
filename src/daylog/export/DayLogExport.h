#pragma once

#include "engine/Component.h"

class SupportSender;
class UIState;

/// Sends the person's day logs, from a day they choose to the latest, as an HTML mail; or, for a long diary or after an
/// export that may not have worked, asks support to mail them a spreadsheet.
class DayLogExport : public Component {
    Q_OBJECT
public:
    /// How long the older days may take to arrive from the backend.
    static constexpr double ExtraDaysSeconds = 20;
    /// More days than this make a mail too long for most mail programs.
    static constexpr int LongestMail = 90;

    /// The screen shows the questions and the waits.
    explicit DayLogExport(UIState* screen)
        : m_screen(screen)
    {
    }

    /// The entry: a question, then the mail or the request.
    void ExportDayLogs();
    void RunExport(int startDay);
    /// Composes the mail of the days from `val` to the latest and hands it to the device.
    Routine DoExport(int val);
    void RequestSpreadsheet();
    Routine SaveSupportForSpreadsheetEmail(QString email);

protected:
    void Awake() override;

private:
    /// Brings the older days of the range from the backend. False, after saying so, when they did not all come.
    Routine LoadExtraDays(int startDay);
    /// The first day of the range that the backend may hold and the device does not; 0 for none.
    static int FirstDayNotHere(int startDay);

    UIState* const m_screen;
    SupportSender* m_sender = nullptr;
    bool m_extraDaysLoaded = false;
};
