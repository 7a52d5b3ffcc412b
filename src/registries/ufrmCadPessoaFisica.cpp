/*
 * Maintains the natural persons, both as a registry and as a lookup that other windows open. An
 * opener may first disable identifying fields or demand a CPF; FormShow turns the disabled state
 * into the saved flags, and the checks then follow those flags. The query offers the social name
 * as nmPessoa, so loading a record puts the original name back into the edit field. The toolbar
 * also leads to the last wishes of the selected person.
 */
#include "registries/ufrmCadPessoaFisica.h"

#include "registries/ufrmUltimoDesejo.h"

namespace {

const char* const naoInformado = "---";

} // namespace

TfrmCadPessoaFisica::TfrmCadPessoaFisica() : TfrmCadPessoa("Cadastro de Pessoas Físicas", true)
{
    // Both names are searched, since nmPessoa alone would hide the original name of somebody who
    // has a social one.
    addSearch(porTrecho("Nome", "P.nmPessoaOriginal", "P.dsNomeSocial"));
    addSearch(porDocumento("CPF", "F.cdCPF"));
    dbg->setColumns({{"nmPessoa", "Nome", 300},
                     {"cdCPF_Formatado", "CPF", 120},
                     {"cdRG", "RG", 100},
                     {"dtNascimento", "Nascimento", 90, Format::date},
                     {"dtFalecimento", "Falecimento", 90, Format::date}});

    // The hour has no column of its own; this ties it to the death date.
    EdtDtFalecimento->withHour(edtHhFalecimento);
    EdtDtFalecimento->setToolTip("Deixe em branco se vai abrir uma OS para esta pessoa: a data é informada na OS.");
    setFields(
        Row{share(3, EdtNmPessoa), share(2, campoDeNome("Nome Social", "dsNomeSocial", 150))},
        Column{Row{EdtCdCPF, EdtCdRG, campoDeNome("Apelido", "dsApelido", 100), edtDtNascimento, EdtDtFalecimento,
                   edtHhFalecimento},
               Row{cmbEstadoCivil, cmbReligiao, cmbProfissao},
               Row{radio("Aposentado", "flAposentado", {"Não informado", "Sim", "Não"})->storing({Null, true, false}),
                   cmbTipoAposentadoria}});

    QToolButton* tbtUltimosDesejos =
        addToolButton("Últimos Desejos", "view-pim-notes", [this] { tbtUltimosDesejosClick(); });
    // The button acts on the person selected in the list, so it is off while a record is being
    // edited.
    mudouOperacao.listen([=, this] { tbtUltimosDesejos->setEnabled(!editando()); });
}

void TfrmCadPessoaFisica::travaIdentificacao()
{
    // Call this before the window is shown, because FormShow is where the disabled state is read.
    for (Field* field : identificacao())
        field->widget()->setEnabled(false);
}

Sql TfrmCadPessoaFisica::MontaQry(bool PreencherCampos) const
{
    const Sql people(R"(
        select F.*, formatarCPF(F.cdCPF) as cdCPF_Formatado,
               P.nmPessoa, P.nmPessoaOriginal, P.dsNomeSocial, P.cdTelefones, P.cdFoneSMS, P.dsEmail
        from tbgPessoaFisica F
        join vwPessoa P on P.idPessoa = F.idPessoa
        where true)");
    return listaLimitada(people, PreencherCampos, "F.idPessoa", "P.nmPessoa");
}

void TfrmCadPessoaFisica::FormShow()
{
    // Qt sets WA_ForceDisabled on a widget that was itself disabled, not on one that is merely
    // inside a disabled parent. Testing isEnabled() instead could take a field for locked just
    // because its panel is off.
    for (Field* field : identificacao())
        field->saved = !field->widget()->testAttribute(Qt::WA_ForceDisabled);
    // The hour is not among the identification fields, so it has to follow the date explicitly.
    edtHhFalecimento->setEnabled(EdtDtFalecimento->saved);
    // Nobody can be included without a name.
    tbtInclui->setVisible(EdtNmPessoa->saved);
    TfrmCadPessoa::FormShow();
}

void TfrmCadPessoaFisica::RetornaDados()
{
    cmbEstadoCivil->fill(db.query("select idEstadoCivil, dsEstadoCivil from tbgEstadoCivil order by 2"), naoInformado);
    cmbReligiao->fill(db.query("select idReligiao, nmReligiao from tbgReligiao order by 2"), naoInformado);
    cmbProfissao->fill(db.query("select idProfissao, nmProfissao from tbgProfissao order by 2"), naoInformado);
    // Deactivated types are kept, marked and sorted after the active ones (false sorts before
    // true), so that a person who already has one does not lose it on the next save.
    cmbTipoAposentadoria->fill(db.query(R"(
        select idTipoAposentadoria, nmTipoAposentadoria || case when flDesativado then ' (desativado)' else '' end
        from tbgTipoAposentadoria
        order by flDesativado, nmTipoAposentadoria)"),
                               naoInformado);
}

void TfrmCadPessoaFisica::SetFields()
{
    // The lists may have grown since the form opened, and a key that they lack would be saved as none.
    RetornaDados();
    TfrmCadPessoa::SetFields();
    // The base has just loaded nmPessoa, which is the social name if there is one. With original
    // name A and social name B the field would hold B, and saving would write B over A.
    EdtNmPessoa->setValue(QRY()["nmPessoaOriginal"]);
}

void TfrmCadPessoaFisica::ValidaCampos()
{
    require(!EdtNmPessoa->isBlank(), "Informe o nome da pessoa.", EdtNmPessoa);
    if (EdtCdCPF->saved) {
        require(!flCPFObrigatorio || !EdtCdCPF->isBlank(), "Informe o CPF.", EdtCdCPF);
        // The person's own row is left out of the search, so an unchanged CPF does not count as a
        // duplicate.
        validaCPF(EdtCdCPF,
                  Sql("select nmPessoa from vwPessoa where cdCPF = ? and idPessoa <> ?", EdtCdCPF->digits(), ChaveID));
    }
    validaDatas();
    validaContato();
}

// Today is the server's date, not the workstation's. A blank date gives an invalid QDate and skips
// the comparisons that need it. Birth and death on the same day pass; a birth one day after the
// death is refused.
void TfrmCadPessoaFisica::validaDatas()
{
    const QDate today = Geral.DataServidor().date();
    const QDate birth = edtDtNascimento->value().date();
    const QDate death = EdtDtFalecimento->value().date();
    if (birth.isValid()) {
        require(birth <= today, "A data de nascimento não pode estar no futuro.", edtDtNascimento);
        require(!death.isValid() || birth <= death, "O nascimento não pode ser posterior ao falecimento.",
                edtDtNascimento);
    }
    // These checks are for a death date that can be edited here. The comparison with the birth
    // above also holds for a locked one, since the birth may still change.
    if (EdtDtFalecimento->saved) {
        require(death.isValid() || edtHhFalecimento->isBlank(), "Informe a data do falecimento, ou apague a hora.",
                EdtDtFalecimento);
        require(!death.isValid() || death <= today, "A data de falecimento não pode estar no futuro.",
                EdtDtFalecimento);
    }
}

void TfrmCadPessoaFisica::btnOKClick()
{
    // Looks at the selected row as stored, not at the edit fields: a person picked straight from
    // the list may have been saved when no CPF was demanded.
    require(!flCPFObrigatorio || Geral.ValidaCPF(exigeRegistro().text("cdCPF")),
            "Esta pessoa não tem um CPF válido. Altere o cadastro e informe o CPF.");
    TfrmCadPessoa::btnOKClick();
}

void TfrmCadPessoaFisica::tbtUltimosDesejosClick()
{
    TfrmUltimoDesejo(exigeRegistro().integer("idPessoa")).ShowModal();
}
