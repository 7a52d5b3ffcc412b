/*
 * Keeps the registry of the services that staff provide and the bonus that goes with them. The
 * form has a main page and two detail pages, whose rows belong to the current service through
 * idServicoPrestado. Two check boxes that exclude one another choose where the bonus comes from:
 * the fixed fields in the service's row, the table of bands, or the table of weekdays and hours.
 * Adding or altering a row opens a modal dialog; for bands the page itself writes the result,
 * under a lock or a version check, while the dialog of hours reads and writes its own row.
 */
#include "catalogue/provided/ufrmCadServicoPrestado.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/provided/ufrmEditaComissaoPorFaixas.h"
#include "catalogue/provided/ufrmEditaComissaoPorHora.h"
#include "core/forms/linhaMostrada.h"

namespace {

/// One of the two tables of bonuses. It follows the stored flag, and so stays while the service is being altered.
class TabelaDePremiacao : public PaginaDeVinculos {
public:
    // Reads the flag from the record and not from the check box, so a box just ticked brings up
    // its page only once the service is saved, as the hint on the main page says.
    bool applies() const override { return cadastro.QRY().flag(flTipo); }
    bool staysWhileAltering() const override { return true; }

protected:
    // The derived pages differ in key column, table, delete procedure and flag; the list, the
    // buttons and the questions asked on removal are set up here for both.
    TabelaDePremiacao(const TfrmCad_SP& cadastro, const QString& chave, const QString& tabela, const QString& procedure,
                      QString flTipo)
        : PaginaDeVinculos(cadastro, chave, "Incluir", "Excluir"), flTipo(std::move(flTipo))
    {
        vinculos = {.tabela = tabela, .dono = "idServicoPrestado"};
        remocao = {.procedure = procedure,
                   .seNenhum = "Selecione uma comissão para excluir.",
                   .pergunta = "Deseja realmente excluir esta comissão?"};
        // altera() is reached through a lambda, which runs after construction. Called directly
        // from this constructor it would be a pure virtual call, as the derived page does not
        // exist yet.
        lista->onActivated([this] { fazEMostra([this] { altera(); }); });
        setContents(
            Column{Row{btnAdicionar, botao("Alterar", "document-edit", [this] { altera(); }), btnRemover}, lista});
    }

    virtual void altera() = 0;

private:
    // Column of the service's row that turns this page on: flComissaoPorFaixas or
    // flComissaoPorHora.
    QString flTipo;
};

// Bonuses by band, from qtDe to qtAte. An alteration rereads the row with its version, lets the
// dialog edit it, and checks that version again just before writing.
class PremiacaoPorFaixas : public TabelaDePremiacao {
public:
    explicit PremiacaoPorFaixas(const TfrmCad_SP& cadastro)
        : TabelaDePremiacao(cadastro, "idComissao", "funComissaoServicoPrestado", "SPDfunComissaoServicoPrestado",
                            "flComissaoPorFaixas")
    {
        named("lsvComissao", lista)
            ->setColumns({{"qtDe", "De", 50},
                          {"qtAte", "Até", 50},
                          {"vlComissaoExecutante", "Premiação Executante", 100, Format::money},
                          {"vlComissaoAjudante", "Premiação Ajudante", 100, Format::money},
                          {"vlComissaoSobreAvisoExecutante", "Premiação SobreAviso Executante", 100, Format::money},
                          {"vlComissaoSobreAvisoAjudante", "Premiação SobreAviso Ajudante", 100, Format::money}});
    }

private:
    Sql consulta() const override
    {
        // The key comes last in the order, so that two bands with the same limits keep a fixed
        // place in the list.
        return Sql(
            "select * from funComissaoServicoPrestado where idServicoPrestado = ? order by qtDe, qtAte, idComissao",
            dono());
    }

    // The empty record marks a new band: edita() then locks the service, and there is no earlier
    // version to compare.
    void adiciona() override { edita({}, "SPIfunComissaoServicoPrestado2", {}); }

    void altera() override
    {
        require(bool(lista->current()), "Selecione uma comissão para alterar.", lista);
        VersoesLidas lida;
        // The list may be older than the table. Reading the row again makes the dialog show the
        // same state that `lida` will be compared with on saving.
        const Record faixa =
            leLinhaMostrada(lida, "funComissaoServicoPrestado", "idComissao", lista->current()["idComissao"]);
        require(bool(faixa), "Esta comissão não existe mais.");
        edita(faixa, "SPUfunComissaoServicoPrestado2", lida);
    }

    /// Refused when another workstation has changed the band since `lida` was read.
    void edita(const Record& faixa, const QString& procedure, const VersoesLidas& lida)
    {
        // Runs when OK is pressed, while ShowModal() below has not returned, so what is captured
        // by reference still exists. An exception leaves before commit(), and the dialog keeps
        // what was typed.
        TfrmEditaComissaoPorFaixas dialogo(faixa, [&](Params digitada) {
            digitada.set({{"@idComissao", faixa["idComissao"]}, {"@idServicoPrestado", dono()}});
            Transaction transaction(db);
            // A band added hangs on the service provided: under its lock, as the table's other writes.
            if (!faixa)
                require(bool(travaLinha(cadastro.linhaDoRegistro(), "for no key update")),
                        "Este registro não existe mais.");
            // Must stay before the call and inside the transaction: when it raises, the procedure
            // has not run.
            lida.exige();
            db.call(procedure, digitada);
            transaction.commit();
        });
        dialogo.ShowModal();
    }
};

// Bonuses by weekday and hour. Unlike the page of bands, this one passes only keys to its dialog,
// which loads, checks and saves the period.
class PremiacaoPorHoras : public TabelaDePremiacao {
public:
    explicit PremiacaoPorHoras(const TfrmCad_SP& cadastro)
        : TabelaDePremiacao(cadastro, "idRegistro", "funServicoPrestadoComissaoPorHora",
                            "SPDfunServicoPrestadoComissaoPorHora", "flComissaoPorHora")
    {
        const auto diaDaSemana = [](const Record& periodo) {
            static const QStringList nomes{"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
            // nnDiaSemana counts from 1 and the list from 0: 1 gives index 0, "Domingo", and 7
            // gives index 6, "Sábado". For a number outside 1 to 7, value() returns an empty
            // string instead of failing.
            return nomes.value(periodo.integer("nnDiaSemana") - 1);
        };
        named("lsvHoras", lista)
            ->setColumns({{.title = "Dia da Semana", .width = 150, .compute = diaDaSemana},
                          {"hrInicio", "Hora Inicio", 90},
                          {"hrFim", "Hora Fim", 90},
                          {"vlComissao", "Premiação", 110, Format::money},
                          {"vlComissaoSobreAviso", "Premiação Sobre Aviso", 110, Format::money}});
    }

private:
    Sql consulta() const override
    {
        // The aliases hide the columns of the same name, so the order by sorts the HH24:MI text.
        // With its leading zeros this follows the clock: "08:00" comes before "10:00".
        return Sql(R"(select idRegistro, nnDiaSemana, vlComissao, vlComissaoSobreAviso,
                             to_char(hrInicio, 'HH24:MI') as hrInicio, to_char(hrFim, 'HH24:MI') as hrFim
                      from funServicoPrestadoComissaoPorHora
                      where idServicoPrestado = ?
                      order by nnDiaSemana, hrInicio, idRegistro)",
                   dono());
    }

    // 0 stands for a period not stored yet; the dialog then inserts instead of updating.
    void adiciona() override { edita(0); }
    void altera() override
    {
        edita(lista->requireCurrent("Selecione a Comissão que Deseja Alterar!").integer("idRegistro"));
    }

    void edita(int idRegistro) { TfrmEditaComissaoPorHora(dono(), idRegistro).ShowModal(); }
};

} // namespace

TfrmCadServicoPrestado::TfrmCadServicoPrestado()
    : TfrmCad_SPMestreDetalhe("Cadastro de Serviços Prestados", "idServicoPrestado"),
      pnlPremiacaoFixa(panel(camposDePremiacao()))
{
    setTable("funServicoPrestado", "2");
    addSearch(contem("Nome do Serviço", "nmServicoPrestado"));
    dbg->setColumns({{"nmServicoPrestado", "Nome do Serviço", 350},
                     {"flTraslado", "Traslado", 60, Format::yesNo},
                     {"flAlteraStatusOS", "Altera OS", 60, Format::yesNo},
                     {"vlCusto", "Vl. Custo", 70, Format::money},
                     {"vlComissaoExecutante", "Premiação Executante", 110, Format::money},
                     {"vlComissaoAjudante", "Premiação Ajudante", 100, Format::money}});
    addPage("Principal", paginaPrincipal());
    addDetailPage("Premiação por Faixas", new PremiacaoPorFaixas(*this));
    addDetailPage("Premiação Por Horas", new PremiacaoPorHoras(*this));

    // Ticking one box clears the other, so a click leaves at most one ticked; with both clear the
    // bonus is fixed. The other box is copied into the lambda because `tipos` is gone when the
    // loop ends.
    for (const auto& tipos : {std::pair{chbComissaoPorFaixas, chkPorHora}, {chkPorHora, chbComissaoPorFaixas}})
        tipos.first->onClicked([this, outro = tipos.second] {
            outro->setChecked(false);
            aplicaTipoDePremiacao();
        });
}

Item TfrmCadServicoPrestado::paginaPrincipal()
{
    // arg() returns a new string and leaves `dica` as it is, so the same template serves both
    // boxes.
    const QString dica =
        "Os valores %1 são informados na sua aba, que aparece depois de salvar o serviço com \"Grava\".";
    return Column{
        Row{text("Nome do Serviço a ser Prestado", "nmServicoPrestado", 150)->shownTrimmed(),
            money("Valor do Custo (R$)", "vlCusto")},
        Row{Column{flag("Haverá Traslado", "flTraslado"), flag("Altera o Status da OS", "flAlteraStatusOS"),
                   flag("Tanatopraxia", "flTanato"), flag("Diária", "flDiaria"),
                   flag("Exige Data / Hora", "flExigeDataHora"), hinted(dica.arg("das faixas"), chbComissaoPorFaixas),
                   hinted(dica.arg("dos dias e horários"), chkPorHora)},
            Column{flag("Irá ser Utilizado o Valor de Custo na Receita Pessoal", "flReceitaPessoal"),
                   flag("Se Marcado Define que o Serviço Só poderá ser Incluído uma ve Vez na OS", "flUnico"),
                   flag("Se Marcado o Serviço Irá Pedir o Executante Cadastrado no Nabul", "flExecutante"),
                   flag("Se Marcado o Serviço  Poderá ser Incluído a Qualquer Momento na OS, independente do Status da "
                        "Mesma",
                        "flLiberacaoStatusOS"),
                   flag("Aparece no relatório de Ajuda de Custo do Tanatopraxista", "flAjudaDeCustoTanatopraxista"),
                   flag("Aparece no relatório de Ajuda de Custo do Auxiliar", "flAjudaDeCustoAuxiliar"),
                   flag("Se marcado permite Gerar Link de Acompanhamento de traslado", "flGerarLinkAcompanhamento"),
                   flag("Se marcado a Filial Prestadora deverá ser informada", "flExigeFilial")}},
        pnlPremiacaoFixa,
    };
}

Sql TfrmCadServicoPrestado::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select * from funServicoPrestado where true"), PreencherCampos, "idServicoPrestado",
                 "nmServicoPrestado nulls first", 30);
}

void TfrmCadServicoPrestado::registroMostrado()
{
    // The base goes first, because the next call reads the check boxes, which must already show
    // this record and not the previous one.
    TfrmCad_SPMestreDetalhe::registroMostrado();
    aplicaTipoDePremiacao();
}

/// A bonus that comes from a table leaves none in the service's own row.
void TfrmCadServicoPrestado::aplicaTipoDePremiacao()
{
    const bool fixa = !chbComissaoPorFaixas->isChecked() && !chkPorHora->isChecked();
    pnlPremiacaoFixa->setEnabled(fixa);
    // Disabling alone would keep the amounts in the fields. With 50,00 typed, ticking a box
    // empties the field, and unticking it enables the panel again without bringing the 50,00 back.
    if (!fixa)
        clearFields(pnlPremiacaoFixa);
}
