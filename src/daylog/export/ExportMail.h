#pragma once

#include "model/diary/DayLog.h"

/// The HTML text of the mail that exports a run of day logs: one block for each day, with its totals, weight and notes,
/// then its foods by meal. Whatever a person or a catalogue wrote is escaped.
class ExportMail {
public:
    /// The person's units.
    bool UsesMetric = false;
    bool UsesMLVolume = false;

    static ExportMail ForUser();

    /// "Kindora <edition> ..." and each log's block, in the order given.
    QString Text(const std::vector<DayLogPtr>& logs) const;
    QString DayBlock(const DayLog& log) const;
    /// The line of one meal's foods.
    QString AddExportLogLine(const std::vector<EatenFood>& foods) const;
    /// The amount and unit of a logged portion, as the line shows them.
    QString Quantity(const EatenFood& food) const;
    /// With millilitre volumes on, spoons and cups become millilitres; any other unit stays as it is.
    void LocalizePortion(float& value, QString& label) const;
};
