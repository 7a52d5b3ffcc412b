/*
 * Runs the order's page of services provided and the receipt for services paid by the hour. The
 * page lists the services in a grid; adding and changing go through a dialog whose save callback
 * does the writing, and deleting acts on the current line. These actions are wrapped by
 * recarregando, which pairs them with a reload of the shared order context. The tracking link only
 * reads the lines already in the grid, so it is wired without that wrapper.
 */
#include "service_orders/provided/PaginaServicosPrestados.h"

#include "core/documents/services.h"
#include "core/relatorios.h"
#include "service_orders/provided/ufrmEscolherServicoPrestado.h"

namespace {

namespace Direito {
// Codes of the rights, handed to tagged() together with the button or menu action that each one
// governs.
enum : int {
    IncluiServico = 113052264,
    AlteraServico = 113052233,
    ExcluiServico = 113052234,
    ReciboTerceirizado = 113052246,
};
}

/// One line for each kind of service paid by the hour, with what its executors earned.
Rows MontaQryReciboTerceirizado(int idOS)
{
    // Grouping by service adds up its lines: two lines of one service that earned 100.00 and 50.00
    // give a single receipt of 150.00, in figures and in words. The left joins keep the receipt
    // when the branch has no logo or the order no deceased; in the latter case the concatenation
    // yields null and coalesce turns it into an empty text.
    return db.query(R"(
        select SP.idOS, OS.cdOS, S.nmServicoPrestado, 'R$ ' || money_text(sum(SP.vlComissaoExecutante)) as vlComissao,
               fnRetornaDataComNomeDoMes(getdate()) as dtAtual, NExtenso(sum(SP.vlComissaoExecutante)) as Extenso,
               coalesce(', falecido(a) ' || PF.nmPessoa, '') as Falecido,
               E.nmRazaoSocial, formatarCNPJ(F.cdCNPJ) as cdCNPJ, I.Imagem as ImagemEmpresa
        from funServicoPrestadoOS SP
        join funServicoPrestado S on S.idServicoPrestado = SP.idServicoPrestado
        join funOS OS on OS.idOS = SP.idOS
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = F.idImagemLogo
        left join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        where S.flComissaoPorHora and SP.idOS = ?
        group by SP.idOS, OS.cdOS, S.nmServicoPrestado, PF.nmPessoa, E.nmRazaoSocial, F.cdCNPJ, I.Imagem
        order by S.nmServicoPrestado)",
                    idOS);
}

void ReciboServioPrestadoTerceirizado1Click(const ContextoOS& contexto)
{
    // An order with no service paid by the hour gives no rows and is refused here, before a blank
    // receipt could open.
    const Rows recibos = MontaQryReciboTerceirizado(contexto.idOS());
    require(!recibos.isEmpty(), "OS Não Possui Serviço Terceirizado Para Gerar o Recibo");
    // The provider signs and keeps it: a paper of the firm, not of the program.
    CriaRelatorio("ReciboServicoTerceirizado.fr3")
        .set("Aplicacao", QString())
        .set("Copyright", QString())
        .data("ReciboServicoTerceirado", recibos)
        .preview(topWindow(), {Export::pdf, Export::rtf});
}

} // namespace

void instalaServicosPrestados(EditorOS& editor)
{
    // The menu action below captures this reference, which stands for the editor's own context, so
    // the action stays usable after this function returns for as long as the editor lives.
    ContextoOS& contexto = editor.contexto;
    editor.addAba(AbaOS::Detalhamento, "Detalhamento", new PaginaServicosPrestados(contexto));
    tagged(Direito::ReciboTerceirizado, editor.addAcao(MenuOS::Imprimir, "Recibo Serviço Prestado Terceirizado",
                                                       [&] { ReciboServioPrestadoTerceirizado1Click(contexto); }));
}

PaginaServicosPrestados::PaginaServicosPrestados(ContextoOS& contexto) : contexto(contexto)
{
    lvlTraslado->setColumns({{"nmServicoPrestado", "Serviço Prestado", 150},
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
    // The double click is wired before btnAlterarServico exists. That is fine because the handler
    // reads the pointer only when a line is activated, after the constructor has set it.
    lvlTraslado->onActivated(recarregando(&PaginaServicosPrestados::lvlTrasladoDblClick));
    // Ties the three steps every restricted button needs: its right, its caption and icon, and the
    // reload after its action.
    const auto botao = [this](int direito, const char* caption, const char* icon, auto action) {
        return tagged(direito, button(caption, icon, recarregando(action)));
    };
    // Kept in a member, unlike the other buttons, because the double click on the grid checks
    // whether it is enabled.
    btnAlterarServico = botao(Direito::AlteraServico, "Alterar Serviço", "document-edit",
                              &PaginaServicosPrestados::btnAlterarServicoClick);
    setContents(Group{"Serviços Prestados",
                      Row{botao(Direito::IncluiServico, "Incluir Serviço", "list-add",
                                &PaginaServicosPrestados::btnIncluirServicoClick),
                          btnAlterarServico,
                          botao(Direito::ExcluiServico, "Excluir Serviço", "list-remove",
                                &PaginaServicosPrestados::btnExcluirServicoClick),
                          button("Link Rastreamento", "edit-copy", [this] { btnRastreamentoDeTransladoClick(); }),
                          stretch(), lblFilialPrestadora, txtTransladoKgTotal1},
                      lvlTraslado});
}

Handler PaginaServicosPrestados::recarregando(void (PaginaServicosPrestados::*action)())
{
    // The handler holds the page and a pointer to one of its methods, so it must not outlive the
    // page. The reload goes through the context rather than through this page's own refresh.
    return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { contexto.recarrega(); }); };
}

void PaginaServicosPrestados::MontaServicoPrestadoOS()
{
    lvlTraslado->setRows(LeServicosPrestados(contexto.idOS()));
    // The total is summed from the rows now in the grid, so it must follow setRows. The fraction
    // is cut after adding, not line by line: 12.7 and 3.6 make 16.3 and show as 16.
    txtTransladoKgTotal1->setValue(lvlTraslado->rows().sum("qtServicoPrestado").truncated());
}

void PaginaServicosPrestados::mostraFilialPrestadora()
{
    // The name comes from the branch in the order's idFilialCadastro, not from the services listed
    // in the grid.
    lblFilialPrestadora->setText(
        "Filial Prestadora: " +
        db.value("select nmFilial from tbgFilial F join funOS O on F.idFilial = O.idFilialCadastro where O.idOS = ?",
                 contexto.idOS())
            .text()
            .trimmed());
}

void PaginaServicosPrestados::btnIncluirServicoClick()
{
    TfrmEscolherServicoPrestado dialogo(contexto.idOS(), contexto.idStatusOS());
    // The callback must be in place before ShowModal, since it is what writes the service; the
    // dialog itself only hands over what was chosen.
    dialogo.aoSalvar = [this](const ServicoPrestadoEscolhido& escolhido) {
        IncluiServicoPrestado(contexto.idOS(), escolhido);
    };
    if (dialogo.ShowModal())
        mostraFilialPrestadora();
}

void PaginaServicosPrestados::btnAlterarServicoClick()
{
    // The order's status is checked before anything is selected or read, so an order that may not
    // be changed never opens the dialog.
    ExigeAlteravel(contexto.idStatusOS());
    const Record listada = lvlTraslado->current();
    require(bool(listada), "Selecione um Serviço", lvlTraslado, Refusal::information);
    const int idServicoPrestadoOS = listada.integer("idServicoPrestadoOS");
    // Filled while the line is read and handed back with the save, so the change is written
    // against the versions the user was actually shown.
    VersoesLidas lida;
    const Record linha = LinhaDoServico::mostra(DonoDoServico::OS, contexto.idOS(), idServicoPrestadoOS, lida);
    TfrmEscolherServicoPrestado dialogo(contexto.idOS(), contexto.idStatusOS(), linha);
    // Capturing by reference is enough here: the dialog, the key and the versions read all live
    // until this method ends.
    dialogo.aoSalvar = [&](const ServicoPrestadoEscolhido& escolhido) {
        AlteraServicoPrestado(contexto.idOS(), idServicoPrestadoOS, escolhido, lida);
    };
    if (dialogo.ShowModal())
        mostraFilialPrestadora();
}

void PaginaServicosPrestados::lvlTrasladoDblClick()
{
    // The double click bypasses the button, so the button's state stands in for the right to
    // change; without this test the grid would open the dialog to anyone.
    require(btnAlterarServico->isEnabled(), "Sem Permissão Para Alterar!");
    btnAlterarServicoClick();
}

void PaginaServicosPrestados::btnExcluirServicoClick()
{
    const Record linha = lvlTraslado->current();
    require(bool(linha), "Selecione um Serviço Antes de Excluir.", Refusal::information);
    // No answer is tested here: the deletion below relies on confirm returning only when the user
    // agrees.
    confirm("Deseja realmente excluir este Serviço Prestado?");
    ExcluiServicoPrestado(contexto.idOS(), linha.integer("idServicoPrestadoOS"));
}

/// A family may follow a vehicle that has yet to end its work, when its service allows it.
void PaginaServicosPrestados::btnRastreamentoDeTransladoClick()
{
    // Taken once, so that all lines are measured against the same moment, and not from the clock
    // of the workstation.
    const QDateTime agora = Geral.DataServidor();
    for (const Record& linha : lvlTraslado->rows()) {
        // The end must be filled in and still ahead: at 14:00 a line ending at 15:30 qualifies,
        // while one ending at 14:00 sharp, or with no end, does not.
        if (linha.integer("idVeiculo") > 0 && !linha.isNull("dtHrFimVeiculo") &&
            linha.dateTime("dtHrFimVeiculo") > agora && linha.flag("flGerarLinkAcompanhamento")) {
            // The link carries the order's code and nothing of the line, so the first line that
            // qualifies is enough and the search stops there.
            QGuiApplication::clipboard()->setText(serviceUrl("Sites", "AreaDoCliente", "/AcompanhamentoVeiculo/") +
                                                  QString::number(contexto.cdOS()));
            showInformation("Texto Copiado Para Área de Transferência!\rlembre de Avisar ao Cliente que o Link só "
                            "estará ativo durante a execução do horário defino no serviço Prestado.");
            return;
        }
    }
    // Reached only when no line qualified; the clipboard is then left as it was.
    showInformation("A OS não possui os dados necessário para geração do link de acompanhamento");
}
