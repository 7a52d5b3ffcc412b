/*
 * Runs the tests on Qt's offscreen platform, which must be chosen before the Application is
 * created, since Qt reads the variable at that moment.
 */
#include "platform/widgets/Application.h"
#include "support/Gallery.h"

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The smallest screen that the branches have.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + qgetenv("EXEQUOR_SOURCE") + "/tests/support/screen.json");
    QLoggingCategory::setFilterRules("default.warning=false\nqt.svg=false");
    Application application(argc, argv, Geral.nmSistema, Geral.CorSistema);
    TestedArea::registerWalks();
    return RUN_ALL_TESTS();
}
