/*
 * Gives component tests the open registry, keys for the demo's components, and helpers that bring
 * up a component's page and read its history in the order of idRegistro.
 */
#pragma once

#include "catalogue/components/ufrmCadComponente.h"
#include "support/FormTest.h"

/// The component registry, open, and the demo's components by name.
class ComponentTest : public FormTest {
protected:
    enum Key {
        funeralFamiliar = 22,
        funeralOuro = 23,
        funeralDiamante = 24,
        salaSerenidade = 31,
        salaEsperanca = 32,
        salaGratidao = 33,
        tanatopraxia = 41,
        traslado = 42,
        cremacao = 43,
        ornamentacao = 44,
        copa = 45,
        cortejo = 46,
        serviceWithoutComponent = 50,
    };

    // form is a member, so the window is open before this body runs; history written until then is
    // gone when a test starts.
    ComponentTest() { db.run("delete from funComponenteHistorico"); }

    QWidget& openPage(int idComponente, const QString& page)
    {
        form.Localiza(idComponente);
        return user.page(form, page);
    }

    static QStringList history(int idComponente)
    {
        return db
            .query("select dsHistorico from funComponenteHistorico where idComponente = ? order by idRegistro",
                   idComponente)
            .texts("dsHistorico");
    }

    TfrmCadComponente& form = user.open<TfrmCadComponente>("Componentes");
};
