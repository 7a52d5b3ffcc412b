/*
 * Asks for a collection note on one order and stores it through a database procedure. The
 * constructor ties the save button to InsereHistoricoCobrancaOS, and FormShow checks the user's
 * right before any typing.
 */
#include "billing/history/ufrmEditaHistoricoCobranca.h"

namespace {
constexpr int direitoDeIncluirCobranca = 102031015;
}

void InsereHistoricoCobrancaOS(int idOS, const QString& dsHistoricoCobranca)
{
    db.call("SPIfunHistoricoCobrancaOS", {{"@idOS", idOS},
                                          {"@dsHistoricoCobranca", dsHistoricoCobranca},
                                          {"@dtHistoricoCobranca", Geral.DataServidor()},
                                          {"@idUsuario", Geral.idUsuario}});
}

TfrmEditaHistoricoCobranca::TfrmEditaHistoricoCobranca(int idOS) : TfrmSimples("Incluir Histórico de Cobrança")
{
    RadioGroup* tipo = radio("Tipo de Histórico", {}, {"Contrato", "OS", "Resgate"});
    // Index 1 is "OS", counting from zero. The choice is fixed because saving writes to the
    // order's history alone.
    tipo->setIndex(1);
    tipo->setEnabled(false);
    const auto btnSalvarClick = [this, idOS] {
        // The window is accepted after the insert, so an exception there leaves it open with the
        // text.
        InsereHistoricoCobrancaOS(idOS, mmoDsHistorico->text());
        accept();
    };
    setContents(Column{heading("Histórico de Cobrança"), tipo, mmoDsHistorico,
                       Row{date("Dt. Agendado"), stretch(), button("&Salvar", "document-save", btnSalvarClick)}});
    preferredSize = {480, 0};
}

void TfrmEditaHistoricoCobranca::FormShow()
{
    require(Geral.Permitido(direitoDeIncluirCobranca), "Sem permissão para Incluir nesta janela!");
    mmoDsHistorico->setFocus();
}
