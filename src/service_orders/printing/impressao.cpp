/*
 * Adds the printing entries to the order editor's menu and carries out what they start. The
 * entries hold references to the editor's context, and one of them to the components page, so they
 * act on the order and ticks present at the click, and both objects must outlive the menu. The
 * order and its sheets are handed to their own dialogs, while the bracelet is laid out here from a
 * model's measures. Once its printing is confirmed, the bracelet also writes to the order and
 * reloads it.
 */
#include "service_orders/printing/impressao.h"

#include "platform/widgets/ownWords.h"

#include "core/relatorios.h"
#include "service_orders/components/PaginaComponentes.h"
#include "service_orders/printing/ufrmImpFichaDeAtendimento.h"
#include "service_orders/printing/ufrmImpOS.h"
#include "service_orders/printing/ufrmQrCode.h"

namespace {

namespace Direito {
// ImprimeFicha is attached to two entries, so the sheet with separated lines and the unified sheet
// share one right.
enum : int {
    ImprimeOS = 105290000,
    ImprimeFicha = 105300000,
    ImprimeOSSemValores = 113052260,
    ImprimeQRCode = 114000072,
    ImprimePulseira = 113052265,
};
}

void ImprimirQRCodeClick(const Record& os)
{
    require(os.integer("idStatusOS") == StatusOS::Aberta, "Somente OS Aberta pode Gerar o QR-CODE!",
            Refusal::information);
    TfrmQrCode dialog;
    dialog.idOS = os.integer("idOS");
    // Date and time come from the same column, so without a burial date both texts are left as the
    // dialog had them.
    if (!os.isNull("dtSepultamento")) {
        dialog.dataSepultamento = "Sepultamento: " + formatDate(os.date("dtSepultamento"));
        dialog.HoraSepultamento = "Horário: " + os.dateTime("dtSepultamento").toString("HH:mm");
    }
    if (!os.isNull("idCemiterio"))
        dialog.LocalSepultamento = "Local: " + os.text("nmCemiterio").trimmed();
    dialog.Falecido = os.text("Falecido");
    dialog.ShowModal();
}

/// The deceased of an order for a body member is alive, and has no bracelet.
Rows qryMensagensVelorio(int idOS, int idModeloPulseira)
{
    // The model is joined by its key alone, which puts its measures on the same row as the
    // deceased. An unknown model, an order without a deceased or one for a body member gives no
    // row. Two branches take part: the permission is that of the registering one, the printed name
    // that of the destination. The model's placeholder comes first in the text, hence the order of
    // the arguments.
    return db.query(R"(
        select OS.cdOS, OS.dsObs as dsOBS, P.nmPessoa, to_char(P.dtNascimento, 'DD/MM/YYYY') as dtNascimento,
               to_char(P.dtFalecimento, 'DD/MM/YYYY') as dtFalecimento, fnCalculaIdade(P.dtNascimento, P.dtFalecimento) as Idade,
               E.nmLogradouro, E.nmBairro, E.nmCidadeUF, OS.nnEnderecoVelorio, FC.flLiberaPulseiraOS, FD.nmFilial,
               M.nnLargura_mm, M.nnAltura_mm, M.nnMargem_top_mm, M.nnMargem_bottom_mm, M.nnMargem_left_mm,
               M.nnMargem_right_mm, M.nnFonte_nome_pt, M.nnFonte_dados_pt, M.nnFonte_extra_pt
        from funOS OS
        join vwPessoa P on P.idPessoa = OS.idPessoaFalecida
        join tbgFilial FC on FC.idFilial = OS.idFilialCadastro
        join tbgFilial FD on FD.idFilial = OS.idFilialDestino
        join funModeloPulseira M on M.idModeloPulseira = ?
        left join lateral (select * from vwEndereco where idLogradouro = OS.idLogradouroVelorio limit 1) E on true
        where OS.idOS = ? and not OS.flOSDeMembro)",
                    idModeloPulseira, idOS);
}

/// The label takes the model's size; its three texts stand side by side, each as tall as the band.
void ImprimePulseira(ContextoOS& contexto, int idModeloPulseira)
{
    // No row means there is nothing to print, and the entry ends without a message.
    const Rows pulseira = qryMensagensVelorio(contexto.idOS(), idModeloPulseira);
    if (pulseira.isEmpty())
        return;
    const Record modelo = pulseira.first();
    require(modelo.flag("flLiberaPulseiraOS"), "Filial Prestadora Sem Permissão de Imprimir Pulseira",
            Refusal::information);
    const auto mm = [&](const char* column) { return modelo.decimal(column).toDouble(); };
    const QMarginsF margens(mm("nnMargem_left_mm"), mm("nnMargem_top_mm"), mm("nnMargem_right_mm"),
                            mm("nnMargem_bottom_mm"));
    // The band and its texts fill what the margins leave: a label 30 mm high with 2 mm above and
    // below gives 26 mm.
    const double altura = mm("nnAltura_mm") - margens.top() - margens.bottom();
    const double largura = mm("nnLargura_mm") - margens.left() - margens.right();

    Report report("PulseiraFalecido.fr3");
    report.setPaper(QSizeF(mm("nnLargura_mm"), mm("nnAltura_mm")), margens);
    report.object("MasterPulseira").setHeight(altura);
    // Each entry holds the object, its font column, and its start and width as fractions of the
    // usable width. A start equals the widths before it and the widths add up to 1, so they must
    // change together. With 270 mm usable, the name takes 0 to 121.5, the dates 121.5 to 189 and
    // the information 189 to 270.
    const std::tuple<const char*, const char*, double, double> memos[] = {
        {"mmNome", "nnFonte_nome_pt", 0, 0.45},
        {"mmDatas", "nnFonte_dados_pt", 0.45, 0.25},
        {"mmInformacao", "nnFonte_extra_pt", 0.70, 0.30}};
    for (const auto& [memo, fonte, inicio, parte] : memos)
        report.object(memo)
            .move(largura * inicio, 0)
            .setWidth(largura * parte)
            .setHeight(altura)
            .setFontSize(modelo.integer(fonte));
    // The question is asked only if the preview gives true; a false there or a "no" here leaves
    // the order unchanged.
    const bool FImprimiuPulseira = report.data("Mensagens", pulseira).preview(nullptr, {Export::pdf});
    if (!FImprimiuPulseira || !askYesNo("Confirma a Impressão da Pulseira?"))
        return;
    // The history entry and the change of flBloqueiaImpressao to false share one transaction, so
    // that neither is kept without the other. The order is locked before both.
    const auto confirma = [&] {
        Transaction transaction(db);
        contexto.trava();
        contexto.InsereHistoricoOS("IMPRESSAO PULSEIRA");
        db.call("SPUfunOs_flBloqueiaImpressao",
                {{"@idOs", contexto.idOS()}, {"@flBloqueiaImpressao", false}, {"@nmLogin", Geral.nmLogin}});
        transaction.commit();
    };
    // The reload is passed as a separate step, to show the order as the transaction left it.
    actAndRefresh(
        [&] { inOwnWords(db, confirma, "Erro Ao Atualizar OS como Impresso Pulseira", Refusal::information); },
        [&] { contexto.recarrega(); });
}

/// A joined pair is set apart whether or not the components page has been shown; the user's ticks only count when
/// they are on this order's lines.
QList<int> linhasSeparadas(const ContextoOS& contexto, const PaginaComponentes& componentes)
{
    // One scan of the order's lines applies both conditions, so a line that is joined and also
    // ticked comes once. Without ticks only the joined lines remain, and the list may be empty.
    return db
        .query(R"(select idComponenteOS from funComponenteOs
                  where idOS = ? and (flUnirComponente or idComponenteOS = any(?))
                  order by idComponenteOS)",
               contexto.idOS(), componentes.lista()->checkedKeys())
        .integers("idComponenteOS");
}

} // namespace

void instalaImpressao(EditorOS& editor, PaginaComponentes& componentes)
{
    ContextoOS& contexto = editor.contexto;
    // Two entries share this function and keep their own copy of it, since the local one ends with
    // the installation. The box is set before Imprime, which runs with that choice.
    const auto imprimeOS = [&contexto](bool semValores) {
        TfrmImpOS impressao;
        impressao.chkOcultaValor->setChecked(semValores);
        impressao.Imprime(contexto.idOS());
    };
    tagged(Direito::ImprimeOS,
           editor.addAcao(MenuOS::Imprimir, "Imprimir Ordem de Serviço", [imprimeOS] { imprimeOS(false); }));
    tagged(Direito::ImprimeFicha,
           editor.addAcao(MenuOS::Imprimir, "Imprimir Ficha de Atendimento", [&contexto, &componentes] {
               // The lines are looked up inside the action, so each printing uses the ticks of
               // that moment.
               TfrmImpFichaDeAtendimento().ImprimeSeparando(contexto.idOS(), linhasSeparadas(contexto, componentes));
           }));
    tagged(Direito::ImprimeFicha, editor.addAcao(MenuOS::Imprimir, "Ficha de Atendimento Unificado", [&contexto] {
        TfrmImpFichaDeAtendimento().ImprimeUnificada(contexto.idOS());
    }));
    tagged(Direito::ImprimeOSSemValores,
           editor.addAcao(MenuOS::Imprimir, "Imprimir Ordem de Serviço Sem Valores", [imprimeOS] { imprimeOS(true); }));
}

void instalaEtiquetasDoVelorio(EditorOS& editor)
{
    ContextoOS& contexto = editor.contexto;
    tagged(Direito::ImprimeQRCode,
           editor.addAcao(MenuOS::Imprimir, "Imprimir QR-Code", [&contexto] { ImprimirQRCodeClick(contexto.os()); }));

    // The models are read whenever the menu opens; the chosen one then prints through the entry, which loads the order.
    auto escolhido = std::make_shared<int>(0);
    // The chosen key is shared with the submenu's actions and outlives this function. Zero stands
    // for no choice, so triggering the entry by itself prints nothing. The key is set back to zero
    // as it is taken, and a later trigger can't repeat an old model.
    QAction* pulseira =
        tagged(Direito::ImprimePulseira, editor.addAcao(MenuOS::Imprimir, "Pulseira Falecido", [&contexto, escolhido] {
            if (*escolhido > 0)
                ImprimePulseira(contexto, std::exchange(*escolhido, 0));
        }));
    // QAction::setMenu doesn't take ownership of the menu, so the menu gets the entry's parent
    // widget as its owner.
    auto* modelos = new QMenu(pulseira->parentWidget());
    pulseira->setMenu(modelos);
    QObject::connect(modelos, &QMenu::aboutToShow, modelos, [modelos, pulseira, escolhido] {
        // Emptying the menu first keeps the models from being listed again at each opening.
        modelos->clear();
        for (const Record& modelo :
             db.query("select idModeloPulseira, nmModelo from funModeloPulseira order by nnFonte_dados_pt desc, 1"))
            ::addAction(modelos, modelo.text("nmModelo"),
                        [pulseira, escolhido, id = modelo.integer("idModeloPulseira")] {
                            *escolhido = id;
                            // The key must be stored before this call, because trigger runs the
                            // entry's action, which reads it.
                            pulseira->trigger();
                        });
    });
}
