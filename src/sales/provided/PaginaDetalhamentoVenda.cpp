/*
 * Shows the services performed for a sale and its notes, and changes both. Reads go straight into
 * the two grids; writes go through contexto.grava. Services are chosen in a modal dialog, whose
 * aoSalvar callback calls the functions of servicosDaVenda, and these open the transaction and
 * lock the sale. The notes have no such layer, so their handlers do the same here: transaction,
 * lock, stored procedure, commit.
 */
#include "sales/provided/PaginaDetalhamentoVenda.h"

#include "sales/provided/servicosDaVenda.h"
#include "sales/provided/ufrmEscolherServicoPrestadoVenda.h"

namespace {

namespace Direito {
// Attached through tagged() to the three service buttons; the two note buttons carry no such
// number.
enum : int {
    IncluiServico = 113052264,
    AlteraServico = 113052233,
    ExcluiServico = 113052234,
};
}

} // namespace

PaginaDetalhamentoVenda::PaginaDetalhamentoVenda(ContextoVenda& contexto) : contexto(contexto)
{
    lsvServicos->setColumns({{"nmServicoPrestado", "Serviço", 150},
                             {"nmFilial", "Prestadora", 90},
                             {"Executa", "Executante", 140},
                             {"Auxilia", "Auxiliar", 130},
                             {"dsDe", "De", 110},
                             {"dsPara", "Para", 110},
                             {"qtServicoPrestado", "Km Tras.", 50},
                             {"dtHrInicioVeiculo", "Dt. Início", 100, Format::dateTime},
                             {"dtHrFimVeiculo", "Dt. Fim", 100, Format::dateTime},
                             {"Veiculo", "Veículo", 80},
                             {"nmLogin", "Usuário", 70},
                             {"dtCadastro", "Cadastro", 100, Format::dateTime}});
    lsvObsDetalhamento->setColumns({{"dtCadastroObs", "Data", 80, Format::date},
                                    {"dsObsDetalhamentoVenda", "Observação", 600},
                                    {"nmLogin", "Usuário", 100}});
    // The click handler keeps its own copies of this and of the method pointer, so it stays valid
    // after the constructor, and this local lambda, are gone.
    const auto botao = [this](int direito, const char* caption, const char* icon,
                              void (PaginaDetalhamentoVenda::*acao)()) {
        return tagged(direito, button(caption, icon, [this, acao] { (this->*acao)(); }));
    };
    setContents(Column{
        Group{"Serviços Prestados",
              Row{botao(Direito::IncluiServico, "Incluir Serviço", "list-add",
                        &PaginaDetalhamentoVenda::btnIncluirServicoClick),
                  botao(Direito::AlteraServico, "Alterar Serviço", "document-edit",
                        &PaginaDetalhamentoVenda::btnAlterarServicoClick),
                  botao(Direito::ExcluiServico, "Excluir Serviço", "list-remove",
                        &PaginaDetalhamentoVenda::btnExcluirServicoClick),
                  stretch(), txtTransladoKgTotal1},
              share(3, lsvServicos)},
        Group{"Observações",
              Row{button("Incluir Observação", "list-add", [this] { btnObservacaoIncluirClick(); }),
                  button("Excluir Observação", "list-remove", [this] { btnObsservacaoExcluirClick(); }), stretch()},
              share(2, lsvObsDetalhamento)},
    });
}

void PaginaDetalhamentoVenda::refresh()
{
    MontaServicosPrestados();
    MontaObservacoes();
}

void PaginaDetalhamentoVenda::MontaServicosPrestados()
{
    // Must come before the total, which is summed from the rows the grid holds.
    lsvServicos->setRows(LeServicosDaVenda(contexto.idVenda()));
    // The sum is truncated, not its parts: 10.6 and 5.7 add up to 16.3 and show 16, where
    // truncating each first would show 15.
    txtTransladoKgTotal1->setValue(lsvServicos->rows().sum("qtServicoPrestado").truncated());
}

void PaginaDetalhamentoVenda::MontaObservacoes()
{
    // Ordered by key and not by date, so notes with the same date keep a fixed order. The join to
    // the user is an inner one: a note appears only with its author.
    lsvObsDetalhamento->setRows(db.query(R"(
        select O.idObsDetalhamentoVenda, O.dtCadastroObs, btrim(O.dsObsDetalhamentoVenda) as dsObsDetalhamentoVenda,
               btrim(U.nmLogin) as nmLogin
        from funObsDetalhamentoVenda O
        join segUsuario U on U.idPessoa = O.idUsuarioCadastro
        where O.idVenda = ?
        order by O.idObsDetalhamentoVenda)",
                                         contexto.idVenda()));
}

/// The sale is shown anew after a refused write too; the dialog stays open with what was typed.
void PaginaDetalhamentoVenda::gravaDoDialogo(const std::function<void()>& escrita)
{
    // The result of grava would be lost on the dialog, whose callback returns nothing. The
    // exception is what keeps a write that failed from looking like a finished save.
    if (!contexto.grava(escrita))
        throw Cancelled();
}

void PaginaDetalhamentoVenda::btnIncluirServicoClick()
{
    // Read once and captured by value, so the dialog and the write that follows it work on the
    // same sale.
    const int idVenda = contexto.idVenda();
    TfrmEscolherServicoPrestadoVenda dialogo(idVenda);
    dialogo.aoSalvar = [this, idVenda](const ServicoPrestadoEscolhido& escolhido) {
        gravaDoDialogo([&] { IncluiServicoDaVenda(idVenda, escolhido); });
    };
    dialogo.ShowModal();
}

void PaginaDetalhamentoVenda::btnAlterarServicoClick()
{
    const Record listada = lsvServicos->current();
    require(bool(listada), "Selecione o serviço que será alterado.", lsvServicos);
    // The grid supplies just the key; the line itself is read again below, because the list may be
    // older than the stored data.
    const int idVenda = contexto.idVenda(), idServicoPrestadoVenda = listada.integer("idServicoPrestadoVenda");
    VersoesLidas lida;
    // lida accompanies this reading and goes on to AlteraServicoDaVenda, which calls exige() on it
    // under the sale's lock before it writes. It must therefore come from the same reading that
    // fills the dialog.
    const Record linha = LinhaDoServico::mostra(DonoDoServico::Venda, idVenda, idServicoPrestadoVenda, lida);
    TfrmEscolherServicoPrestadoVenda dialogo(idVenda, linha);
    // Captures by reference, which holds because ShowModal runs inside this method while lida and
    // the two ids are still alive.
    dialogo.aoSalvar = [&](const ServicoPrestadoEscolhido& escolhido) {
        gravaDoDialogo([&] { AlteraServicoDaVenda(idVenda, idServicoPrestadoVenda, escolhido, lida); });
    };
    dialogo.ShowModal();
}

void PaginaDetalhamentoVenda::btnExcluirServicoClick()
{
    const Record linha = lsvServicos->current();
    require(bool(linha), "Selecione o serviço a ser excluído.", lsvServicos);
    // No result is tested, so a refusal has to leave this method by exception for the deletion
    // below not to run.
    confirm("Deseja realmente excluir este serviço prestado?");
    contexto.grava([&] { ExcluiServicoDaVenda(contexto.idVenda(), linha.integer("idServicoPrestadoVenda")); });
}

/// An empty note is a note too.
void PaginaDetalhamentoVenda::btnObservacaoIncluirClick()
{
    const std::optional<QString> texto = TGeral::InputBox("Incluir observação", "Digite a sua observação:");
    if (!texto)
        return;
    // The note is asked for before this point, so no transaction or lock is held while the user
    // types.
    contexto.grava([&] {
        Transaction transaction(db);
        // Taken first in the transaction, so writes to the same sale that also take this lock wait
        // for one another.
        TravaVenda(contexto.idVenda());
        // The date comes from DataServidor() and the author is the logged-in user, whose login the
        // list shows beside the note.
        db.call("SPIfunObsDetalhamentoVenda", {{"@dsObsDetalhamentoVenda", *texto},
                                               {"@dtCadastroObs", Geral.DataServidor()},
                                               {"@idUsuarioCadastro", Geral.idUsuario},
                                               {"@idVenda", contexto.idVenda()}});
        transaction.commit();
    });
}

void PaginaDetalhamentoVenda::btnObsservacaoExcluirClick()
{
    // The ticked rows count here, not the current one as with the services. With nothing ticked
    // the query below finds no note and the loop does not run.
    const QList<int> marcadas = lsvObsDetalhamento->checkedKeys();
    confirm("Deseja realmente excluir as observações selecionadas?");
    contexto.grava([&] {
        // On the notes read again under the sale's lock: one that another workstation removed since the list was
        // shown is gone already, and no error.
        Transaction transaction(db);
        TravaVenda(contexto.idVenda());
        // With 4, 7 and 9 ticked and 7 already removed, this gives 4 and 9. The test on idVenda
        // also confines the deletion to notes of this sale.
        const QList<int> guardadas = db.query(R"(select idObsDetalhamentoVenda from funObsDetalhamentoVenda
                                                  where idVenda = ? and idObsDetalhamentoVenda = any(?))",
                                              contexto.idVenda(), marcadas)
                                         .integers("idObsDetalhamentoVenda");
        for (const int idObsDetalhamentoVenda : guardadas)
            db.call("SPDfunObsDetalhamentoVenda", {{"@idObsDetalhamentoVenda", idObsDetalhamentoVenda}});
        // One commit for the whole loop: if a call throws, none of the ticked notes is removed.
        transaction.commit();
    });
}
