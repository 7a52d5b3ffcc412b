#include "areas.h"
#include "core/ufrmLogin.h"
#include "core/ufrmPrincipal.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/edits.h"

int main(int argc, char** argv)
{
    Application application(argc, argv, Geral.nmSistema, Geral.CorSistema);
    Geral.Ini = IniFile(TGeral::ArquivoDeConfiguracoes());
    // An unattended login talks to the server while the main window is made.
    auto login = std::make_unique<TfrmLogin>(application.arguments().mid(1));
    TfrmPrincipal window(allAreas(), TfrmPrincipal::BeforeLogin{});
    if (!login->Executa())
        return 1;
    login.reset();
    window.applyLogin();
    window.showMaximized();
    // The checks ask the server, and the user should not wait for them in front of an empty frame.
    onEvent(&window, QEvent::Paint, [&, painted = false]() mutable {
        if (!std::exchange(painted, true))
            later(&window, [&] {
                // Read now, so that no save of the day waits for it.
                guarded([] { readNumberColumns(db); });
                window.FormActivate();
            });
    });
    return application.exec();
}
