/*
 * Edits the bands of days late with the percentages that each role earns. Showing the data tab
 * fills the user list before the base class does its part. On saving, ValidaCampos holds the check
 * on the two ends of a band, while a clash with other bands is left to the stored procedures. When
 * one of them refuses, SetInsert and SetUpdate ask explicaSobreposicao for a clearer message
 * before passing the refusal on.
 */
#include "agreements/commissions/ufrmCadTabelaComissaoAcordoOS.h"

TfrmCadTabelaComissaoAcordoOS::TfrmCadTabelaComissaoAcordoOS()
    : TfrmCad_SP("Cadastro de Tabela de Comissão de Acordo de OS", "idComissaoAcordo")
{
    setTable("funComissaoAcordo");
    setRights(104030001, 104030002, 104030005);
    addSearch(contem("Descrição", "dsComissaoAcordo"));
    dbg->setColumns({{"dsComissaoAcordo", "Descrição", 200},
                     {"vlPercentualExecutante", "% Executante", 85, Format::money},
                     {"vlPercentualGerente", "% Gerente", 75, Format::money},
                     {"vlPercentualGeare", "% Geare", 75, Format::money},
                     {"vlCustoOperacional", "% Operacional", 90, Format::money},
                     {"qtdDe", "De", 60},
                     {"qtdAte", "Até", 60}});
    setFields(Column{
        EdtDsDescricao,
        Row{edtExecutante, edtGerente, edtGeare},
        Row{Group{"Intervalo de Dias", Row{edtDe, edtAte}},
            share(1, Group{"Custos Operacionais", Row{edtCustoOperacional, share(1, CmbComissionado)}})},
    });
}

Sql TfrmCadTabelaComissaoAcordoOS::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select * from funComissaoAcordo where true"), PreencherCampos, "idComissaoAcordo",
                 "dsComissaoAcordo nulls first, qtdDe");
}

/// A new band can take a user too.
void TfrmCadTabelaComissaoAcordoOS::tbsDadosShow()
{
    MontaComissionados();
    TfrmCad_SP::tbsDadosShow();
}

void TfrmCadTabelaComissaoAcordoOS::MontaComissionados()
{
    // On an insert there is no current record whose user could be taken, so the selection starts
    // from key 0.
    const int atual = Op == TOperacao::i ? 0 : QRY().integer("idUsuarioComissionado");
    CmbComissionado->fill(db.query(R"(select idUsuario, btrim(nmUsuario) from vwUsuario
                                      where dtInativo is null order by nmUsuario, idUsuario)"));
    CmbComissionado->selectKey(atual);
}

/// The report finds exactly one band for a number of days; the procedures refuse an overlap.
void TfrmCadTabelaComissaoAcordoOS::ValidaCampos()
{
    require(edtDe->Valor() >= 0, "O início do intervalo de dias não pode ser negativo.", edtDe);
    // Equal ends are allowed: 5 to 5 is a band of one day.
    require(edtDe->Valor() <= edtAte->Valor(), "O intervalo de dias deve terminar depois de começar.", edtAte);
}

void TfrmCadTabelaComissaoAcordoOS::SetInsert()
{
    try {
        TfrmCad_SP::SetInsert();
    } catch (const ProcedureRefused&) {
        // No key exists yet, so an empty Value is passed. The call either throws its own Refusal,
        // which replaces the caught one, or returns and lets the bare throw send the original on.
        explicaSobreposicao({});
        throw;
    }
}

void TfrmCadTabelaComissaoAcordoOS::SetUpdate()
{
    try {
        TfrmCad_SP::SetUpdate();
    } catch (const ProcedureRefused&) {
        // Passes the key of the edited band along with its new interval, as the stored row of that
        // band is in the same table.
        explicaSobreposicao(ChaveID);
        throw;
    }
}

/// Names the band that made the procedure refuse, as the table stands under the lock that it took. A refusal that no
/// band explains keeps the registry's own words.
void TfrmCadTabelaComissaoAcordoOS::explicaSobreposicao(const Value& idComissaoAcordo) const
{
    const int de = edtDe->Valor(), ate = edtAte->Valor();
    const Rows outra = db.query("select dsComissaoAcordo, qtdDe, qtdAte from faixa_de_comissao_sobreposta(?, ?, ?)",
                                idComissaoAcordo, de, ate);
    // Returning normally is the signal to the callers to rethrow what they caught.
    if (outra.isEmpty())
        return;
    const Record faixa = outra.first();
    const QString nome = faixa.text("dsComissaoAcordo").trimmed();
    const QString dias = QString("de %1 a %2 dias").arg(faixa.integer("qtdDe")).arg(faixa.integer("qtdAte"));
    // For 5 to 15 against a band "Padrão" of 10 to 20, the text ends in "Padrão", de 10 a 20 dias;
    // a band without a description is named by its days alone. The description goes in with the
    // last arg, so a "%1" inside it is not taken for a place marker.
    throw Refusal(QString("O intervalo de %1 a %2 dias se sobrepõe à faixa %3.")
                      .arg(de)
                      .arg(ate)
                      .arg(nome.isEmpty() ? dias : QString("\"%1\", %2").arg(nome, dias)),
                  Refusal::error, [this] { edtDe->setFocus(); });
}
