// The window tests need one application object for the whole run; it is the
// program's own, so exceptions leaving event handlers meet its error box.
#include "ScriptedDialogs.h"
#include "TApplication.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <memory>

TScriptedDialogs& ApplicationErrorBoxes()
{
    static TScriptedDialogs Boxes;
    return Boxes;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv, &ApplicationErrorBoxes());
    Application.setApplicationName("Voronoi Diagram");
    // The texts as the code has them, and numbers written so, whatever the
    // machine's locale: a test that wants a language installs it.
    QLocale::setDefault(QLocale::c());
    return RUN_ALL_TESTS();
}
