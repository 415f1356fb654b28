/*
 * Runs all the tests, with the headless platform chosen before the Qt application is built.
 */
#include "support/Headless.h"
#include "support/ModelCheck.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    UseHeadlessPlatform();
    ReportModelFaults();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
