/*
 * Attaches Qt's model tester to models and turns the warnings it logs into failures of the running
 * test. The two halves meet only in the message handler, so without ReportModelFaults a fault is
 * logged and fails nothing.
 */
#include "support/ModelCheck.h"

#include <QtTest/qabstractitemmodeltester.h>
#include <gtest/gtest.h>

namespace {

QtMessageHandler modelFaultPassOn = nullptr;

void FailOnModelFault(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "qt.modeltest") == 0 && type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "The model tester found a fault: " << message.toStdString();
    else if (modelFaultPassOn)
        modelFaultPassOn(type, context, message);
}

} // namespace

void CheckModel(QAbstractItemModel* model)
{
    // Its warnings, not a fatal error, so that the test reports the fault and goes on.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
}

void CheckModelsUnder(const QObject* root)
{
    for (QAbstractItemModel* model : root->findChildren<QAbstractItemModel*>()) {
        // CheckModel makes the tester a direct child of its model, so one found there means that
        // the model needs no second.
        if (!model->findChild<QAbstractItemModelTester*>(QString(), Qt::FindDirectChildrenOnly))
            CheckModel(model);
    }
}

void ReportModelFaults()
{
    modelFaultPassOn = qInstallMessageHandler(FailOnModelFault);
}
