#pragma once

class QAbstractItemModel;
class QObject;

/// Runs Qt's model tester on the model for as long as it lives. Each fault that it finds fails the running test: counts
/// and indexes that disagree, insertions or removals announced wrongly, data for an index or a role that is not there.
void CheckModel(QAbstractItemModel* model);
/// `CheckModel` for every model among the object's descendants that is not checked yet.
void CheckModelsUnder(const QObject* root);

/// Turns what the model tester reports into test failures; `main` calls it before any test runs.
void ReportModelFaults();
